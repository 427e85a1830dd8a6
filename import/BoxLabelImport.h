#pragma once

// Imports of soil-specimen-box rows: from one borehole-log file, or from every log that a
// boring-information index lists. Rows are appended after those of the document; nothing is
// replaced. None of them throws.

#include <QString>

#include "label/TVeltropBoxData.h"

// The one row of the log (see BuildBoxLabel). True when the log was read and its row appended;
// false, with no row added, when it cannot be read.
bool ImportBoxLabelsFromBoringLog(const QString& fileName, TVeltropBoxData& document);

// One row for every log the index lists (see ImportLogsOfBoringIndex for the search and the
// messages). False only when the index cannot be read or lists no borehole.
bool ImportBoxLabelsFromBoringManagement(const QString& fileName, TVeltropBoxData& document);
// The command for "BORING.XML" files; either form of the index is accepted.
bool ImportBoxLabelsFromBoringXml(const QString& fileName, TVeltropBoxData& document);
