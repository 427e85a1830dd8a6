#pragma once

#include <QString>
#include <functional>

// Where modal messages go: a message box in the program, a recorder in tests.
// The sink must block until the user has closed the message.
using MessageSink = std::function<void(const QString& text)>;

// Installs a sink and returns the previous one. An empty sink restores the default,
// which writes the text to standard error.
MessageSink SetMessageSink(MessageSink sink);

// Shows one message with the single button OK and no caption of its own.
void ShowMessageBox(const QString& text);

// Where an import tells of a file that gave it no label, besides any message it showed: what
// became of the file, its path as chosen or as the index names it, and a short reason. The
// program's import commands list these files at their end; by default the report goes nowhere.
enum class TFileOutcome {
    Unread,   // the file could not be read
    NoLabel,  // the file was read but holds nothing a label is made of
};
using ImportFileSink = std::function<void(TFileOutcome outcome, const QString& path, const QString& reason)>;

// Installs a sink and returns the previous one; an empty sink restores the default.
ImportFileSink SetImportFileSink(ImportFileSink sink);

void ReportUnreadFile(const QString& path, const QString& reason);
void ReportFileWithoutLabel(const QString& path, const QString& reason);
