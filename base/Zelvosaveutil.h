#pragma once

#include <QByteArray>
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
    // A target that is a symbolic link is resolved here: FileName becomes the file it
    // points to, and a link to nothing, to itself or to no regular file gives false.
    // A target this process may not write, or whose mode lets nobody write it, is not replaced:
    // false in either mode.
    bool Begin(const QString& fileName, bool direct);
    // Flushes the temporary file to disk and puts it in the target's place, with the
    // replaced file's mode (and owner and group, where this process may set them). With
    // keepBackup the previous file stays as the target's name with the extension
    // ".bak". On any failure the temporary file is deleted, the target keeps its old
    // content and the result is false. After success, temporary files of saves into
    // the same folder that were cut off more than a day ago are removed.
    bool Commit(bool keepBackup) noexcept;
    // Deletes the temporary file when there is one.
    void Discard() noexcept;

    QString Prefix;
    QString FileName;
    QString TempFileName;
    // Files here have no hidden attribute: the backup stays as it is whatever this says.
    bool HideBackup = false;
    // After Begin or Commit gave false: why, as one line of a message that names the file
    // ("フォルダがありません", "書き込みが禁止されています", ...), or empty when no more is known.
    QString FailureReason;
};

// A file this process may not write, or one whose mode lets nobody write it: a save leaves
// it as it is. False for a missing file or one that is not a regular file.
bool IsWriteProtected(const QString& fileName);
// Why such a file is not replaced, as FailureReason says it.
QString WriteProtectedText();

// Replaces the file with the bytes through a TSaveByTempFile, the previous file kept as
// ".bak". False when it cannot, the file then as it was. Memory running out is shown; with
// whyNot nothing is shown, and a false result leaves there why as FailureReason tells it.
bool SaveBytesByTempFile(const QString& fileName, const QByteArray& bytes, QString* whyNot = nullptr);
