// Opens arbitrary bytes as a sample-bottle label document, recomputes its rows from its options
// and asks for every text a label prints. A document that was read must save and read back into
// a document that saves the same bytes.

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "base/EConvertError.h"
#include "base/MessageSink.h"
#include "base/QdJson.h"
#include "label/TVeltropData.h"

namespace {

bool Load(TVeltropData& document, const QString& path)
{
    try {
        return document.LoadFromFile(path);
    } catch (const EJsonReaderException&) {
    } catch (const EConvertError&) {
    } catch (bool) {
    }
    return false;
}

QByteArray SavedBytes(const TVeltropData& document, const QString& path)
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

    TVeltropData document;
    if (!Load(document, input))
        return 0;
    document.ApplyDataSetup();
    for (const TLabelData& row : document.labels) {
        const QString texts = document.GetNValueText(row) + document.GetPartNValueText(row)
            + document.GetDepthRangeText(row) + document.GetDateText(row);
        if (texts.isEmpty())
            std::abort();
        if (!row.print && row.sub_num == 0)
            std::abort();
    }
    const QByteArray first = SavedBytes(document, output);
    TVeltropData again;
    if (!again.LoadFromFile(output) || SavedBytes(again, output) != first)
        std::abort();
    return 0;
}
