/*
 * Holds the rock-form dictionary: a tree of TRockFormData nodes under the TRockFormDatas root, a
 * name index from each name to the nodes that bear it, and the user's rock forms. GetInstance
 * returns a dictionary installed by RockFormDictionaryOverride if there is one, else a
 * function-local instance that loads itself on use. That load reads the built-in file, copied into
 * the application data folder when absent or stale, then the user file, then the shared user
 * entries. Load failures are gathered per file and reported in one message box, once per
 * dictionary object. Name lookups go through the index, and user lookups are forwarded to
 * UserForms.
 */
#include "rockname/Rockformdata.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <utility>

#include "base/FileCopy.h"
#include "base/MessageSink.h"
#include "base/ZelvoBasicLogSetting.h"
#include "rockname/DictionaryFile.h"

namespace {

namespace fs = std::filesystem;

// Set only by RockFormDictionaryOverride. While it is null, GetInstance uses its own static
// dictionary.
TRockFormDatas* InstalledDictionary = nullptr;

const QString DictionaryFileName = QStringLiteral("RockFormData.dat");

// A dictionary file older than this is replaced by the program's copy.
bool IsBeforeRefreshDate(const QString& path)
{
    std::error_code error;
    const fs::file_time_type time = fs::last_write_time(ToFsPath(path), error);
    // A write time that cannot be read counts as not stale, so the existing file is kept rather
    // than replaced.
    if (error)
        return false;
    // The cutoff is built in local time, so where it falls depends on the machine's time zone.
    const QDateTime refresh(QDate(2019, 9, 28), QTime(0, 0)); // local time
    const auto refreshTime = std::chrono::system_clock::from_time_t(refresh.toSecsSinceEpoch());
    return std::chrono::file_clock::to_sys(time) < refreshTime;
}

// Locates the built-in file in the application data folder, refreshed from the program's copy.
QString PrepareDictionaryFile()
{
    TZelvoBasicLogSetting* setting = TZelvoBasicLogSetting::GetInstance();
    const QString path = setting->GetAppDataFolder(DictionaryFileName);
    // The returned path is the same whether or not the copy succeeded, so a failed copy shows up
    // later as a load error on that path.
    if (!QFileInfo(path).isFile() || IsBeforeRefreshDate(path))
        setting->CopyInitialFile(DictionaryFileName);
    return path;
}

// Runs one step of the load; a file it could not use is added to unusable.
template <typename Step>
void RunLoadStep(QStringList& unusable, const QString& fallbackName, Step step)
{
    // Every exception is caught here because LoadWhileEmpty is noexcept. A file error names its
    // own path, anything else is charged to fallbackName, and duplicates are kept out so that each
    // file is listed once.
    try {
        step();
    } catch (const EDictionaryFileError& error) {
        if (!unusable.contains(error.Path))
            unusable.append(error.Path);
    } catch (...) {
        if (!unusable.contains(fallbackName))
            unusable.append(fallbackName);
    }
}

QString UnusableFilesMessage(const QStringList& files)
{
    QStringList names;
    for (const QString& file : files)
        names.append(QDir::toNativeSeparators(file));
    return QStringLiteral("岩石名辞書のファイルを読み込めませんでした。\n%1\n読み込めた内容だけで処理を続けます。")
        .arg(names.join(QLatin1Char('\n')));
}

} // namespace

// The root keeps no parent links; TRockFormData overrides this to set Parent.
void TBasicRockFormData::SetParentOf(TRockFormData*) {}

void TBasicRockFormData::CollectMatches(const QString&, TRockFormNameEntry&) {}

// Takes ownership of child: from here on it is held by shared_ptr in Children, so the caller must
// not delete it.
TRockFormData* TBasicRockFormData::AddChild(TRockFormData* child)
{
    SetParentOf(child);
    Children.push_back(std::shared_ptr<TRockFormData>(child));
    return child;
}

TRockFormData* TBasicRockFormData::AddNode(const QString& text, const QString& subText, std::int32_t code)
{
    auto node = std::make_unique<TRockFormData>();
    node->Text = text;
    node->SubText = subText;
    node->Code = code;
    return AddChild(node.release());
}

void TBasicRockFormData::Clear()
{
    Text.clear();
    Children.clear();
}

void TRockFormData::SetParentOf(TRockFormData* child)
{
    child->Parent = this;
}

// Collects into results, depth first from this node, each coded node that has a name containing
// text as a substring. A node is added at most once however many of its names match. Nodes with
// code 0 match nothing but still have their children searched, and an empty text matches no node
// at all.
void TRockFormData::CollectMatches(const QString& text, TRockFormNameEntry& results)
{
    if (Code != 0 && !text.isEmpty()) {
        const std::u16string wanted = text.toStdU16String();
        for (const std::u16string& name : Names) {
            if (name.find(wanted) != std::u16string::npos) {
                results.Nodes.push_back(this);
                break;
            }
        }
    }
    for (const std::shared_ptr<TRockFormData>& child : Children)
        child->CollectMatches(text, results);
}

void TRockFormData::AddName(const QString& name)
{
    Names.push_back(name.toStdU16String());
}

TRockFormDatas::TRockFormDatas() = default;

TRockFormDatas::~TRockFormDatas()
{
    Clear();
}

// The static dictionary is loaded on every call while its tree is empty, so a failed load is tried
// again on later calls. An installed override is returned as it is, without loading.
TRockFormDatas* TRockFormDatas::GetInstance() noexcept
{
    if (InstalledDictionary)
        return InstalledDictionary;
    static TRockFormDatas dictionary;
    dictionary.LoadWhileEmpty();
    return &dictionary;
}

void TRockFormDatas::LoadWhileEmpty() noexcept
{
    // Only the built-in tree decides whether loading is done; user entries alone do not count.
    if (!Children.empty())
        return;
    QStringList unusable;
    RunLoadStep(unusable, DictionaryFileName, [&] {
        const QString path = PrepareDictionaryFile();
        if (!LoadFromFile(path))
            throw EDictionaryFileError(path);
    });
    const QString userFileName = QStringLiteral("UserRockForm.json");
    RunLoadStep(unusable, userFileName, [&] {
        // A false result from Load throws with the path that GetFilePath(false) gives, so that
        // path is the one listed. An exception from MergeShared is listed under the bare user file
        // name.
        if (!UserForms.Load(false))
            throw EDictionaryFileError(UserForms.GetFilePath(false));
    });
    RunLoadStep(unusable, userFileName, [&] { UserForms.MergeShared(true); });
    // UnusableFilesReported limits the message to one per dictionary object, even when later
    // retries fail again.
    if (unusable.isEmpty() || UnusableFilesReported)
        return;
    UnusableFilesReported = true;
    try {
        ShowMessageBox(UnusableFilesMessage(unusable));
    } catch (...) {
        // The message is a courtesy; the import goes on without it.
    }
}

// Nodes with code 0 are never indexed. LongestName grows to the longest indexed name so that
// FindByName can reject longer texts without a hash lookup: with names of 2 and 4 characters, a
// 5-character text returns false at once. When a later primary node shares a name with an earlier
// one, it replaces the earlier one as Primary.
void TRockFormDatas::IndexNode(TRockFormData* node, bool primary)
{
    if (node->Code == 0)
        return;
    for (const std::u16string& name : node->Names) {
        LongestName = std::max(LongestName, static_cast<qsizetype>(name.size()));
        TRockFormNameEntry& entry = NameIndex[name];
        entry.Nodes.push_back(node);
        if (primary)
            entry.Primary = node;
    }
}

// entry may be null when only presence is wanted; otherwise the index entry is copied out.
bool TRockFormDatas::FindByName(QStringView name, TRockFormNameEntry* entry) const
{
    if (name.size() > LongestName)
        return false;
    const auto found = NameIndex.find(std::u16string(name.utf16(), static_cast<std::size_t>(name.size())));
    if (found == NameIndex.end())
        return false;
    if (entry)
        *entry = found->second;
    return true;
}

bool TRockFormDatas::FindUserForm(QStringView text, TUserRockFormData& out) const
{
    return UserForms.FindByText(text, out);
}

bool TRockFormDatas::FindUserFormBySuffix(QStringView text, TUserRockFormData& out) const
{
    return UserForms.FindBySuffix(text, out);
}

std::vector<const TUserRockFormData*> TRockFormDatas::FindUserFormBySuffixEach(QStringView text,
                                                                               qsizetype shortest) const
{
    return UserForms.FindBySuffixEach(text, shortest);
}

std::vector<std::pair<qsizetype, const TUserRockFormData*>>
TRockFormDatas::FindUserFormOfEachEnding(QStringView text, qsizetype longest) const
{
    return UserForms.FindByTextOfEachEnding(text, longest);
}

// Also resets LongestName, so that a reloaded dictionary measures its names afresh.
void TRockFormDatas::Clear()
{
    NameIndex.clear();
    LongestName = 0;
    TBasicRockFormData::Clear();
    UserForms.ClearItems();
}

// Installs dictionary for GetInstance and keeps the one it replaced, which the destructor
// restores. Overrides therefore nest correctly when they are destroyed in reverse order.
RockFormDictionaryOverride::RockFormDictionaryOverride(TRockFormDatas& dictionary)
    : previous(std::exchange(InstalledDictionary, &dictionary))
{
}

RockFormDictionaryOverride::~RockFormDictionaryOverride()
{
    InstalledDictionary = previous;
}
