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
