/*
 * Parses integer text under one shared rule. ReadInteger skips blanks and a sign, then either
 * passes what follows a hexadecimal prefix to ReadHexDigits or passes the rest to
 * ReadDecimalMagnitude, and applies the sign last. The two public readers differ only in whether a
 * hexadecimal prefix is looked for. Each helper answers an empty optional on any stray character,
 * so trailing text, inner blanks or a bare sign all fail.
 */
#include "import/IntegerText.h"

namespace {

// -1 for anything outside 0-9, a-f and A-F, including digits of other scripts.
int HexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Length of the hexadecimal prefix at pos, 0 when there is none.
qsizetype HexPrefixLength(const QString& text, qsizetype pos)
{
    const QChar c = text[pos];
    if (c == u'$' || c == u'x' || c == u'X')
        return 1;
    // A "0" not followed by x or X gives 0 here, so "0" and "012" go on to the decimal reader.
    if (c == u'0' && pos + 1 < text.size() && (text[pos + 1] == u'x' || text[pos + 1] == u'X'))
        return 2;
    return 0;
}

// The magnitude of a decimal number; anything above 2^31 is refused early.
std::optional<std::uint64_t> ReadDecimalMagnitude(const QString& text, qsizetype pos)
{
    if (pos >= text.size())
        return std::nullopt;
    std::uint64_t value = 0;
    for (; pos < text.size(); ++pos) {
        const char16_t u = text[pos].unicode();
        if (u < u'0' || u > u'9')
            return std::nullopt;
        value = value * 10 + (u - u'0');
        // The bound is 2^31 rather than INT32_MAX so that "-2147483648" survives; the caller
        // refuses "2147483648" once the sign is known. Stopping inside the loop also keeps a long
        // digit run from overflowing.
        if (value > 0x80000000ull)
            return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<std::uint64_t> ReadHexDigits(QStringView digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const QChar c : digits) {
        const int digit = HexDigitValue(c);
        // Checked before the shift: a seventeenth significant digit would push bits past 64, so it
        // is refused instead of wrapping.
        if (digit < 0 || value > (UINT64_MAX >> 4))
            return std::nullopt;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    return value;
}

namespace {

std::optional<std::int32_t> ReadInteger(const QString& text, bool hexadecimalAllowed)
{
    qsizetype pos = 0;
    while (pos < text.size() && text[pos] == u' ')
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        ++pos;
    }
    if (pos >= text.size())
        return std::nullopt;

    // "x" or "$" alone has a prefix but no digits, so ReadHexDigits gets an empty view and the
    // text is refused.
    if (const qsizetype prefix = hexadecimalAllowed ? HexPrefixLength(text, pos) : 0) {
        const auto pattern = ReadHexDigits(QStringView(text).mid(pos + prefix));
        if (!pattern || *pattern > 0xFFFFFFFFull)
            return std::nullopt;
        // Negation wraps like the 32-bit pattern it applies to.
        const auto bits = static_cast<std::uint32_t>(negative ? 0u - *pattern : *pattern);
        // Example: "-$1" gives pattern 1, and 0 - 1 wraps to 0xFFFFFFFF, read as -1; "-$FFFFFFFF"
        // gives 1.
        return static_cast<std::int32_t>(bits);
    }

    const auto magnitude = ReadDecimalMagnitude(text, pos);
    if (!magnitude)
        return std::nullopt;
    const std::int64_t value = negative ? -static_cast<std::int64_t>(*magnitude)
                                        : static_cast<std::int64_t>(*magnitude);
    if (value > INT32_MAX || value < INT32_MIN)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace

std::optional<std::int32_t> ReadIntegerText(const QString& text)
{
    return ReadInteger(text, true);
}

std::optional<std::int32_t> ReadDecimalIntegerText(const QString& text)
{
    return ReadInteger(text, false);
}
