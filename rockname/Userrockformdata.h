#pragma once

#include <QHash>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

#include "rockname/Basicaccessorydata.h"
#include "rockname/SuffixIndex.h"

class TQdJsonObject;

// The kind of a rock or soil name form: which of the four codes of a rock class a dictionary answer
// sets. Stored as a plain int32 wherever the dictionaries keep it.
enum TRockFormType : std::int32_t {
    RockFormRock = 1,  // "rock": the rock code
    RockFormForm = 2,  // "form": the lithofacies code
    RockFormMRock = 3, // "mrock": the metamorphic rock code
    RockFormMForm = 4, // "mform": the metamorphic form code
};

// The kind named by a file's text ("rock", "form", "mrock", "mform", exact case); 0 for any other.
std::int32_t RockFormTypeFromText(const QString& text);

// One user name form: a text, the code the name analysis gives to it, and its kind.
class TUserRockFormData : public TBasicAccessoryData {
public:
    QString Text;
    std::int32_t Code = 0;
    std::int32_t Type = RockFormRock;
    // Whether the entry takes part in the lookup by the end of a text.
    bool Enabled = true;
};

// The user rock-form dictionary "UserRockForm.json": the entries of the local file in file order,
// then those merged from the shared copy. Only read, never written. The entries are indexed by
// their texts, so that a lookup costs the length of the text looked up (by the end of a text: at
// most the length of the longest entry), not the number of entries or of their lengths.
class TUserRockFormDatas : public TBasicAccessoryDatas {
public:
    QString GetFilePath(bool shared) const override;

    // Appends the valid entries of root's "rocks" array to list; false, nothing appended, when
    // "rocks" is missing or not an array. Elements that are not objects, have another "type", an
    // empty "text" or a missing or zero "code" are left out. A value of the wrong kind raises the
    // JSON tree's error.
    static bool ReadRockList(std::vector<TUserRockFormData>& list, const TQdJsonObject& root, std::int32_t source);

    // Replaces the entries by those of the local (or shared) file. True, entries unchanged, when
    // there is no such file; false, entries unchanged, when its root is no object or it has no
    // "rocks" array. A file that cannot be read raises EDictionaryFileError, entries unchanged.
    bool Load(bool shared);
    // Appends the entries of the shared copy, after refreshing it; with skipDuplicates only those
    // whose text no entry held before the merge. False, nothing merged, without a shared data folder,
    // without a copy to read, or when the copy has no "rocks" array. A shared file over
    // MaxDictionaryFileBytes or a copy that cannot be read raises EDictionaryFileError, entries
    // unchanged.
    bool MergeShared(bool skipDuplicates);
    // The merge of MergeShared: appends the entries, with skipDuplicates only those whose text no
    // entry held before.
    void MergeEntries(const std::vector<TUserRockFormData>& shared, bool skipDuplicates);

    // The first entry whose text equals text exactly, enabled or not; false for the empty text.
    bool FindByText(QStringView text, TUserRockFormData& out) const;
    // The first enabled entry whose text ends text (the whole text included): the first in list
    // order, not the longest.
    bool FindBySuffix(QStringView text, TUserRockFormData& out) const;
    // FindBySuffix of text's first n characters for each n from shortest to text.size(), in that
    // order: the entry found, or null. A few steps for each length, however long the entries are.
    std::vector<const TUserRockFormData*> FindBySuffixEach(QStringView text, qsizetype shortest) const;
    // FindByText of each of text's endings no longer than longest that it finds, shortest first:
    // the ending's length and the entry. One walk back from the end of text.
    std::vector<std::pair<qsizetype, const TUserRockFormData*>> FindByTextOfEachEnding(QStringView text,
                                                                                      qsizetype longest) const;

    const std::vector<TUserRockFormData>& GetItems() const { return Items; }
    void SetItems(std::vector<TUserRockFormData> items);
    void AddItem(const TUserRockFormData& item);
    void ClearItems();
    // The length of the longest text: no longer text need be looked up.
    qsizetype LongestText() const { return Lengths.empty() ? 0 : Lengths.back(); }

private:
    // Reads the file's "rocks" into list; false when it holds no usable list.
    static bool ReadFile(std::vector<TUserRockFormData>& list, const QString& path, std::int32_t source);
    // Enters Items[place] into the indexes.
    void IndexItem(std::size_t place);
    // Where the text stands first in Items; null when it does not.
    const std::size_t* FirstPlaceOf(QStringView text) const;

    std::vector<TUserRockFormData> Items;
    QHash<QString, std::size_t> FirstPlaces;
    // The distinct lengths of all texts, in increasing order: the only lengths worth looking up.
    std::vector<qsizetype> Lengths;
    // Every entry's text at its place; only the enabled ones end others.
    SuffixIndex Endings;
};
