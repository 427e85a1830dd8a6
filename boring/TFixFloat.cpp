/*
 * Implements fixed-point decimals. Parsing rounds text into Value = number x 10^Digits. Printing
 * splits Value back into a whole part and a zero-padded fraction. Comparisons rescale both sides
 * to the larger digit count. Paths that index PowersOfTen either go through ScaleOf or check
 * Digits first, so a count above 8 throws or is reported. TDepth adds a short printer that cuts a
 * depth to two decimals.
 */
#include "boring/TFixFloat.h"
#include "base/TextTrim.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "base/MessageSink.h"

namespace {

// A corrupted digit count must not index past the table.
std::int64_t ScaleOf(unsigned digits)
{
    if (digits > 8)
        throw false;
    return PowersOfTen[digits];
}

// The whole part of a scaled value, truncated toward zero; "-0" keeps the sign of a
// negative value between -1 and 0.
QString IntegerPartText(std::int64_t value, std::int64_t scale)
{
    const std::int64_t integer = value / scale;
    if (integer == 0 && value < 0)
        return QStringLiteral("-0");
    return QString::number(integer);
}

QString ZeroPadded(std::int64_t number, int width)
{
    return QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
}

std::int32_t IntegerOrThrow(QStringView part, const QString& wholeText)
{
    const std::optional<std::int32_t> number = IntegerFromText(part);
    if (!number)
        ThrowNotANumber(wholeText);
    return *number;
}

// -1, 0 or 1; exact across digit counts because both sides are brought to the larger
// count in 64 bits (2^31 x 10^8 fits).
int Compare(const TFixFloat& a, const TFixFloat& b)
{
    if (a.IsNull())
        return b.IsNull() ? 0 : -1;
    if (b.IsNull())
        return 1;
    const unsigned digits = std::max(a.Digits, b.Digits);
    // 1.5 (Value 15, Digits 1) against 1.50 (Value 150, Digits 2): 15 x 10 = 150, so they compare
    // equal.
    const std::int64_t left = a.Value * ScaleOf(digits - a.Digits);
    const std::int64_t right = b.Value * ScaleOf(digits - b.Digits);
    return left < right ? -1 : (left > right ? 1 : 0);
}

} // namespace

TFixFloat::TFixFloat(std::uint16_t digits, std::int32_t value, std::int32_t kind)
    : TBasicNumeric(kind, value), Digits(digits)
{
    if (digits == 0 || digits > 8)
        throw false;
}

TFixFloat& TFixFloat::operator=(double value)
{
    // NullDouble becomes not set before scaling, so it never turns into a huge number.
    if (IsNotSetFloat(value)) {
        Value = NullInt;
        return *this;
    }
    // With Digits 2, 0.125 scales to 12.5 and std::round gives 13; -0.125 gives -13.
    const double scaled = std::round(value * static_cast<double>(ScaleOf(Digits)));
    if (!(scaled >= INT32_MIN && scaled <= INT32_MAX))
        Value = NullInt; // also NaN and infinities
    else
        Value = static_cast<std::int32_t>(scaled);
    return *this;
}

QString TFixFloat::ToText(int decimals) const
{
    if (IsNull())
        return QString();
    // Checked here because PowersOfTen is indexed directly below.
    if (Digits > 8) {
        ShowMessageBox(QStringLiteral("異常な浮動小数点オブジェクトです. 弊社までご連絡ください"));
        return QString();
    }
    // An out-of-range count is reported, then clamped to 0 or 16 so the text is still built.
    if (decimals < 0 || decimals > 16) {
        ShowMessageBox(QStringLiteral("浮動小数点文字列の指定桁数が異常です.弊社までご連絡ください"));
        decimals = decimals < 0 ? 0 : 16;
    }
    const std::int64_t scale = PowersOfTen[Digits];
    const std::int64_t value = Value;
    QString integerText = IntegerPartText(value, scale);
    if (decimals == 0)
        return integerText;

    // The fraction comes from the magnitude, so a negative value's sign lives only in integerText.
    std::int64_t fraction = std::llabs(value) % scale;
    if (decimals < Digits) {
        const std::int64_t dropped = PowersOfTen[Digits - decimals];
        std::int64_t kept = fraction / dropped;
        // Half up on the magnitude, so halves round away from zero.
        if (fraction % dropped >= dropped / 2)
            ++kept;
        // Rounding can carry into the whole part: 12.995 (Value 12995, Digits 3) at two decimals
        // gives kept 100 = 10^2, so the text becomes 13 with fraction 00.
        if (kept == PowersOfTen[decimals]) {
            const std::int64_t carried = std::llabs(value / scale) + 1;
            integerText = (value < 0 ? QStringLiteral("-") : QString()) + QString::number(carried);
            kept = 0;
        }
        fraction = kept * dropped;
    }
    // Padding to Digits keeps leading fraction zeros (Value 1005, Digits 3 gives 005);
    // left(decimals) then drops the rounded-off tail.
    QString fractionText = ZeroPadded(fraction, Digits);
    if (decimals > Digits)
        fractionText += QString(decimals - Digits, QLatin1Char('0'));
    return integerText + QLatin1Char('.') + fractionText.left(decimals);
}

void TFixFloat::FromText(const QString& source)
{
    QStringView text = TrimControls(source);
    // Blank text means not set, not zero.
    if (text.isEmpty()) {
        Value = NullInt;
        return;
    }
    bool negative = false;
    if (text[0] == u'+') {
        text = text.sliced(1);
    } else if (text[0] == u'-') {
        text = text.sliced(1);
        negative = true;
    }

    const std::int64_t scale = ScaleOf(Digits);
    const qsizetype point = text.indexOf(u'.');
    std::int64_t integer = 0;
    // Text that starts with the point, such as .5, has no whole part to convert.
    if (point != 0)
        integer = IntegerOrThrow(point < 0 ? text : text.first(point), source);
    std::int64_t fraction = 0;
    if (point >= 0) {
        // The fraction's first Digits characters, zeros where it is shorter, and the one
        // after them, which rounds. Only digits count as a fraction: a sign or a blank
        // after the point would otherwise shift the value.
        const QStringView written = text.sliced(point + 1);
        for (qsizetype i = 0; i < Digits; ++i) {
            const char16_t c = i < written.size() ? written[i].unicode() : u'0';
            if (c < u'0' || c > u'9')
                ThrowNotANumber(source);
            fraction = fraction * 10 + (c - u'0');
        }
        // For -1.235 with Digits 2: whole part 1, fraction 23, and the next digit 5 rounds it to
        // 24, so Value becomes -124.
        const char16_t next = Digits < written.size() ? written[Digits].unicode() : u'0';
        if (next >= u'5' && next <= u'9')
            ++fraction;
    }
    std::int64_t scaled = integer * scale + fraction;
    if (negative)
        scaled = -scaled;
    // Checked in 64 bits before narrowing; Value is untouched when this throws.
    if (scaled < INT32_MIN || scaled > INT32_MAX)
        ThrowNotANumber(source);
    Value = static_cast<std::int32_t>(scaled);
}

double TFixFloat::ToDouble() const
{
    if (IsNull())
        return NullDouble;
    const std::int64_t scale = ScaleOf(Digits);
    const std::int64_t value = Value;
    // The whole part and the fraction are converted apart and joined by the value's sign, since
    // the whole part of -0.5 is 0: Value -50 with Digits 2 gives 0 - 0.5.
    const double integer = static_cast<double>(value / scale);
    const double fraction = static_cast<double>(std::llabs(value) % scale) / static_cast<double>(scale);
    return value < 0 ? integer - fraction : integer + fraction;
}

std::int32_t TFixFloat::GetIntegerPart() const
{
    return static_cast<std::int32_t>(Value / ScaleOf(Digits));
}

bool TFixFloat::operator<(const TFixFloat& other) const
{
    return Compare(*this, other) < 0;
}

bool TFixFloat::operator>(const TFixFloat& other) const
{
    return Compare(*this, other) > 0;
}

bool TFixFloat::operator<=(const TFixFloat& other) const
{
    return Compare(*this, other) <= 0;
}

bool TFixFloat::operator>=(const TFixFloat& other) const
{
    return Compare(*this, other) >= 0;
}

TDepth::TDepth(const QString& text) : TMeter(NullInt, KindMeter)
{
    // The value starts not set, so blank text, or a throw from FromText, leaves it not set.
    FromText(text);
}

QString TDepth::ToText() const
{
    if (IsNull())
        return QString();
    const std::int64_t scale = ScaleOf(Digits);
    const std::int64_t value = Value;
    // Built in one buffer: a label file writes several depths for every row.
    char text[32];
    char* end = text;
    // The sign is written alone because the whole part of a depth between -1 and 0 is 0.
    if (value < 0)
        *end++ = '-';
    end = std::to_chars(end, text + sizeof text, std::llabs(value / scale)).ptr;
    *end++ = '.';
    const std::int64_t fraction = std::llabs(value) % scale;
    // The decimals are cut, not rounded: Value 123456 (1.23456 m) prints 1.23, and 150000 prints
    // 1.50.
    for (int i = 0; i < std::min<int>(2, Digits); ++i)
        *end++ = static_cast<char>('0' + fraction / PowersOfTen[Digits - 1 - i] % 10);
    return QString::fromLatin1(text, end - text);
}
