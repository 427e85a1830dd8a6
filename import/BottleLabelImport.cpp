#include "import/BottleLabelImport.h"

#include "base/MessageSink.h"
#include "import/BoringIndexWalk.h"
#include "label/BottleLabelBuilder.h"

namespace {

const QString NoTestReason = QStringLiteral("標準貫入試験がありません");

}  // namespace

bool ImportLabelsFromBoringLog(const QString& fileName, TVeltropData& document)
{
    return ImportBoringLogFile(fileName, [&](const TBoringLogData& log) {
        BuildBottleLabels(log, document);
        // Every test makes a row: a log without one was read but makes none, which the user
        // must be able to tell from a log that could not be read.
        if (log.Records.SPTs.empty())
            ReportFileWithoutLabel(fileName, NoTestReason);
    });
}

bool ImportLabelsFromBoringManagement(const QString& fileName, TVeltropData& document)
{
    return ImportLogsOfBoringIndex(fileName,
                                   [&](const QString& logFile) { return ImportLabelsFromBoringLog(logFile, document); });
}

bool ImportLabelsFromBoringXml(const QString& fileName, TVeltropData& document)
{
    return ImportLabelsFromBoringManagement(fileName, document);
}
