#pragma once

#include <QString>
#include <QStringList>

// Splits a text into lines as a line list reads it: CR LF, a lone CR and a lone LF
// each end a line, a line end at the very end adds no empty line, and a zero
// character ends the whole text.
QStringList SplitLines(const QString& text);
