#pragma once

#include <QString>

// Replaces a file so that its name always holds either the old or the whole new
// content. Begin makes a temporary file beside the target; the caller writes the new
// content to TempFileName, then calls Commit, or Discard when writing failed.
class TSaveByTempFile {
public:
    TSaveByTempFile();
    virtual ~TSaveByTempFile() = default;
    TSaveByTempFile(const TSaveByTempFile&) = delete;
    TSaveByTempFile& operator=(const TSaveByTempFile&) = delete;

    // With direct set the caller writes the target itself: TempFileName is the target,
    // and Commit and Discard leave it alone. Otherwise makes an empty temporary file
    // named Prefix + a unique part in the target's folder; false when it cannot.
    bool Begin(const QString& fileName, bool direct);
    // Flushes the temporary file to disk and puts it in the target's place. With
    // keepBackup the previous file stays as the target's name with the extension
    // ".bak". On any failure the temporary file is deleted, the target keeps its old
    // content and the result is false.
    bool Commit(bool keepBackup) noexcept;
    // Deletes the temporary file when there is one.
    void Discard() noexcept;

    QString Prefix;
    QString FileName;
    QString TempFileName;
    // Files here have no hidden attribute: the backup stays as it is whatever this says.
    bool HideBackup = false;
};
