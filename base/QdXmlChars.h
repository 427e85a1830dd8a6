#pragma once

#include <QStringView>

// Character rules shared by the XML parser and the attribute lookup.

// Only tab and space are blanks; a line break is not.
inline bool IsXmlBlank(QChar c)
{
    return c == u'\t' || c == u' ';
}

inline bool IsXmlQuote(QChar c)
{
    return c == u'\'' || c == u'"';
}

// Removes every character up to U+0020 from both ends; the ideographic space stays.
inline QStringView TrimXmlControls(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 0x20)
        --end;
    return text.sliced(begin, end - begin);
}
