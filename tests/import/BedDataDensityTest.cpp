/*
 * Checks how ReadDensityConsistency reads 相対密度稠度 elements. It covers the depth, the relative
 * density and consistency codes and states, the versions in which those four children draw
 * warnings, and how an element without a depth is dropped while the others are still read. Each
 * case loads one element, reads it, and compares the single record and the warnings.
 */
#include "BedDataHarness.h"

namespace {

using BedDataDensityTest = BedDataHarness;

// Flattens the depth, codes and states of a record into one value, so each case can state its
// expected record in a single brace list; the defaulted == compares every member.
struct DensityRecord {
    std::int32_t depth;
    std::int32_t densityCode;
    QString densityState;
    std::int32_t consistencyCode;
    QString consistencyState;
    bool operator==(const DensityRecord&) const = default;
};

TEST_F(BedDataDensityTest, CodesAndStatesRequiredUpTo200InTableOrder)
{
    // The depth 0.10 is expected as 10000, and 2 and 3 as 200000 and 300000, so depths are held in
    // units of 1/100000.
    const QString bare = "<相対密度稠度><相対密度稠度_下端深度>0.10</相対密度稠度_下端深度></相対密度稠度>";
    const QString densityOnly = "<相対密度稠度><相対密度_状態>緩い</相対密度_状態><相対密度稠度_下端深度>2</相対密度稠度_下端深度>"
                                "<相対密度_コード>2</相対密度_コード></相対密度稠度>";
    const QString full = "<相対密度稠度><相対密度稠度_下端深度>3</相対密度稠度_下端深度><相対密度_コード></相対密度_コード>"
                         "<相対密度_状態></相対密度_状態><相対稠度_コード>4</相対稠度_コード><相対稠度_状態>硬い</相対稠度_状態>"
                         "</相対密度稠度>";
    // The element's own prefix is not the children's.
    const QString ownPrefix = "<相対密度稠度><相対密度稠度_下端深度>4</相対密度稠度_下端深度>"
                              "<相対密度稠度_コード>1</相対密度稠度_コード><相対密度稠度_状態>x</相対密度稠度_状態></相対密度稠度>";
    // Up to version 200 (110 included), each of the four children that is absent is warned about.
    // From 201 on, an absent child draws no warning.
    const QStringList allFour = {"相対密度_コードは必須です", "相対密度_状態は必須です", "相対稠度_コードは必須です",
                                 "相対稠度_状態は必須です"};
    struct Case {
        std::int32_t version;
        QString family;
        DensityRecord record;
        QStringList warnings;
    };
    // The full case writes the density children empty: they leave the code null and the state
    // empty, yet draw no warning at 200. In ownPrefix the children carry the element's own prefix,
    // so none of them counts as a code or state.
    const Case cases[] = {
        {200, bare, {10000, NullInt, "", NullInt, ""}, allFour},
        {110, bare, {10000, NullInt, "", NullInt, ""}, allFour},
        {201, bare, {10000, NullInt, "", NullInt, ""}, {}},
        {400, bare, {10000, NullInt, "", NullInt, ""}, {}},
        {300, densityOnly, {200000, 2, "緩い", NullInt, ""}, {}},
        {200, densityOnly, {200000, 2, "緩い", NullInt, ""}, {"相対稠度_コードは必須です", "相対稠度_状態は必須です"}},
        {200, full, {300000, NullInt, "", 4, "硬い"}, {}},
        {210, ownPrefix, {400000, NullInt, "", NullInt, ""}, {}},
    };
    for (const Case& c : cases) {
        // Each case clears the earlier warnings first, so the comparison below sees only this
        // read.
        ClearErrorsAndWarnings();
        EXPECT_TRUE(reader.ReadDensityConsistency(Load(c.family, c.version))) << c.version;
        // Exactly one record is expected, the one from this case's single element, not records
        // left by earlier cases.
        ASSERT_EQ(records.DensityConsistencies.size(), 1u) << c.version;
        const TDensityConsistency& r = records.DensityConsistencies[0];
        EXPECT_EQ((DensityRecord{r.Depth.Value, r.RelativeDensityCode.Value, r.RelativeDensityState,
                                 r.ConsistencyCode.Value, r.ConsistencyState}),
                  c.record)
            << c.version << " " << c.family.toStdString();
        EXPECT_EQ(Warnings(), c.warnings) << c.version;
    }
}

TEST_F(BedDataDensityTest, ElementWithoutDepthIsDroppedAlone)
{
    // The middle element has no depth.
    const QString family = FamilyElement("相対密度稠度", {{"下端深度", "1"}}) +
                           FamilyElement("相対密度稠度", {}) + FamilyElement("相対密度稠度", {{"下端深度", "3"}});
    TBoringXmlCursor& data = Load("<相対密度/>" + family, 300);
    // Dropping the middle element makes the read return false, but the third element is still read
    // as the second record, with 3 giving 300000. The single warning names the missing depth, and
    // the cursor is expected to end with Restart set.
    EXPECT_FALSE(reader.ReadDensityConsistency(data));
    ASSERT_EQ(records.DensityConsistencies.size(), 2u);
    EXPECT_EQ(records.DensityConsistencies[1].Depth.Value, 300000);
    EXPECT_EQ(Warnings(), QStringList{"相対密度稠度_下端深度は必須です"});
    EXPECT_TRUE(data.Restart);
}

} // namespace
