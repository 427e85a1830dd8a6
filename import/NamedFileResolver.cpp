/*
 * Finds a file named inside another file by walking the name's parts below a base folder. Resolve
 * turns the name into parts, FindBelow steps through them one folder at a time, and FindEntry
 * tries each part in its written case before searching the folder's cached listing ignoring case.
 * The cache, keyed by the folder path as built during the walk, is the resolver's only state.
 */
#include "import/NamedFileResolver.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

bool HasDrive(const QString& name)
{
    // Only a letter followed by a colon counts as a drive, so "C:x" matches while "1:x" does not.
    return name.size() >= 2 && name.at(1) == u':' && name.at(0).isLetter();
}

// "C:x", "C:\x", "\x" and "\\server\x" are absolute on the system that wrote the name.
bool IsAbsoluteName(const QString& name)
{
    return HasDrive(name) || name.startsWith(u'\\') || name.startsWith(u'/');
}

// The parts of a name between separators; empty and "." parts name nothing.
QStringList NameParts(const QString& name)
{
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    QStringList parts = name.split(separators, Qt::SkipEmptyParts);
    parts.removeAll(QStringLiteral("."));
    return parts;
}

bool BeforeIgnoringCase(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

} // namespace

const std::vector<NamedFileResolver::Entry>& NamedFileResolver::Listing(const QString& folder)
{
    const auto known = listings.constFind(folder);
    if (known != listings.cend())
        return *known;
    const QDir::Filters kinds = QDir::Dirs | QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    std::vector<Entry> entries;
    for (const QFileInfo& info : QDir(folder).entryInfoList(kinds, QDir::Name))
        entries.push_back({info.fileName(), info});
    // entryInfoList already sorts by name, so the stable sort keeps that order among names equal
    // when case is ignored, which gives FindEntry its first match in name order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return BeforeIgnoringCase(a.Name, b.Name); });
    // The reference points into the hash; callers finish with it before the next Listing call,
    // since a later insert may rehash.
    return *listings.insert(folder, std::move(entries));
}

// The entry of folder called part, in that letter case when it exists, else the first
// (in name order) that differs only in case; wantFolder chooses folders over files.
std::optional<QString> NamedFileResolver::FindEntry(const QString& folder, const QString& part, bool wantFolder)
{
    const auto fits = [wantFolder](const QFileInfo& entry) {
        return wantFolder ? entry.isDir() : entry.isFile();
    };
    // The as-written path is tried first without listing the folder, so a correctly cased name
    // never costs a listing.
    const QFileInfo exact(QDir(folder).filePath(part));
    if (fits(exact))
        return exact.filePath();
    const std::vector<Entry>& entries = Listing(folder);
    // lower_bound lands on the first case-insensitive equal; the loop walks that run, skipping
    // entries of the wrong kind, such as a folder "DATA" when a file "Data" is wanted.
    auto entry = std::lower_bound(entries.cbegin(), entries.cend(), part,
                                  [](const Entry& e, const QString& name) { return BeforeIgnoringCase(e.Name, name); });
    for (; entry != entries.cend() && entry->Name.compare(part, Qt::CaseInsensitive) == 0; ++entry) {
        if (fits(entry->Info))
            return entry->Info.filePath();
    }
    return std::nullopt;
}

std::optional<QString> NamedFileResolver::FindBelow(const QString& folder, const QStringList& parts)
{
    QString current = folder;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const bool last = i + 1 == parts.size();
        // Every part but the last must be a folder; the last must be a regular file.
        const std::optional<QString> found = FindEntry(current, parts.at(i), !last);
        if (!found)
            return std::nullopt;
        current = *found;
    }
    return current;
}

std::optional<QString> NamedFileResolver::Resolve(const QString& folder, const QString& name)
{
    const bool absolute = IsAbsoluteName(name);
    // Example: "C:\logs\a.xml" loses its drive, splits into logs and a.xml, and being absolute is
    // reduced to a.xml.
    QStringList parts = NameParts(HasDrive(name) ? name.mid(2) : name);
    if (parts.isEmpty() || folder.isEmpty())
        return std::nullopt;
    if (absolute || parts.contains(QStringLiteral("..")))
        parts = QStringList{parts.constLast()};
    // "a\.." has already become "..", which names no file.
    if (parts.constLast() == QStringLiteral(".."))
        return std::nullopt;
    if (std::optional<QString> found = FindBelow(folder, parts))
        return found;
    // Example: "sub\a.xml" not found below sub is then looked for as "a.xml" directly in folder.
    if (parts.size() > 1)
        return FindBelow(folder, QStringList{parts.constLast()});
    return std::nullopt;
}

std::optional<QString> ResolveNamedFile(const QString& folder, const QString& name)
{
    return NamedFileResolver().Resolve(folder, name);
}

std::optional<QString> ResolveFileNamedBy(const QString& namingFile, const QString& name)
{
    return ResolveNamedFile(QFileInfo(namingFile).absolutePath(), name);
}
