/*
 * Cuts text at each CR or LF up to the first zero character, with CR LF counted as one line end.
 */
#include "import/TextLines.h"

QStringList SplitLines(const QString& text)
{
    QStringList lines;
    const qsizetype zero = text.indexOf(QChar(0));
    const qsizetype end = zero < 0 ? text.size() : zero;
    qsizetype start = 0;
    while (start < end) {
        qsizetype pos = start;
        while (pos < end && text[pos] != u'\r' && text[pos] != u'\n')
            ++pos;
        lines.append(text.mid(start, pos - start));
        // Example: "a\r\nb" gives "a" and "b". "a\n\n" gives "a" and "".
        if (pos < end && text[pos] == u'\r' && pos + 1 < end && text[pos + 1] == u'\n')
            ++pos;
        start = pos + 1;
    }
    return lines;
}
