/*
 * Loads user rock-form entries from a JSON dictionary file, or from a shared copy merged in, and
 * keeps them in file order in Items. Each entry is indexed three ways as it is added: FirstPlaces
 * maps a text to the first place it holds, Lengths is the sorted set of text lengths, and Endings
 * is a suffix index in which only enabled entries can end longer texts. The lookups return the
 * entry at the lowest matching place, so earlier entries win. Any change to Items must go through
 * SetItems or AddItem to keep these indexes in step.
 */
#include "rockname/Userrockformdata.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "base/QdJson.h"
#include "rockname/DictionaryFile.h"

namespace {

// Keeps lengths sorted and free of duplicates, so FindByText can reject a length with a binary
// search.
void InsertLength(std::vector<qsizetype>& lengths, qsizetype length)
{
    const auto at = std::lower_bound(lengths.begin(), lengths.end(), length);
    if (at == lengths.end() || *at != length)
        lengths.insert(at, length);
}

} // namespace

std::int32_t RockFormTypeFromText(const QString& text)
{
    static const QString Texts[] = {QStringLiteral("rock"), QStringLiteral("form"), QStringLiteral("mrock"),
                                    QStringLiteral("mform")};
    // Any text other than the four names gives 0, and ReadRockList drops such entries.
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
    // Skips elements that are not objects, that have type 0, an empty text or code 0. The whole
    // read fails only when the "rocks" array is missing.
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
        // An absent "enabled" counts as true, and its value is compared case-insensitively, so
        // "TRUE" enables and "no" disables.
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
    // A missing file is not an error and leaves the current items as they are. A failed read also
    // leaves them as they are, because the entries are gathered in a local list first.
    if (!QFileInfo(path).isFile())
        return true;
    std::vector<TUserRockFormData> list;
    if (!ReadFile(list, path, shared ? 1 : 0))
        return false;
    SetItems(std::move(list));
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
    MergeEntries(shared, skipDuplicates);
    return true;
}

void TUserRockFormDatas::MergeEntries(const std::vector<TUserRockFormData>& shared, bool skipDuplicates)
{
    // With skipDuplicates, an entry is skipped only when its text was already there before the
    // merge. Two equal texts within the shared file are both added: if "礫" is new, the first goes
    // in at place before, and the second finds place before, which is not below before.
    const std::size_t before = Items.size();
    for (const TUserRockFormData& entry : shared) {
        // A text first placed at or behind `before` came with this merge.
        const std::size_t* known = skipDuplicates ? FirstPlaceOf(entry.Text) : nullptr;
        if (known != nullptr && *known < before)
            continue;
        AddItem(entry);
    }
}

bool TUserRockFormDatas::FindByText(QStringView text, TUserRockFormData& out) const
{
    // The sorted length check avoids building a QString for the hash lookup when no entry has that
    // length. The entry at the text's first place is returned whether it is enabled or not.
    const bool lengthKnown = std::binary_search(Lengths.begin(), Lengths.end(), text.size());
    const std::size_t* place = text.isEmpty() || !lengthKnown ? nullptr : FirstPlaceOf(text);
    if (place == nullptr)
        return false;
    out = Items[*place];
    return true;
}

bool TUserRockFormDatas::FindBySuffix(QStringView text, TUserRockFormData& out) const
{
    // Only enabled entries are entered as ending others, so a disabled entry is never found here.
    const std::size_t place = Endings.LowestPlaceEnding(text);
    if (place == SuffixIndex::NoPlace)
        return false;
    out = Items[place];
    return true;
}

std::vector<const TUserRockFormData*> TUserRockFormDatas::FindBySuffixEach(QStringView text, qsizetype shortest) const
{
    const std::vector<std::size_t> places = Endings.LowestPlacesEnding(text, shortest);
    std::vector<const TUserRockFormData*> found(places.size(), nullptr);
    // found[i] belongs to the first shortest + i characters of text, and is null where no enabled
    // entry ends them.
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (places[i] != SuffixIndex::NoPlace)
            found[i] = &Items[places[i]];
    }
    return found;
}

std::vector<std::pair<qsizetype, const TUserRockFormData*>>
TUserRockFormDatas::FindByTextOfEachEnding(QStringView text, qsizetype longest) const
{
    std::vector<std::pair<qsizetype, const TUserRockFormData*>> found;
    // Disabled entries are included here, because ExactPlacesEnding also reports entries that
    // match only as a whole.
    for (const auto& [length, place] : Endings.ExactPlacesEnding(text, longest))
        found.emplace_back(length, &Items[place]);
    return found;
}

void TUserRockFormDatas::SetItems(std::vector<TUserRockFormData> items)
{
    ClearItems();
    Items = std::move(items);
    FirstPlaces.reserve(static_cast<qsizetype>(Items.size()));
    // Indexing in order makes every first place the lowest place of its text.
    for (std::size_t place = 0; place < Items.size(); ++place)
        IndexItem(place);
}

void TUserRockFormDatas::AddItem(const TUserRockFormData& item)
{
    Items.push_back(item);
    IndexItem(Items.size() - 1);
}

void TUserRockFormDatas::ClearItems()
{
    Items.clear();
    FirstPlaces.clear();
    Lengths.clear();
    Endings.Clear();
}

void TUserRockFormDatas::IndexItem(std::size_t place)
{
    const TUserRockFormData& item = Items[place];
    // A text met for the first time is added with a place to be set, in one lookup.
    const qsizetype known = FirstPlaces.size();
    std::size_t& firstPlace = FirstPlaces[item.Text];
    if (FirstPlaces.size() != known) {
        firstPlace = place;
        InsertLength(Lengths, item.Text.size());
    }
    Endings.Add(item.Text, place, item.Enabled);
}

const std::size_t* TUserRockFormDatas::FirstPlaceOf(QStringView text) const
{
    const auto found = FirstPlaces.constFind(text.toString());
    return found == FirstPlaces.cend() ? nullptr : &found.value();
}
