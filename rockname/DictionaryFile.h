#pragma once

#include <QString>

#include "base/EQdException.h"

class TQdJsonObject;

// Files of the rock-form dictionaries (the built-in file, the user dictionary, its shared copy and
// the shared-folder pointer) are never read beyond this size.
inline constexpr qint64 MaxDictionaryFileBytes = 16 * 1024 * 1024;

// A dictionary file that exists but cannot be used: unreadable, too large, not well-formed JSON, or
// holding a value of the wrong kind. Path names the file for the message the user sees.
class EDictionaryFileError : public EQdException {
public:
    explicit EDictionaryFileError(const QString& path);

    QString Path;
};

// Appends the members of the file's root object to root. False when no regular file is at the path
// (an empty path included) or the text does not begin with an object; EDictionaryFileError when the
// file is over MaxDictionaryFileBytes, cannot be read, is not well-formed JSON or holds more values
// than JsonNodeLimit (LoadLimits.h).
bool LoadDictionaryJson(TQdJsonObject& root, const QString& path);

// Runs read, turning any error it raises into EDictionaryFileError for the path.
template <typename Read>
auto ReadDictionaryFile(const QString& path, Read read) -> decltype(read())
{
    try {
        return read();
    } catch (const EDictionaryFileError&) {
        throw;
    } catch (...) {
        throw EDictionaryFileError(path);
    }
}
