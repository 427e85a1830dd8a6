#pragma once

#include <QString>
#include <cstdint>

#include "boring/TValueObject.h"

// One longitude or latitude: the degree, minute and second texts as the file gave them, and
// the angle they make in 1/10000 arc-second (one degree is 36,000,000 units).
class TCoodinate : public TBasicDataObject {
public:
    TCoodinate() : TBasicDataObject(KindCoodinate) {}
    TCoodinate(const TCoodinate&) = default;
    TCoodinate& operator=(const TCoodinate&) = default;
    ~TCoodinate() override = default;

    // Sets Angle from the three texts; false and not set when a part is missing or out of
    // range. Seconds that are no decimal number raise EConvertError and leave Angle as it was.
    bool Calculate();

    // Degrees, minutes and seconds without a sign; seconds with 0 to 4 decimals.
    QString ToText() const override { return ToText(SecondDecimals); }
    QString ToText(int decimals) const;

    std::int64_t Angle = NullInt64;
    std::int32_t SecondDecimals = 0;
    QString DegreeText;
    QString MinuteText;
    QString SecondText;
};
