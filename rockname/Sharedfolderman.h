#pragma once

#include <QString>

// The product family's shared data folder, named by the pointer file "FNX_shared.dat" in the
// setting data folder, and the local copies through which shared data files are read.
// User-interface thread only.

// The pointer file's full path.
QString GetSharedPointerFilePath();

// The pointer file's "path" when it names an existing absolute folder; otherwise (no pointer file,
// no "path", a relative path, a number, a file, a missing folder) the empty text. A pointer file
// that exists but cannot be read raises EDictionaryFileError.
QString ReadSharedFolderPath();

// The shared data folder, read once for each setting data folder and then kept; the empty text
// when there is none. When the pointer file raises an error, nothing is kept and the next call reads
// it again.
const QString& GetSharedFolder();

// The suffix that turns a local data file's path into the path of its shared copy: ".shared".
QString GetSharedCopyName();

// Brings the local copy (destination) up to date with the shared file (source): copies when the two
// last-write times differ in either direction or the copy is missing; the copy takes the source's
// time. Only a regular source file is copied; one over MaxDictionaryFileBytes raises
// EDictionaryFileError naming it. True when a copy is there to be read afterwards: also an earlier
// copy while the source is missing; false when copying fails. A folder of either name counts as no
// file.
bool RefreshSharedCopy(const QString& destination, const QString& source);
