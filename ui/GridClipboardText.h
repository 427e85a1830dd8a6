#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The clipboard form of a block of grid cells: tab-separated cells, lines ended by CR LF, as
// desktop spreadsheets exchange them. A cell holding a tab, a line break or a leading quote is
// quoted ("..." with inner quotes doubled), so every text survives a copy and paste.

// The block as clipboard text, without a line break after the last line.
QString JoinClipboardText(const QList<QStringList>& rows);

// The lines and cells of clipboard text. A final line break ends the last line and starts no
// new one; CR LF, LF and a lone CR all end a line. Empty text gives no line. A quote that is
// never closed is taken as a plain character.
QList<QStringList> SplitClipboardText(const QString& text);
