#pragma once

#include <QFileInfo>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The one way to find a file whose name was read from another file (a log named by an
// index, a core-photo file named by a log). Such names were written on Windows and come
// from outside: they may use "\" or "/", differ from the disk in letter case, be absolute
// or climb out with "..". They are looked up only inside the folder of the file that names
// them, never against the current folder:
//  - a relative name is tried as written below that folder, then its bare name in it;
//  - an absolute name, or one with a ".." part, is reduced to its bare name (last part);
//  - a part not found as written matches a differently cased entry of its folder, the first
//    in name order;
//  - only a regular file counts.
// Nothing is opened. One resolver lists each folder at most once, however many names it
// looks up there, so that a walk over thousands of names costs one listing per folder: use
// one for the names of one file, and drop it afterwards (a folder's later changes stay unseen).
class NamedFileResolver {
public:
    // The path found, or nothing.
    std::optional<QString> Resolve(const QString& folder, const QString& name);

private:
    struct Entry {
        QString Name;
        QFileInfo Info;
    };

    std::optional<QString> FindBelow(const QString& folder, const QStringList& parts);
    std::optional<QString> FindEntry(const QString& folder, const QString& part, bool wantFolder);
    // A folder's entries ordered by name ignoring case; entries that differ only in case
    // stay in name order.
    const std::vector<Entry>& Listing(const QString& folder);

    QHash<QString, std::vector<Entry>> listings;
};

// One name looked up by a resolver of its own.
std::optional<QString> ResolveNamedFile(const QString& folder, const QString& name);

// The same, for a name found inside the file namingFile.
std::optional<QString> ResolveFileNamedBy(const QString& namingFile, const QString& name);
