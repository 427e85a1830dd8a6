#pragma once

// The two steps that both label kinds import with: one borehole-log file, and the walk over the
// boreholes of a boring-information index.

#include <QString>
#include <functional>

#include "boring/TBoringLogData.h"

// Loads the whole log (title and data section) and hands it to buildRows. False, with nothing
// built, when the file cannot be read as a log; false too when anything throws, rows that
// buildRows already appended staying. Never throws.
bool ImportBoringLogFile(const QString& fileName, const std::function<void(const TBoringLogData& log)>& buildRows);

// Imports one borehole-log file into the open document; false when the file could not be read
// as a log. It must not throw.
using LogFileImport = std::function<bool(const QString& logFile)>;

// Reads the index ("BORING.XML" or ".bmf") and hands each listed log file, in index order, to
// importLog: the entry's extended-form file name, or else its exchange-data file name, looked
// for below the index's own folder as written (parts separated by "\" or "/"), then by its bare
// name (after the last "\", "/" or ":") in that folder, then in the "DATA" folder beside the
// index; a part not found as written may differ in letter case. A name is never taken against
// the current folder; an absolute name or one climbing out with ".." counts by its bare name.
// A file found is handed over under the path its links resolve to, and only when that path lies
// inside the index's folder; a link leading out is shown and not read. Each entry found nowhere
// shows its name as written followed by "が見つかりませんでした"; each log that fails shows the
// path found followed by "の読み込みに失敗しました"; each of them is also reported
// (ReportUnreadFile) with the name shown; then the walk goes on. False, with no message of its
// own, when the index cannot be read or lists no borehole; true otherwise. Never throws.
bool ImportLogsOfBoringIndex(const QString& indexFile, const LogFileImport& importLog);
