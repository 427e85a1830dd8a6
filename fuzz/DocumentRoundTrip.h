#pragma once

// The frame of the label-document fuzzers: arbitrary bytes are opened as a document; a file
// that is refused may only give false or one of the readers' errors (any other exception,
// std::bad_alloc among them, aborts); a document that was read passes the fuzzer's own checks,
// then must save and read back, and from the second save on every save of what was read back
// gives the same bytes. The first save may differ from the second: its text is the text rule's
// rounding of what the input held (a depth of -0.005 is written "-0.00", which reads back as 0).
// The only message allowed is that memory ran out, under a memory limit of the fuzzer's run.

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "base/EConvertError.h"
#include "base/MessageSink.h"
#include "base/QdJson.h"

namespace fuzzing {

template <class Document>
bool Load(Document& document, const QString& path)
{
    try {
        return document.LoadFromFile(path);
    } catch (const EJsonReaderException&) {
    } catch (const EConvertError&) {
    } catch (bool) {
    } catch (...) {
        std::abort();
    }
    return false;
}

template <class Document>
QByteArray SavedBytes(const Document& document, const QString& path)
{
    if (!document.SaveToFile(path))
        std::abort();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

// Reads back the file the last save wrote and saves it again.
template <class Document>
QByteArray ReopenedAndSaved(const QString& path)
{
    Document reopened;
    if (!reopened.LoadFromFile(path))
        std::abort();
    return SavedBytes(reopened, path);
}

template <class Document, class Check>
int RoundTripDocument(const std::uint8_t* data, std::size_t size, Check check)
{
    static const MessageSink previous = SetMessageSink([](const QString& text) {
        if (text != QStringLiteral("メモリが不足しています"))
            std::abort();
    });
    (void)previous;
    static const QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("input"));
    const QString output = dir.filePath(QStringLiteral("output"));

    QFile file(input);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size))
        std::abort();
    file.close();

    Document document;
    if (!Load(document, input))
        return 0;
    check(document);
    SavedBytes(document, output);
    const QByteArray second = ReopenedAndSaved<Document>(output);
    if (ReopenedAndSaved<Document>(output) != second)
        std::abort();
    return 0;
}

} // namespace fuzzing
