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

UnreadFileSink& CurrentUnreadFileSink()
{
    static UnreadFileSink sink = [](const QString&, const QString&) {};
    return sink;
}

} // namespace

MessageSink SetMessageSink(MessageSink sink)
{
    if (!sink)
        sink = WriteToStandardError;
    MessageSink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void ShowMessageBox(const QString& text)
{
    CurrentSink()(text);
}

UnreadFileSink SetUnreadFileSink(UnreadFileSink sink)
{
    if (!sink)
        sink = [](const QString&, const QString&) {};
    UnreadFileSink previous = std::move(CurrentUnreadFileSink());
    CurrentUnreadFileSink() = std::move(sink);
    return previous;
}

void ReportUnreadFile(const QString& path, const QString& reason)
{
    CurrentUnreadFileSink()(path, reason);
}
