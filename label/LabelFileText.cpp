#include "label/LabelFileText.h"

#include <QDate>
#include <QRegularExpression>
#include <cmath>
#include <limits>

#include "base/EConvertError.h"
#include "base/TextTrim.h"
#include "base/Zelvodatacheck.h"
#include "boring/TValueObject.h"
#include "base/DateTimeValue.h"

namespace {

// Day 0 of TDateTime.

bool IsInWrittenRange(const QDate& day)
{
    return day.isValid() && day.year() >= 1 && day.year() <= 9999;
}

} // namespace

QString LabelNumberToText(double value)
{
    if (IsNotSetFloat(value))
        return QString();
    const double hundredths = std::round(value * 100.0);
    if (!std::isfinite(hundredths))
        return QStringLiteral("0.00");
    // A value that rounds to zero must not keep its sign ("-0.00").
    return QString::number(hundredths == 0.0 ? 0.0 : hundredths / 100.0, 'f', 2);
}

double LabelTextToNumber(const QString& text)
{
    if (TrimControls(text).isEmpty())
        return NullDouble;
    const double value = TextToNumber(text, std::numeric_limits<double>::quiet_NaN());
    if (!std::isfinite(value))
        ThrowNotANumber(text);
    return value;
}

QString LabelDateToText(TDateTime date)
{
    QDate day = DateOfDateTime(date);
    if (!IsInWrittenRange(day))
        day = DateOfDateTime(0);
    return QStringLiteral("%1/%2/%3")
        .arg(day.year(), 4, 10, QLatin1Char('0'))
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.day(), 2, 10, QLatin1Char('0'));
}

TDateTime LabelTextToDate(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*([0-9]{1,4})/([0-9]{1,2})/([0-9]{1,2})\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    const QDate day = match.hasMatch()
        ? QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt())
        : QDate();
    if (!IsInWrittenRange(day))
        throw EConvertError(QStringLiteral("'%1' は有効な日付ではありません").arg(text));
    return DateTimeOfDate(day);
}
