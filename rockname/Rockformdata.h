#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "rockname/Userrockformdata.h"

class TQdJsonObject;
class TRockFormData;
class TQdCrypt;

// What the name index holds for one name, and what FindByName answers.
struct TRockFormNameEntry {
    // The node that answers the name: the last node read with it marked "primary"; null when none
    // was. Not owning.
    TRockFormData* Primary = nullptr;
    // Every indexed node carrying the name, in reading order (a node twice when it carries the name
    // twice). Not owning.
    std::vector<TRockFormData*> Nodes;

    // Callers pass only an index below Nodes.size().
    TRockFormData* GetNode(int index) const { return Nodes[static_cast<std::size_t>(index)]; }
};

// What the dictionary, its groups and its nodes share: a text and owned children.
class TBasicRockFormData {
public:
    TBasicRockFormData() = default;
    TBasicRockFormData(const TBasicRockFormData&) = delete;
    TBasicRockFormData& operator=(const TBasicRockFormData&) = delete;
    virtual ~TBasicRockFormData() = default;

    // Called by AddChild before the child is appended.
    virtual void SetParentOf(TRockFormData* child);
    // Appends to results every node of this subtree that has a code and a name containing text.
    virtual void CollectMatches(const QString& text, TRockFormNameEntry& results);

    // Takes ownership of a new child, appends it and returns it.
    TRockFormData* AddChild(TRockFormData* child);
    // A new last child with the texts and code, Type -1 (the caller sets it).
    TRockFormData* AddNode(const QString& text, const QString& subText, std::int32_t code);
    // Empties Text and Children.
    void Clear();

    QString Text;
    std::vector<std::shared_ptr<TRockFormData>> Children;
};

// One node of the dictionary tree; a group is a node right under the dictionary, with no code.
class TRockFormData : public TBasicRockFormData {
public:
    void SetParentOf(TRockFormData* child) override;
    void CollectMatches(const QString& text, TRockFormNameEntry& results) override;

    void AddName(const QString& name);

    // The node above; null for a group. Not owning.
    TRockFormData* Parent = nullptr;
    // The names the node is found under, exactly as read.
    std::vector<std::u16string> Names;
    QString SubText;
    // 0: no code, never indexed.
    std::int32_t Code = 0;
    // The TRockFormType of the node's group; -1 until set.
    std::int32_t Type = -1;
};

// The rock-form dictionary of the run: four groups of nodes read from the built-in file, an index
// from every name to the nodes carrying it, and the user dictionary. Reached through GetInstance;
// errors while loading never leave it (they are reported once per run through ShowMessageBox).
// User-interface thread only.
class TRockFormDatas : public TBasicRockFormData {
public:
    TRockFormDatas();
    ~TRockFormDatas() override;

    // The dictionary of the run, made on first use and loaded while it has no group (LoadWhileEmpty);
    // the installed test dictionary instead, when there is one. Never null; never throws.
    static TRockFormDatas* GetInstance() noexcept;

    // While the dictionary has no group: reads the built-in file (refreshed from the program's copy
    // when missing or dated before 2019-09-28 local time), then the user dictionary and the new
    // entries of its shared copy. Files that could not be used are named in one message, the first
    // time in the dictionary's life that there are any. Never throws.
    void LoadWhileEmpty() noexcept;

    // Adds the groups of an enciphered dictionary file, deciphered with the pass phrase of the
    // settings (GetRockFormPassPhrase). False when
    // the file is empty, its text is no JSON object, has no "rock_forms" array, or a group lacks
    // "childs" (the groups read before stay). A file that cannot be read or holds a value of the
    // wrong kind raises EDictionaryFileError; what was added before stays.
    bool LoadFromFile(const QString& path);
    // The same for the deciphered JSON text (UTF-8, or a byte-order mark's encoding). Errors of the
    // JSON tree (malformed text, a value of the wrong kind) pass through.
    bool LoadFromText(const QByteArray& text);
    // Adds one node read from element (nothing when null) under parent, with its subtree, and
    // indexes it.
    void ReadNode(TBasicRockFormData* parent, const TQdJsonObject* element, std::int32_t type);
    // Enters a node under each of its names when it has a code; primary makes it the answer of
    // those names.
    void IndexNode(TRockFormData* node, bool primary);

    // Copies the index entry of the exact name into entry (when not null); false, entry untouched,
    // when the name is not indexed.
    bool FindByName(QStringView name, TRockFormNameEntry* entry) const;
    // The user dictionary's FindByText, FindBySuffix, FindBySuffixEach and FindByTextOfEachEnding.
    bool FindUserForm(QStringView text, TUserRockFormData& out) const;
    bool FindUserFormBySuffix(QStringView text, TUserRockFormData& out) const;
    std::vector<const TUserRockFormData*> FindUserFormBySuffixEach(QStringView text, qsizetype shortest) const;
    std::vector<std::pair<qsizetype, const TUserRockFormData*>> FindUserFormOfEachEnding(QStringView text,
                                                                                        qsizetype longest) const;
    // No name of the index and no user text is longer than this.
    qsizetype LongestText() const { return std::max(LongestName, UserForms.LongestText()); }

    // Empties the index, the groups and the user entries.
    void Clear();

    std::unordered_map<std::u16string, TRockFormNameEntry> NameIndex;
    TUserRockFormDatas UserForms;

private:
    bool UnusableFilesReported = false;
    // The length of the longest indexed name: no longer text need be looked up.
    qsizetype LongestName = 0;
};

// Test hook: while it lives, TRockFormDatas::GetInstance returns the given dictionary and reads no
// file. Nests; each restores what was installed before it.
class RockFormDictionaryOverride {
public:
    explicit RockFormDictionaryOverride(TRockFormDatas& dictionary);
    ~RockFormDictionaryOverride();
    RockFormDictionaryOverride(const RockFormDictionaryOverride&) = delete;
    RockFormDictionaryOverride& operator=(const RockFormDictionaryOverride&) = delete;

private:
    TRockFormDatas* previous;
};

// Deciphers the whole file at path with crypt's key into plain. False for an empty file; a path that
// is no regular file, a file that cannot be read or one over MaxDictionaryFileBytes raises
// EDictionaryFileError.
bool ReadEncipheredFile(const QString& path, TQdCrypt& crypt, std::vector<std::uint8_t>& plain);
