#pragma once

#include <QString>

#include <optional>

// The one way to find a file whose name was read from another file (a log named by an
// index, a core-photo file named by a log). Such names were written on Windows and come
// from outside: they may use "\" or "/", differ from the disk in letter case, be absolute
// or climb out with "..". They are looked up only inside the folder of the file that names
// them, never against the current folder:
//  - a relative name is tried as written below that folder, then its bare name in it;
//  - an absolute name, or one with a ".." part, is reduced to its bare name (last part);
//  - a part not found as written matches a differently cased entry of its folder;
//  - only a regular file counts.
// Returns the path found, or nothing. Nothing is opened.
std::optional<QString> ResolveNamedFile(const QString& folder, const QString& name);

// The same, for a name found inside the file namingFile.
std::optional<QString> ResolveFileNamedBy(const QString& namingFile, const QString& name);
