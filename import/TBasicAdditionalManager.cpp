/*
 * Reads add-on registrations from the system-scope registry. OpenAddOnsKey opens the "AddOns" key.
 * ReadAddOnEntries then moves the same store through that key's sub-keys, reading "Name" and
 * "DllName" through ReadText into records made by the derived class's CreateInfo.
 */
#include "import/TBasicAdditionalManager.h"

#include <QFileInfo>

namespace {

// An absent value reads as empty text; false when the value is there but no text.
bool ReadText(const TRegistryStore& registry, const QString& name, QString& text)
{
    // An absent value gives true with empty text, so a missing "Name" still yields a record. A
    // missing "DllName" is later rejected by the file check.
    if (!registry.ValueExists(name)) {
        text.clear();
        return true;
    }
    const auto value = registry.ReadString(name);
    if (!value)
        return false;
    text = *value;
    return true;
}

} // namespace

std::unique_ptr<TRegistryStore> TBasicAdditionalManager::OpenAddOnsKey(const QString& basePath)
{
    auto registry = std::make_unique<TRegistryStore>(TRegistryScope::System);
    registry->OpenKeyReadOnly(basePath + QStringLiteral("\\AddOns"));
    return registry;
}

bool TBasicAdditionalManager::ReadAddOnEntries(
    TRegistryStore& registry, const TAddOnLoadRules& rules,
    std::vector<std::shared_ptr<TBasicAdditionalInfo>>& entries)
{
    const QStringList names = registry.GetKeyNames();
    // The prefix is built once, before the loop, from the "AddOns" key's own path, because each
    // open below changes the store's current path.
    const QString prefix = QStringLiteral("\\") + registry.CurrentPath() + QStringLiteral("\\");
    for (const QString& name : names) {
        if (!registry.OpenKeyReadOnly(prefix + name))
            continue;
        // The record is created before its values are read and is simply dropped when the
        // registration is skipped.
        std::shared_ptr<TBasicAdditionalInfo> info = CreateInfo();
        if (!ReadText(registry, QStringLiteral("Name"), info->Name) ||
            !ReadText(registry, QStringLiteral("DllName"), info->DllName))
            continue;
        // Only a path naming an existing regular file is kept, so an empty "DllName" or a
        // directory drops the registration.
        if (!QFileInfo(info->DllName).isFile())
            continue;
        info->Rules = rules;
        entries.push_back(std::move(info));
    }
    return true;
}
