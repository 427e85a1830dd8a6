#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "base/MessageSink.h"

// What one import tells the user. While it lives it shows at most ten of the messages the
// importers show, as they come, and holds the rest back; it collects every file that was not
// read and every file that was read but gave no label. At the end one message lists those files,
// with the held-back messages in its details.
class TImportReport {
public:
    TImportReport();
    ~TImportReport();
    TImportReport(const TImportReport&) = delete;
    TImportReport& operator=(const TImportReport&) = delete;

    // Runs the import of one chosen file; when it fails, the file is listed by its path with the
    // first message shown while it was read as the reason.
    bool ImportChosenFile(const QString& path, const std::function<bool()>& import);
    // The closing message, when a file was not read or gave no label, or a message was held back;
    // nothing else.
    void ShowClosingMessage() const;

    // The messages shown as they came, beyond which the rest are held back.
    static constexpr int ShownMessageLimit = 10;

private:
    void Receive(const QString& message);
    void ReceiveFile(TFileOutcome outcome, const QString& path, const QString& reason);

    MessageSink previousMessages;
    ImportFileSink previousFileSink;
    int shown = 0;
    QStringList heldBack;
    // Whether the last message received was held back: a report right after it names the same file.
    bool lastHeldBack = false;
    // The first message received since the chosen file's import began.
    std::optional<QString> firstOfFile;
    bool firstOfFileHeldBack = false;
    QStringList unread;
    QStringList withoutLabel;
};
