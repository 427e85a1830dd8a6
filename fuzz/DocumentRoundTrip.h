#pragma once

// The frame of the label-document fuzzers: arbitrary bytes are opened as a document; a file
// that is refused may only give false or one of the readers' errors (any other exception,
// std::bad_alloc among them, aborts); a document that was read passes the fuzzer's own checks,
// then must save and read back into a document that saves the same bytes. The only message
// allowed is that memory ran out, under a memory limit of the fuzzer's run.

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
    const QByteArray first = SavedBytes(document, output);
    Document again;
    if (!again.LoadFromFile(output) || SavedBytes(again, output) != first)
        std::abort();
    return 0;
}

} // namespace fuzzing
