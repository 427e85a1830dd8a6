/*
 * Reads and writes the integers of the value types, with NullInt standing for not set.
 */
#include "boring/TValueObject.h"

#include "base/EConvertError.h"

namespace {

QString IntegerText(std::int32_t value)
{
    // NullInt prints as empty text.
    return value == NullInt ? QString() : QString::number(value);
}

} // namespace

std::optional<std::int32_t> IntegerFromText(QStringView text)
{
    qsizetype at = 0;
    const qsizetype length = text.size();
    // Only spaces are skipped, and only before the sign.
    while (at < length && text[at] == u' ')
        ++at;
    bool negative = false;
    if (at < length && (text[at] == u'+' || text[at] == u'-')) {
        negative = text[at] == u'-';
        ++at;
    }
    // Empty text, blanks only or a bare sign give nothing.
    if (at == length)
        return std::nullopt;
    // Accumulate the magnitude in 64 bits; stop as soon as it cannot fit any more.
    constexpr std::int64_t limit = std::int64_t{1} << 31;
    std::int64_t magnitude = 0;
    for (; at < length; ++at) {
        const char16_t c = text[at].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - u'0');
        // Checking inside the loop keeps a long digit string from overflowing 64 bits.
        if (magnitude > limit)
            return std::nullopt;
    }
    const std::int64_t number = negative ? -magnitude : magnitude;
    // The 2^31 limit lets "-2147483648" through as INT32_MIN, while 2147483648 without the minus
    // sign is refused here.
    if (number > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(number);
}

void ThrowNotANumber(const QString& text)
{
    throw EConvertError(QStringLiteral("'%1' は有効な数値ではありません").arg(text));
}

void TBasicNumeric::FromText(const QString& text)
{
    Value = IntegerFromText(text).value_or(NullInt);
}

QString TaInt::ToText() const
{
    return IntegerText(Value);
}

QString TTaggedInt::ToText() const
{
    return IntegerText(Value);
}
