#pragma once

// Imports of sample-bottle rows: from one borehole-log file, or from every log that a
// boring-information index lists. Rows are appended after those of the document; nothing is
// replaced. None of them throws.

#include <QString>

#include "label/TVeltropData.h"

// The rows of every penetration test of the log (see BuildBottleLabels). True when the log was
// read, also when it yields no row; a log without a test is then reported (ReportFileWithoutLabel)
// with the reason "標準貫入試験がありません". False, with no row added, when it cannot be read.
bool ImportLabelsFromBoringLog(const QString& fileName, TVeltropData& document);

// The rows of every log the index lists (see ImportLogsOfBoringIndex for the search and the
// messages), each log as ImportLabelsFromBoringLog takes it, reported by the path found. False
// only when the index cannot be read or lists no borehole.
bool ImportLabelsFromBoringManagement(const QString& fileName, TVeltropData& document);
// The command for "BORING.XML" files; either form of the index is accepted.
bool ImportLabelsFromBoringXml(const QString& fileName, TVeltropData& document);
