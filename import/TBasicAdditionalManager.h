#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "base/RegistryStore.h"
#include "import/TBasicAdditionalInfo.h"

// Turns the registrations under a base key's "AddOns" key (system scope, one sub-key per
// add-on with the texts "Name" and "DllName") into records of a derived record class.
class TBasicAdditionalManager {
public:
    TBasicAdditionalManager() = default;
    TBasicAdditionalManager(const TBasicAdditionalManager&) = delete;
    TBasicAdditionalManager& operator=(const TBasicAdditionalManager&) = delete;
    virtual ~TBasicAdditionalManager() = default;

    virtual std::unique_ptr<TBasicAdditionalInfo> CreateInfo() = 0;

    // The store with basePath + "\AddOns" open, or with no key open when there is none.
    static std::unique_ptr<TRegistryStore> OpenAddOnsKey(const QString& basePath);
    // Appends one record per registration whose library file exists; loads nothing. A
    // registration whose "Name" or "DllName" is not a text is skipped. Always true.
    bool ReadAddOnEntries(TRegistryStore& registry, const TAddOnLoadRules& rules,
                          std::vector<std::shared_ptr<TBasicAdditionalInfo>>& entries);
};
