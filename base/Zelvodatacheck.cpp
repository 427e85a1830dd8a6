#include "base/Zelvodatacheck.h"

#include "base/QdXmlChars.h"
#include "base/Qdgengo.h"

double TextToNumber(const QString& text, double defaultValue)
{
    // The same trimming as the XML reader's: every character up to U+0020.
    const QStringView number = TrimXmlControls(text);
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
    return ParseDateText(TrimXmlControls(text).toString(), date) ? date : 0;
}
