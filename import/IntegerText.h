#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// The one rule by which borehole files read a text as an integer: any number of
// leading blanks (U+0020), at most one sign directly before the number, then
// decimal digits or a hexadecimal number introduced by "$", "x", "X", "0x" or
// "0X". Nothing may follow the digits. Decimal values must lie in the int32 range;
// a hexadecimal value must fit in 32 bits and is taken as a 32-bit pattern, the
// sign applying after that ("$FFFFFFFF" is -1).
std::optional<std::int32_t> ReadIntegerText(const QString& text);

// The same rule with decimal digits only: version numbers of delivery documents are
// decimal, and a hexadecimal prefix there would pass a malformed version off as a known one.
std::optional<std::int32_t> ReadDecimalIntegerText(const QString& text);

// Hexadecimal digits alone (no prefix, sign or blank) as a pattern of at most
// 64 bits.
std::optional<std::uint64_t> ReadHexDigits(QStringView digits);
