#pragma once

#include <array>

#include "boring/TValueObject.h"

// 10^0 .. 10^8, indexed by a count of decimal digits.
inline constexpr std::array<std::int32_t, 9> PowersOfTen = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// A decimal number with a fixed count of decimals, held as Value = number x 10^Digits,
// so that a value read from text prints back with exactly its digits.
class TFixFloat : public TBasicNumeric {
public:
    // Throws false for a digit count of 0 or above 8.
    TFixFloat(std::uint16_t digits, std::int32_t value, std::int32_t kind);
    TFixFloat(const TFixFloat&) = default;
    TFixFloat& operator=(const TFixFloat&) = default;
    ~TFixFloat() override = default;

    TFixFloat& operator=(const QString& text)
    {
        FromText(text);
        return *this;
    }
    // Rounds halves away from zero; NullDouble, NaN, infinities and numbers that do not fit
    // make the value not set.
    TFixFloat& operator=(double value);

    QString ToText() const override { return ToText(Digits); }
    QString ToText(int decimals) const;
    // Raises EConvertError on text that is no decimal number or does not fit; the value is
    // then unchanged. Rounds half up on the first dropped digit of the magnitude.
    void FromText(const QString& text) override;

    double ToDouble() const;
    // Truncated toward zero; does not look at the not-set state.
    std::int32_t GetIntegerPart() const;

    // Exact across digit counts; not-set values order first and are equal among themselves.
    bool operator<(const TFixFloat& other) const;
    bool operator>(const TFixFloat& other) const;
    bool operator<=(const TFixFloat& other) const;
    bool operator>=(const TFixFloat& other) const;

    std::uint16_t Digits;
};

// A length in metres with five decimals.
class TMeter : public TFixFloat {
public:
    explicit TMeter(std::int32_t value = NullInt, std::int32_t kind = KindMeter)
        : TFixFloat(5, value, kind) {}
    TMeter(const TMeter&) = default;
    TMeter& operator=(const TMeter&) = default;
    ~TMeter() override = default;

    TMeter& operator=(const QString& text)
    {
        FromText(text);
        return *this;
    }
    TMeter& operator=(double value)
    {
        TFixFloat::operator=(value);
        return *this;
    }
};

// A depth in metres with five decimals (value 150000 is 1.5 m), printed with two decimals cut.
class TDepth : public TMeter {
public:
    explicit TDepth(std::int32_t value = NullInt) : TMeter(value, KindDepth) {}
    // Raises EConvertError as FromText does.
    explicit TDepth(const QString& text);
    TDepth(const TDepth&) = default;
    TDepth& operator=(const TDepth&) = default;
    ~TDepth() override = default;

    TDepth& operator=(const QString& text)
    {
        FromText(text);
        return *this;
    }
    TDepth& operator=(double value)
    {
        TFixFloat::operator=(value);
        return *this;
    }

    bool operator==(const TDepth& other) const { return Value == other.Value; }
    bool operator!=(const TDepth& other) const { return Value != other.Value; }

    using TFixFloat::ToText;
    QString ToText() const override;
};
