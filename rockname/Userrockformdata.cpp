#include "rockname/Userrockformdata.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "base/QdJson.h"
#include "rockname/DictionaryFile.h"

std::int32_t RockFormTypeFromText(const QString& text)
{
    static const QString Texts[] = {QStringLiteral("rock"), QStringLiteral("form"), QStringLiteral("mrock"),
                                    QStringLiteral("mform")};
    for (std::int32_t type = RockFormRock; type <= RockFormMForm; ++type) {
        if (text == Texts[type - 1])
            return type;
    }
    return 0;
}

QString TUserRockFormDatas::GetFilePath(bool shared) const
{
    const QString folder = GetDataFolder(shared);
    // Without a shared data folder there is no shared file, never one in the current folder.
    if (folder.isEmpty())
        return QString();
    return QDir(folder).filePath(QStringLiteral("UserRockForm.json"));
}

bool TUserRockFormDatas::ReadRockList(std::vector<TUserRockFormData>& list, const TQdJsonObject& root,
                                      std::int32_t source)
{
    const TQdJsonArray* rocks = root.GetArray(QStringLiteral("rocks"));
    if (!rocks)
        return false;
    for (int i = 0; i < rocks->GetCount(); ++i) {
        const TQdJsonObject* element = rocks->GetObject(i);
        if (!element)
            continue;
        TUserRockFormData entry;
        entry.Source = source;
        entry.Type = RockFormTypeFromText(element->GetString(QStringLiteral("type"), QString()));
        if (entry.Type == 0)
            continue;
        entry.Text = element->GetString(QStringLiteral("text"), QString());
        if (entry.Text.isEmpty())
            continue;
        entry.Code = element->GetInteger(QStringLiteral("code"), 0);
        if (entry.Code == 0)
            continue;
        entry.Enabled =
            element->GetString(QStringLiteral("enabled"), QStringLiteral("true")).toLower() == QStringLiteral("true");
        list.push_back(entry);
    }
    return true;
}

bool TUserRockFormDatas::ReadFile(std::vector<TUserRockFormData>& list, const QString& path, std::int32_t source)
{
    TQdJsonObject root;
    if (!LoadDictionaryJson(root, path))
        return false;
    return ReadDictionaryFile(path, [&] { return ReadRockList(list, root, source); });
}

bool TUserRockFormDatas::Load(bool shared)
{
    const QString path = GetFilePath(shared);
    if (!QFileInfo(path).isFile())
        return true;
    std::vector<TUserRockFormData> list;
    if (!ReadFile(list, path, shared ? 1 : 0))
        return false;
    Items = std::move(list);
    return true;
}

bool TUserRockFormDatas::MergeShared(bool skipDuplicates)
{
    QString copyPath;
    if (!PrepareSharedCopy(copyPath))
        return false;
    std::vector<TUserRockFormData> shared;
    if (!ReadFile(shared, copyPath, 1))
        return false;
    const std::size_t before = Items.size();
    for (const TUserRockFormData& entry : shared) {
        const auto known = Items.begin() + static_cast<std::ptrdiff_t>(before);
        if (skipDuplicates &&
            std::any_of(Items.begin(), known, [&](const TUserRockFormData& old) { return old.Text == entry.Text; }))
            continue;
        Items.push_back(entry);
    }
    return true;
}

bool TUserRockFormDatas::FindByText(const QString& text, TUserRockFormData& out) const
{
    if (text.isEmpty())
        return false;
    for (const TUserRockFormData& entry : Items) {
        if (entry.Text == text) {
            out = entry;
            return true;
        }
    }
    return false;
}

bool TUserRockFormDatas::FindBySuffix(const QString& text, TUserRockFormData& out) const
{
    for (const TUserRockFormData& entry : Items) {
        if (entry.Enabled && text.endsWith(entry.Text, Qt::CaseSensitive)) {
            out = entry;
            return true;
        }
    }
    return false;
}
