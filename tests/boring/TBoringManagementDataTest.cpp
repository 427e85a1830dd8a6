/*
 * Checks the default values of the boring management record, the management index and the
 * judgement tables. It also checks that copies of records and item tables share no list or text
 * with their source. Codes start at -1 and counts at NullInt, elevations carry kind 0x1202, and
 * angles carry kind 0x202 with two decimals. A further check appends records one by one while the
 * vector grows and confirms that the stored records keep their serial numbers and comments.
 */
#include <gtest/gtest.h>

#include "boring/TBoringManagementData.h"

TEST(TBoringManagementRecord, Defaults)
{
    const TBoringManagementRecord record;
    // LogKind starts at 0, not at NullInt or -1 like the other codes.
    EXPECT_EQ(record.LogKind, 0);
    EXPECT_EQ(record.SerialNumber, NullInt);
    EXPECT_EQ(record.ReadingAccuracyCode, NullInt);
    EXPECT_EQ(record.EngineCapacity, NullInt);
    EXPECT_EQ(record.PumpCapacity, NullInt);
    for (std::int32_t code : {record.PositionMethodCode, record.HammerToolCode, record.NValueToolCode,
                              record.MachineMethod, record.DerrickCode})
        EXPECT_EQ(code, -1);
    EXPECT_TRUE(record.SurveyPurpose.IsNull());
    EXPECT_TRUE(record.SurveyTarget.IsNull());
    EXPECT_TRUE(record.CollarElevation.IsNull());
    EXPECT_EQ(record.CollarElevation.Kind, 0x1202);
    EXPECT_EQ(record.Height.Kind, 0x1202);
    EXPECT_TRUE(record.TotalLength.IsNull());
    for (const TFixFloat* value : {&record.Angle, &record.Direction, &record.GroundSlope}) {
        EXPECT_TRUE(value->IsNull());
        EXPECT_EQ(value->Digits, 2);
        EXPECT_EQ(value->Kind, 0x202);
    }
    EXPECT_TRUE(record.FileName.isEmpty());
    EXPECT_TRUE(record.LocalCoordinates.empty());
    EXPECT_TRUE(record.BoringComments.empty());
}

TEST(TBoringManagementRecord, CopySharesNothing)
{
    TBoringManagementRecord source;
    source.BoringName = QStringLiteral("No.1");
    // Angle has two decimals, so 90 is stored as 9000.
    source.Angle = QStringLiteral("90");
    source.LocalCoordinates = {QStringLiteral("X=1"), QStringLiteral("Y=2"), QStringLiteral("Z=3")};
    source.BoringComments = {QStringLiteral("一"), QStringLiteral("二")};

    TBoringManagementRecord copy(source);
    EXPECT_EQ(copy.BoringName, source.BoringName);
    EXPECT_EQ(copy.Angle.Value, 9000);
    EXPECT_EQ(copy.Angle.Digits, 2);
    EXPECT_EQ(copy.LocalCoordinates, source.LocalCoordinates);
    EXPECT_EQ(copy.BoringComments, source.BoringComments);
    // Clearing the copy's lists must leave the source with its three coordinates and two comments.
    copy.LocalCoordinates.clear();
    copy.BoringComments.clear();
    // Writing one character of the copy's name detaches it from the shared Qt string data, so the
    // source keeps No.1.
    copy.BoringName[0] = u'X';
    EXPECT_EQ(source.LocalCoordinates.size(), 3u);
    EXPECT_EQ(source.BoringComments.size(), 2u);
    EXPECT_EQ(source.BoringName, "No.1");
}

TEST(TBoringManagementData, DefaultsAndOwnedTables)
{
    TBoringManagementData index;
    EXPECT_EQ(index.AgencyCode, -1);
    EXPECT_EQ(index.VersionCode, 0);
    EXPECT_FALSE(index.BoringCountByUser);
    EXPECT_EQ(index.BoringCount, 0);
    EXPECT_TRUE(index.IsPublic);
    EXPECT_EQ(index.GeodeticSystem, -1);
    EXPECT_TRUE(index.OrdererTecrisCode.IsNull());
    EXPECT_TRUE(index.ReferenceElevation.IsNull());
    EXPECT_EQ(index.ReferenceElevation.Kind, 0x1202);
    EXPECT_TRUE(index.Borings.empty() && index.LocalCoordinateDefinitions.empty() && index.Comments.empty()
                && index.HardnessTable.empty() && index.CoreShapeTable.empty() && index.CrackTable.empty()
                && index.WeatheringTable.empty() && index.AlterationTable.empty()
                && index.FractureDegreeTables.empty() && index.RockMassClassTables.empty());

    // Records appended while the vector grows keep their content.
    for (int i = 0; i < 100; ++i) {
        // A hundred appends make the vector reallocate several times, which moves or copies every
        // stored record together with its comment list.
        TBoringManagementRecord record;
        record.SerialNumber = i;
        record.BoringComments.push_back(QString::number(i));
        index.Borings.push_back(record);
    }
    // Record 37 must still hold serial number 37 and the comment "37".
    EXPECT_EQ(index.Borings[37].SerialNumber, 37);
    EXPECT_EQ(index.Borings[37].BoringComments.front(), "37");
}

TEST(JudgementTables, DefaultsAndCopies)
{
    const TBoringLogTable row;
    EXPECT_EQ(row.Code, NullInt);
    EXPECT_TRUE(row.Symbol.isEmpty() && row.Division.isEmpty() && row.Description.isEmpty());

    TBoringLogItemTable table;
    table.ItemNames = {QStringLiteral("コア形状"), QStringLiteral("割れ目")};
    TBoringLogItemTableRow itemRow;
    EXPECT_EQ(itemRow.Code, NullInt);
    itemRow.Code = 1;
    itemRow.Symbol = QStringLiteral("A");
    // A row may hold more descriptions than the table has item names, and the copy keeps all
    // three.
    itemRow.Descriptions = {QStringLiteral("棒状"), QStringLiteral("密着"), QStringLiteral("余分")};
    table.Rows.push_back(itemRow);

    // Emptying the copy's row descriptions and item names must leave the original's two names,
    // three descriptions and symbol intact.
    TBoringLogItemTable copy(table);
    copy.Rows.front().Descriptions.clear();
    copy.ItemNames.clear();
    EXPECT_EQ(table.ItemNames.size(), 2);
    EXPECT_EQ(table.Rows.front().Descriptions.size(), 3);
    EXPECT_EQ(table.Rows.front().Symbol, "A");
}
