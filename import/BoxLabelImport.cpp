/*
 * Box-label imports: one log file becomes one row through BuildBoxLabel. The index import hands
 * each listed log to that same single-log import, and all rows are appended to one shared
 * document.
 */
#include "import/BoxLabelImport.h"

#include "import/BoringIndexWalk.h"
#include "label/BoxLabelBuilder.h"

bool ImportBoxLabelsFromBoringLog(const QString& fileName, TVeltropBoxData& document)
{
    return ImportBoringLogFile(fileName, [&](const TBoringLogData& log) { BuildBoxLabel(log, document); });
}

bool ImportBoxLabelsFromBoringManagement(const QString& fileName, TVeltropBoxData& document)
{
    return ImportLogsOfBoringIndex(
        fileName, [&](const QString& logFile) { return ImportBoxLabelsFromBoringLog(logFile, document); });
}

// The XML index command forwards to the index import.
bool ImportBoxLabelsFromBoringXml(const QString& fileName, TVeltropBoxData& document)
{
    return ImportBoxLabelsFromBoringManagement(fileName, document);
}
