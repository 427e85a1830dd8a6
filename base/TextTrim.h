#pragma once

#include <QStringView>

// Removes every character up to U+0020 (blanks and control characters) from both ends;
// the ideographic space U+3000 stays, as in the texts of the survey files.
inline QStringView TrimControls(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 0x20)
        --end;
    return text.sliced(begin, end - begin);
}
