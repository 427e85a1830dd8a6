#include "base/Zelvodatacheck.h"

#include "base/Qdgengo.h"

namespace {

// Trims every character up to U+0020 at both ends.
QString TrimmedOfControls(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

double TextToNumber(const QString& text, double defaultValue)
{
    const QString number = TrimmedOfControls(text);
    if (number.isEmpty())
        return defaultValue;
    bool hasPoint = false;
    bool hasDigit = false;
    for (qsizetype i = 0; i < number.size(); ++i) {
        const QChar c = number[i];
        if (c == QLatin1Char('.')) {
            if (hasPoint)
                return defaultValue;
            hasPoint = true;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            hasDigit = true;
        } else if (i != 0 || (c != QLatin1Char('+') && c != QLatin1Char('-'))) {
            return defaultValue;
        }
    }
    if (!hasDigit)
        return hasPoint ? 0.0 : defaultValue;
    bool ok = false;
    const double value = number.toDouble(&ok); // "." as the point, whatever the locale
    return ok ? value : defaultValue;
}

TDateTime TextToDate(const QString& text)
{
    TDateTime date = 0;
    return ParseDateText(TrimmedOfControls(text), date) ? date : 0;
}
