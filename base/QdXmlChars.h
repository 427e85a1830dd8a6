#pragma once

#include <QStringView>

#include "base/TextTrim.h"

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

