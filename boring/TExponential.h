#pragma once

#include "boring/TFixFloat.h"

// A number in exponential notation: the inherited fixed-point value is the mantissa.
class TExponential : public TFixFloat {
public:
    // Throws false for a digit count of 0 or above 8. An exponent width of -1 writes the
    // exponent in plain decimal, any other width with at least two digits.
    TExponential(std::uint16_t digits, std::int32_t exponentWidth, std::int32_t value)
        : TFixFloat(digits, value, KindExponential), ExponentWidth(exponentWidth) {}
    TExponential(const TExponential&) = default;
    TExponential& operator=(const TExponential&) = default;
    ~TExponential() override = default;

    TExponential& operator=(const QString& text)
    {
        FromText(text);
        return *this;
    }

    TFixFloat GetMantissa() const { return TFixFloat(*this); }
    std::int32_t GetExponent() const { return Exponent; }
    // Takes the mantissa's kind, value and digits; the exponent width stays.
    void Set(const TFixFloat& mantissa, std::int32_t exponent);

    // "m.mmE+ee": the mantissa with all its digits, not renormalised after rounding.
    using TFixFloat::ToText;
    QString ToText() const override;
    // Normalises to one integer digit before the point; raises EConvertError on text that is
    // no number (an exponent that does not convert leaves the object unchanged).
    void FromText(const QString& text) override;

    std::int32_t Exponent = 0;
    std::int32_t ExponentWidth;
};
