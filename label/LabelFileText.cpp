#include "label/LabelFileText.h"

#include <QDate>
#include <charconv>
#include <cmath>
#include <cstdint>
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

// Tab, line feed, vertical tab, form feed, carriage return and space.
bool IsAsciiSpace(QChar c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

QStringView TrimAsciiSpace(QStringView text)
{
    while (!text.isEmpty() && IsAsciiSpace(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && IsAsciiSpace(text.back()))
        text.chop(1);
    return text;
}

// The number of 1 to maxDigits ASCII digits at the front, taken off; -1 when there is none.
int TakeDigits(QStringView& text, int maxDigits)
{
    int value = 0;
    int count = 0;
    while (count < maxDigits && count < text.size() && text[count] >= u'0' && text[count] <= u'9') {
        value = value * 10 + (text[count].unicode() - u'0');
        ++count;
    }
    text = text.sliced(count);
    return count > 0 ? value : -1;
}

bool SkipSlash(QStringView& text)
{
    if (text.isEmpty() || text.front() != u'/')
        return false;
    text = text.sliced(1);
    return true;
}

} // namespace

QString LabelNumberToText(double value)
{
    if (IsNotSetFloat(value))
        return QString();
    const double hundredths = std::round(value * 100.0);
    if (!std::isfinite(hundredths))
        return QStringLiteral("0.00");
    // Below this many hundredths, a hundredth divided out lies within 0.001 of its
    // exact value, so writing the whole hundredths digit by digit gives what the
    // general formatting does, only faster.
    constexpr double digitByDigitLimit = 1e15;
    if (std::fabs(hundredths) < digitByDigitLimit) {
        const auto whole = static_cast<std::int64_t>(hundredths);
        const std::uint64_t magnitude = whole < 0 ? static_cast<std::uint64_t>(-whole) : static_cast<std::uint64_t>(whole);
        char text[32];
        char* put = text;
        if (whole < 0)
            *put++ = '-';
        // Room is left for the point and two decimals.
        put = std::to_chars(put, text + sizeof text - 3, magnitude / 100).ptr;
        *put++ = '.';
        *put++ = static_cast<char>('0' + magnitude % 100 / 10);
        *put++ = static_cast<char>('0' + magnitude % 10);
        return QString::fromLatin1(text, put - text);
    }
    return QString::number(hundredths / 100.0, 'f', 2);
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
    // Formatted in one buffer: every row of a label file has a date.
    char text[10];
    const int parts[] = {day.year(), day.month(), day.day()};
    const int widths[] = {4, 2, 2};
    char* put = text;
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            *put++ = '/';
        int value = parts[i];
        for (int digit = widths[i] - 1; digit >= 0; --digit) {
            put[digit] = static_cast<char>('0' + value % 10);
            value /= 10;
        }
        put += widths[i];
    }
    return QString::fromLatin1(text, put - text);
}

TDateTime LabelTextToDate(const QString& text)
{
    QStringView rest = TrimAsciiSpace(text);
    const int year = TakeDigits(rest, 4);
    const int month = SkipSlash(rest) ? TakeDigits(rest, 2) : -1;
    const int day = SkipSlash(rest) ? TakeDigits(rest, 2) : -1;
    const QDate date = year >= 0 && month >= 0 && day >= 0 && rest.isEmpty() ? QDate(year, month, day) : QDate();
    if (!IsInWrittenRange(date))
        throw EConvertError(QStringLiteral("'%1' は有効な日付ではありません").arg(text));
    return DateTimeOfDate(date);
}

TDateTime LabelTextToRowDate(const QString& text)
{
    return text.isEmpty() ? 0 : LabelTextToDate(text);
}
