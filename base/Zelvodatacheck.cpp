/*
 * Reads numbers and dates from cell or element text. IsPlainNumberText checks the form,
 * TextToNumber converts it, and TextToDate maps a failed ParseDateText to 0.
 */
#include "base/Zelvodatacheck.h"

#include <algorithm>

#include "base/TextTrim.h"
#include "base/Qdgengo.h"

bool IsPlainNumberText(QStringView text)
{
    // The same trimming as the XML reader's: every character up to U+0020.
    const QStringView number = TrimControls(text);
    bool hasPoint = false;
    bool hasDigit = false;
    for (qsizetype i = 0; i < number.size(); ++i) {
        const QChar c = number[i];
        if (c == QLatin1Char('.')) {
            if (hasPoint)
                return false;
            hasPoint = true;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            hasDigit = true;
        } else if (i != 0 || (c != QLatin1Char('+') && c != QLatin1Char('-'))) {
            return false;
        }
    }
    // An empty text or a lone "+" gives false, while "." gives true.
    return hasDigit || hasPoint;
}

double TextToNumber(const QString& text, double defaultValue)
{
    if (!IsPlainNumberText(text))
        return defaultValue;
    const QStringView number = TrimControls(text);
    if (std::none_of(number.begin(), number.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }))
        return 0.0;
    bool ok = false;
    const double value = number.toDouble(&ok); // "." as the point, whatever the locale
    // A number beyond the range of a double sets ok to false and gives defaultValue.
    return ok ? value : defaultValue;
}

TDateTime TextToDate(const QString& text)
{
    TDateTime date = 0;
    return ParseDateText(TrimControls(text).toString(), date) ? date : 0;
}
