#pragma once

#include <QString>
#include <filesystem>

// The path as the file system spells it (the local 8-bit encoding of file names).
std::filesystem::path ToFsPath(const QString& path);

// Copies one file with its last-write time, so that a later comparison of the two times finds them
// equal. The copy is made beside the target and renamed over it: a failed copy never leaves a
// truncated file under the target's name. False when any step fails; the target is then unchanged.
bool CopyFileKeepingTime(const QString& source, const QString& destination);
