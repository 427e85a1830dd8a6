/*
 * Keeps the process-wide message sink and import-file sink, each a function-local static replaced
 * through its setter. ShowMessageBox and the two import reports are routed through them.
 */
#include "base/MessageSink.h"

#include <cstdio>

namespace {

void WriteToStandardError(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

MessageSink& CurrentSink()
{
    static MessageSink sink = WriteToStandardError;
    return sink;
}

void ReportNowhere(TFileOutcome, const QString&, const QString&) {}

ImportFileSink& CurrentImportFileSink()
{
    static ImportFileSink sink = ReportNowhere;
    return sink;
}

} // namespace

MessageSink SetMessageSink(MessageSink sink)
{
    // An empty std::function would throw when called, so it is swapped for the default first.
    if (!sink)
        sink = WriteToStandardError;
    // The old sink is moved out before the new one goes in, so the caller can restore it later.
    MessageSink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void ShowMessageBox(const QString& text)
{
    CurrentSink()(text);
}

ImportFileSink SetImportFileSink(ImportFileSink sink)
{
    if (!sink)
        sink = ReportNowhere;
    ImportFileSink previous = std::move(CurrentImportFileSink());
    CurrentImportFileSink() = std::move(sink);
    return previous;
}

void ReportUnreadFile(const QString& path, const QString& reason)
{
    CurrentImportFileSink()(TFileOutcome::Unread, path, reason);
}

void ReportFileWithoutLabel(const QString& path, const QString& reason)
{
    CurrentImportFileSink()(TFileOutcome::NoLabel, path, reason);
}
