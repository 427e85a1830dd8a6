/*
 * Checks the default values of the boring log header and its single starting position entry. It
 * also checks that copying a position keeps both the entered coordinate texts and the computed
 * angles. Integer fields start at NullInt, -1, 0 or 1 depending on the field, and the collar
 * elevation and height carry kind 0x1202. Angle, direction and slope start not set with two
 * decimals.
 */
#include <gtest/gtest.h>

#include "RecordFieldChecks.h"
#include "boring/TBoringLogInfo.h"

TEST(BoringLogInfo, Defaults)
{
    const TBoringLogInfo info;
    // A fresh header already holds one position, so the front() call below has an element to
    // return.
    ASSERT_EQ(info.LongitudeLatitudes.size(), 1u);
    const TLongitudeLatitudeInfo& position = info.LongitudeLatitudes.front();
    ExpectIntFields({
        {"PublishFlag", info.PublishFlag, 1},
        {"BoringSerialNumber", info.BoringSerialNumber, NullInt},
        {"BoringCount", info.BoringCount, NullInt},
        {"SurveyPurpose", info.SurveyPurpose.Value, NullInt},
        {"SurveyTarget", info.SurveyTarget.Value, NullInt},
        {"SiteCode1", info.SiteCode1, NullInt},
        {"SiteCode2", info.SiteCode2, NullInt},
        {"SiteCode3", info.SiteCode3, NullInt},
        {"OrdererCode", info.OrdererCode.Value, NullInt},
        {"CollarElevation", info.CollarElevation.Value, NullInt},
        {"CollarElevation kind", info.CollarElevation.Kind, 0x1202},
        {"Height kind", info.Height.Kind, 0x1202},
        {"TPCorrection", info.TPCorrection.Value, NullInt},
        {"TotalLength", info.TotalLength.Value, NullInt},
        {"AutoTotalLength", info.AutoTotalLength, true},
        {"LogStyleFlags", info.LogStyleFlags, 0},
        {"MachineMethod", info.MachineMethod, -1},
        {"EngineCapacity", info.EngineCapacity, NullInt},
        {"HammerToolCode", info.HammerToolCode, -1},
        {"NValueToolCode", info.NValueToolCode, -1},
        {"PumpCapacity", info.PumpCapacity, NullInt},
        {"DerrickCode", info.DerrickCode, -1},
        {"GeodeticDatum", position.GeodeticDatum, -1},
        {"AcquisitionMethodCode", position.AcquisitionMethodCode, -1},
        {"PrecisionCode", position.PrecisionCode, 0},
        {"VersionCode", position.VersionCode, 0},
        {"Longitude", position.Longitude.Angle, NullInt64},
        {"Latitude", position.Latitude.Angle, NullInt64},
    });
    ExpectNotSetDecimals({
        {"Angle", info.Angle, 2},
        {"Direction", info.Direction, 2},
        {"GroundSlope", info.GroundSlope, 2},
    });
    EXPECT_TRUE(info.LocalCoordinates.empty());
    EXPECT_TRUE(info.SurveyName.isEmpty());
    EXPECT_TRUE(info.ReferenceNumber.isEmpty());

    // Angle keeps two decimals and stores the scaled integer: 12.345 rounds to 12.35, stored as
    // 1235.
    TBoringLogInfo read;
    read.Angle = QStringLiteral("12.345");
    EXPECT_EQ(read.Angle.Value, 1235);
}

TEST(BoringLogInfo, PositionCopiesKeepTheCoordinateTexts)
{
    TLongitudeLatitudeInfo source;
    source.Text = QStringLiteral("memo");
    source.Longitude.DegreeText = QStringLiteral("139");
    source.Longitude.MinuteText = QStringLiteral("30");
    source.Longitude.SecondText = QStringLiteral("15.5");
    // 139°30′15.5″ is 502215.5 seconds; at ten thousand units per second, the angle is 5022155000.
    ASSERT_TRUE(source.Longitude.Calculate());
    source.VersionCode = 4000002;

    // The copy must carry the memo, the angle, the second text and the version code, while the
    // untouched latitude stays NullInt64.
    const TLongitudeLatitudeInfo copy(source);
    EXPECT_EQ(copy.Text, "memo");
    EXPECT_EQ(copy.Longitude.Angle, 5022155000);
    EXPECT_EQ(copy.Longitude.SecondText, "15.5");
    EXPECT_EQ(copy.Latitude.Angle, NullInt64);
    EXPECT_EQ(copy.VersionCode, 4000002);
}
