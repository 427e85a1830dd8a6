#include "import/BottleLabelImport.h"

#include "import/BoringIndexWalk.h"
#include "label/BottleLabelBuilder.h"

bool ImportLabelsFromBoringLog(const QString& fileName, TVeltropData& document)
{
    return ImportBoringLogFile(fileName, [&](const TBoringLogData& log) { BuildBottleLabels(log, document); });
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
