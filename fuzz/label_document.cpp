// Opens arbitrary bytes as a label document. A file that is refused may only give false or
// one of the readers' errors; a document that was read must paginate, save, and read back
// into a document that saves the same bytes.

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "base/EConvertError.h"
#include "base/MessageSink.h"
#include "tests/label/TestLabelDocument.h"

namespace {

bool Load(TestLabelDocument& document, const QString& path)
{
    try {
        return document.LoadFromFile(path);
    } catch (const EJsonReaderException&) {
    } catch (const EConvertError&) {
    } catch (bool) {
    }
    return false;
}

QByteArray SavedBytes(const TestLabelDocument& document, const QString& path)
{
    if (!document.SaveToFile(path))
        std::abort();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Nothing here may show a message.
    static const MessageSink previous = SetMessageSink([](const QString&) { std::abort(); });
    (void)previous;
    static const QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("input.slm"));
    const QString output = dir.filePath(QStringLiteral("output.slm"));

    QFile file(input);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size))
        std::abort();
    file.close();

    TestLabelDocument document;
    if (!Load(document, input))
        return 0;
    document.UpdateSheets();
    if (document.Sheets.empty() || document.GetSheetFirstLabel(0) != document.GetPrintLabelIndex(0))
        std::abort();
    const QByteArray first = SavedBytes(document, output);
    TestLabelDocument again;
    if (!again.LoadFromFile(output) || SavedBytes(again, output) != first)
        std::abort();
    return 0;
}
