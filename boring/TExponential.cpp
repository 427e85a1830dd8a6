/*
 * Keeps the mantissa in the inherited TFixFloat value and the power of ten in Exponent. FromText
 * moves the point so one digit stands before it and adds the shift to the exponent. ToText prints
 * the mantissa through TFixFloat::ToText.
 */
#include "boring/TExponential.h"
#include "base/TextTrim.h"

#include <cstdint>

void TExponential::Set(const TFixFloat& mantissa, std::int32_t exponent)
{
    // Passing the object itself as mantissa changes only the exponent.
    if (&mantissa != this) {
        Kind = mantissa.Kind;
        Value = mantissa.Value;
        Digits = mantissa.Digits;
    }
    Exponent = exponent;
}

QString TExponential::ToText() const
{
    if (IsNull())
        return QString();
    QString exponentText;
    if (ExponentWidth == -1)
        exponentText = QString::number(Exponent);
    else if (Exponent < 0)
        exponentText = QLatin1Char('-') + QStringLiteral("%1").arg(-std::int64_t{Exponent}, 2, 10, QLatin1Char('0'));
    else
        exponentText = QStringLiteral("%1").arg(Exponent, 2, 10, QLatin1Char('0'));
    return TFixFloat::ToText(Digits) + QLatin1Char('E')
        + (Exponent >= 0 ? QStringLiteral("+") : QString()) + exponentText;
}

void TExponential::FromText(const QString& source)
{
    QString text = TrimControls(source).toString().toUpper();
    std::int64_t exponent = 0;
    const qsizetype mark = text.indexOf(u'E');
    if (mark >= 0) {
        const std::optional<std::int32_t> written = IntegerFromText(text.mid(mark + 1));
        if (!written)
            ThrowNotANumber(source);
        exponent = *written;
        text.truncate(mark);
    }
    bool negative = false;
    if (text.startsWith(u'+')) {
        text.remove(0, 1);
    } else if (text.startsWith(u'-')) {
        text.remove(0, 1);
        negative = true;
    }

    // One integer digit before the point; leading zeros are left alone.
    const qsizetype point = text.indexOf(u'.');
    // 1234 becomes 1.234 with 3 added to the exponent; 12.5 becomes 1.25 with 1 added.
    if (point < 0 && text.size() >= 2) {
        exponent += text.size() - 1;
        text.insert(1, u'.');
    } else if (point >= 2) {
        exponent += point - 1;
        text.remove(point, 1);
        text.insert(1, u'.');
    }
    // Checked in 64 bits because the written exponent plus the shift can go past int32.
    if (exponent < INT32_MIN || exponent > INT32_MAX)
        ThrowNotANumber(source);
    Exponent = static_cast<std::int32_t>(exponent);

    TFixFloat mantissa(Digits, NullInt, Kind);
    mantissa.FromText(text);
    // The sign is applied after parsing, so rounding works on the magnitude.
    if (negative && !mantissa.IsNull()) {
        if (mantissa.Value == INT32_MIN)
            ThrowNotANumber(source);
        mantissa.Value = -mantissa.Value;
    }
    Value = mantissa.Value;
}
