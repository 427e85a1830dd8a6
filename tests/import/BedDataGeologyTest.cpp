/*
 * Checks how ReadGeologicalAge and ReadStratumNames turn "地質時代" and stratum elements into records
 * across format versions. The tests cover which code and name children each version reads and how
 * a code becomes the formation and metamorphic age fields. They also check which children raise
 * warnings, and that an element missing a required depth is dropped while the rest are still read.
 * Each case reloads through the harness, which replaces the records, and clears the warnings so
 * only its own are compared.
 */
#include "BedDataHarness.h"

namespace {

using BedDataGeologyTest = BedDataHarness;

// One "地質時代" from 1 m to 2 m with the further children given.
QString Age(std::initializer_list<std::pair<QString, QString>> children)
{
    // Every age built here spans 1 to 2, which the checks below expect stored as 100000 and
    // 200000.
    QString text = Element("地質時代_上端深度", "1") + Element("地質時代_下端深度", "2");
    for (const auto& [item, value] : children)
        text += Element("地質時代_" + item, value);
    return Element("地質時代", text);
}

TEST_F(BedDataGeologyTest, AgesOfEveryVersion)
{
    // Only version 3.00 reads these limits, giving 121000000, 122000000 and 130000000; the
    // non-numeric metamorphic lower limit leaves NullInt.
    const QString limits = "<地質時代_形成年代上限>121000000</地質時代_形成年代上限>"
                           "<地質時代_形成年代下限>122000000</地質時代_形成年代下限>"
                           "<地質時代_変成年代上限>130000000</地質時代_変成年代上限>"
                           "<地質時代_変成年代下限>x</地質時代_変成年代下限>";
    const auto withLimits = [&limits](const QString& age) {
        // Splices the limits in just before the closing tag, so they follow the other children of
        // the single age element.
        return QString(age).replace("</地質時代>", limits + "</地質時代>");
    };
    struct Case {
        const char* name;
        std::int32_t version;
        QString family;
        std::int32_t code;
        QString ageName;
        std::int32_t formationUpper;
        std::int32_t formationLower;
        std::int32_t metamorphicUpper;
        QStringList warnings;
    };
    // Before 3.00 the formation limits come from the code, not from limit children: in 1.10 code 1
    // gives 111010000, and in 2.00 code 11101 gives 111010010. Codes not mapped (999, 11222,
    // 99999) give 0, and a non-integer code leaves code and limits NullInt. From 3.00 a code child
    // draws the undefined warning and the code is stored as 0.
    const Case cases[] = {
        {"1.10 class 1", 110, Age({{"コード", "1"}, {"時代名", "完新世"}}), 1, "完新世", 111010000, 111010000, NullInt, {}},
        {"1.10 class 2", 110, Age({{"コード", "2"}}), 2, "", 111020000, 111020000, NullInt, {}},
        {"1.10 class 999", 110, Age({{"コード", "999"}}), 999, "", 0, 0, NullInt, {}},
        {"1.10 class 5, limits not read", 110, withLimits(Age({{"コード", "5"}})), 5, "", 0, 0, NullInt, {}},
        {"2.00 code the age table carries", 200, Age({{"コード", "11101"}, {"時代名", "n"}}), 11101, "n", 111010010,
         111010010, NullInt, {}},
        {"2.01 code it does not carry", 201, Age({{"コード", "11222"}}), 11222, "", 0, 0, NullInt, {}},
        {"2.10 code 99999, limits not read", 210, withLimits(Age({{"コード", "99999"}})), 99999, "", 0, 0, NullInt, {}},
        {"2.10 reads no new-style name", 210, Age({{"コード", "11100"}, {"地質時代名", "n"}}), 11100, "", 111010000,
         111010000, NullInt, {}},
        {"no code before 3.00", 200, Age({{"時代名", "n"}}), 0, "n", 0, 0, NullInt, {}},
        {"a code that is no integer", 110, Age({{"コード", "1.0"}}), NullInt, "", NullInt, NullInt, NullInt, {}},
        {"1.00 requires the name", 100, Age({{"コード", "11101"}}), 11101, "", 111010010, 111010010, NullInt,
         {"地質時代_時代名は必須です"}},
        {"3.00 reads the limits and reports a code", 300,
         withLimits(Age({{"コード", "11101"}, {"地質時代名", "中新世"}})), 0, "中新世", 121000000, 122000000, 130000000,
         {"このバージョンにおいて地質時代_コードは定義されていません"}},
        {"4.00 requires the name", 400, Age({{"時代名", "n"}}), 0, "", NullInt, NullInt, NullInt,
         {"地質時代_地質時代名は必須です"}},
        {"both warnings in the order of the children", 400, Age({{"コード", "1"}}), 0, "", NullInt, NullInt, NullInt,
         {"このバージョンにおいて地質時代_コードは定義されていません", "地質時代_地質時代名は必須です"}},
    };
    for (const Case& c : cases) {
        ClearErrorsAndWarnings();
        // True is expected even where warnings are raised, because none of these cases drops the
        // element.
        EXPECT_TRUE(reader.ReadGeologicalAge(Load(c.family, c.version))) << c.name;
        ASSERT_EQ(records.GeologicalAges.size(), 1u) << c.name;
        const TGeologicalAge& age = records.GeologicalAges[0];
        // Depths are held scaled by 100000, so 1 becomes 100000.
        EXPECT_EQ(age.TopDepth.Value, 100000) << c.name;
        EXPECT_EQ(age.Depth.Value, 200000) << c.name;
        EXPECT_EQ(age.AgeCode, c.code) << c.name;
        EXPECT_EQ(age.AgeName, c.ageName) << c.name;
        EXPECT_EQ(age.FormationAgeUpper, c.formationUpper) << c.name;
        EXPECT_EQ(age.FormationAgeLower, c.formationLower) << c.name;
        EXPECT_EQ(age.MetamorphicAgeUpper, c.metamorphicUpper) << c.name;
        EXPECT_EQ(age.MetamorphicAgeLower, NullInt) << c.name;
        EXPECT_EQ(Warnings(), c.warnings) << c.name;
    }
}

TEST_F(BedDataGeologyTest, AgeWithoutItsBottomIsDroppedAndTheOthersRead)
{
    QString family;
    for (int i = 1; i <= 5; ++i) {
        const QString top = Element("地質時代_上端深度", QString::number(i));
        // Only the third age, spanning 3 to 4, lacks its bottom depth.
        const QString bottom = i == 3 ? QString() : Element("地質時代_下端深度", QString::number(i + 1));
        family += Element("地質時代", top + bottom + Element("地質時代_地質時代名", "n"));
    }
    // False signals the dropped element, yet the other four are kept, so index 2 is the age
    // starting at 4 (400000).
    EXPECT_FALSE(reader.ReadGeologicalAge(Load(family, 400)));
    ASSERT_EQ(records.GeologicalAges.size(), 4u);
    EXPECT_EQ(records.GeologicalAges[2].TopDepth.Value, 400000);
    EXPECT_EQ(Warnings(), QStringList{"地質時代_下端深度は必須です"});
}

TEST_F(BedDataGeologyTest, StratumNamesByVersion)
{
    // An empty nameItem leaves the name child out, which is how the required-name warnings are
    // provoked.
    const auto stratum = [](const QString& family, const QString& nameItem, const QString& name) {
        QString text = Element(family + "_上端深度", "0.5") + Element(family + "_下端深度", "3");
        if (!nameItem.isEmpty())
            text += Element(family + "_" + nameItem, name);
        return Element(family, text);
    };
    struct Case {
        std::int32_t version;
        QString family;
        QStringList names;
        QStringList warnings;
    };
    const QString newName = "地層岩体区分_地層岩体名は必須です";
    // Up to 1.10 only 地層区分 is read, and from 2.00 only 地層岩体区分, with the other family's element
    // ignored. A name child under the other version's item counts as missing. The name is required
    // through 2.01, and from 2.10 it may be absent without warning.
    const Case cases[] = {
        {110, stratum("地層区分", "地層名", "沖積層") + stratum("地層岩体区分", "地層岩体名", "x"), {"沖積層"}, {}},
        {200, stratum("地層岩体区分", "地層岩体名", "洪積層") + stratum("地層区分", "地層名", "x"), {"洪積層"}, {}},
        {110, stratum("地層区分", "", ""), {""}, {"地層区分_地層名は必須です"}},
        {110, stratum("地層区分", "地層岩体名", "x"), {""}, {"地層区分_地層名は必須です"}},
        {200, stratum("地層岩体区分", "", ""), {""}, {newName}},
        {201, stratum("地層岩体区分", "地層名", "x"), {""}, {newName}},
        {210, stratum("地層岩体区分", "", ""), {""}, {}},
        {300, stratum("地層岩体区分", "", ""), {""}, {}},
        {400, stratum("地層岩体区分", "", "") + stratum("地層岩体区分", "地層岩体名", "b"), {"", "b"}, {}},
    };
    for (const Case& c : cases) {
        ClearErrorsAndWarnings();
        // A missing name keeps the record with empty text, so the reader still returns true.
        EXPECT_TRUE(reader.ReadStratumNames(Load(c.family, c.version))) << c.version;
        QStringList names;
        for (const TRangeDepthTextObject& read : records.StratumNames) {
            names << read.Text;
            EXPECT_EQ(read.TopDepth.Value, 50000) << c.version;
            EXPECT_EQ(read.Depth.Value, 300000) << c.version;
        }
        EXPECT_EQ(names, c.names) << c.version;
        EXPECT_EQ(Warnings(), c.warnings) << c.version;
    }
}

TEST_F(BedDataGeologyTest, StratumWithoutItsTopIsDroppedAndTheOthersRead)
{
    const QString withoutTop = FamilyElement("地層岩体区分", {{"下端深度", "2"}, {"地層岩体名", "a"}});
    const QString complete = FamilyElement("地層岩体区分", {{"上端深度", "2"}, {"下端深度", "4"}, {"地層岩体名", "b"}});
    // The element without a top depth is dropped and reported, the complete one after it is still
    // read, and the reader returns false.
    EXPECT_FALSE(reader.ReadStratumNames(Load(withoutTop + complete, 300)));
    ASSERT_EQ(records.StratumNames.size(), 1u);
    EXPECT_EQ(records.StratumNames[0].Text, "b");
    EXPECT_EQ(Warnings(), QStringList{"地層岩体区分_上端深度は必須です"});
}

} // namespace
