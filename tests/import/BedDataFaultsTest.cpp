/*
 * Exercises the reader of the fault-fracture family, whose element name differs between version
 * 1.10 and later versions. A property code is filtered by version and can then be overridden by a
 * whole-text match of the property text. Each version has its own children that warn when absent
 * or when undefined. Elements lacking a depth are dropped while their neighbours are still read.
 */
#include "BedDataHarness.h"

namespace {

using BedDataFaultsTest = BedDataHarness;

// One fault element of its version's name, with both depths and the optional items given.
QString Fault(std::int32_t version, std::optional<QString> code, std::optional<QString> property,
              std::optional<QString> remark = std::nullopt)
{
    // 1.10 names the family 断層区分 and each later version names it 断層破砕帯区分. The reader only looks
    // for its own version's name.
    const QString name = version == 110 ? "断層区分" : "断層破砕帯区分";
    QString children = Element(name + "_上端深度", "1.5") + Element(name + "_下端深度", "2.5");
    const std::pair<const char*, std::optional<QString>> items[] = {
        {"_性状コード", code}, {"_性状", property}, {"_備考", remark}};
    // Items are written only when given. A nullopt leaves the child out entirely, which differs
    // from an empty text.
    for (const auto& [item, text] : items) {
        if (text)
            children += Element(name + item, *text);
    }
    return Element(name, children);
}

TEST_F(BedDataFaultsTest, PropertyCodeThenWholeTextPropertyByVersion)
{
    const std::optional<QString> none;
    const struct {
        std::int32_t version;
        std::optional<QString> code;
        std::optional<QString> property;
        std::int32_t expected;
        QString left;
    } cases[] = {
        {200, "1", none, 1, ""},
        {400, "6", none, 6, ""},
        {300, "7", none, -1, ""},
        {400, "7", none, 7, ""},
        {210, "8", none, -1, ""},
        {201, "9", none, 9, ""},
        {400, "0", none, -1, ""},
        {400, "", none, -1, ""},
        {300, "1", "破砕帯", 7, ""},
        {110, none, "破砕帯", 7, ""},
        {400, "9", "シュードタキライト化", 1, ""},
        {400, none, "マイロナイト化", 2, ""},
        {300, none, "カタクラサイト", 3, ""},
        {110, none, "角礫状", 4, ""},
        {400, none, "砂・礫混じり粘土状", 5, ""},
        {210, none, "砂.礫混じり粘土状", 5, ""},
        {400, none, "砂.礫混り粘土状", 5, ""},
        {400, "6", "砂．礫混り粘土状", 6, "砂．礫混り粘土状"},
        {400, none, "砂･礫混じり粘土状", -1, "砂･礫混じり粘土状"},
        {400, none, "粘土状", 6, ""},
        {400, "2", "断層粘土", 2, "断層粘土"},
        {300, none, "粘土状化", -1, "粘土状化"},
    };
    // A property text that matches the table wins. Its code replaces the read one and Property is
    // left empty: code 1 with 破砕帯 in 3.00 gives 7, although code 7 alone is refused in 3.00. An
    // unmatched text, such as a full-width or half-width dot spelling or 粘土状化, stays in Property,
    // and the code keeps its filtered value.
    for (const auto& c : cases) {
        EXPECT_TRUE(reader.ReadFaultFractureClass(Load(Fault(c.version, c.code, c.property, "r"), c.version)));
        ASSERT_EQ(records.FaultFractureClasses.size(), 1u);
        const TFaultFractureClass& fault = records.FaultFractureClasses[0];
        const std::string what = std::to_string(c.version) + " " + c.code.value_or("none").toStdString() + " "
                                 + c.property.value_or("none").toStdString();
        EXPECT_EQ(fault.PropertyCode, c.expected) << what;
        EXPECT_EQ(fault.Property, c.left) << what;
        EXPECT_EQ(fault.TopDepth.Value, 150000);
        EXPECT_EQ(fault.Depth.Value, 250000);
    }
}

TEST_F(BedDataFaultsTest, WarningsAndChildrenUndefinedIn110)
{
    const QString property = "断層破砕帯区分_性状は必須です";
    const QString remark = "断層破砕帯区分_備考は必須です";
    const struct {
        std::int32_t version;
        QString family;
        std::int32_t code;
        QString remark;
        QStringList warnings;
    } cases[] = {
        {201, Fault(201, std::nullopt, std::nullopt), -1, "", {property, remark}},
        {200, Fault(200, std::nullopt, std::nullopt), -1, "", {}},
        {400, Fault(400, std::nullopt, std::nullopt), -1, "", {}},
        {110, Fault(110, std::nullopt, std::nullopt), -1, "", {"断層区分_性状は必須です"}},
        {110, Fault(110, "2", "角礫状", "r"), 4, "",
         {"このバージョンにおいて断層区分_性状コードは定義されていません",
          "このバージョンにおいて断層区分_備考は定義されていません"}},
        {110, Fault(110, "2", "断層粘土"), -1, "", {"このバージョンにおいて断層区分_性状コードは定義されていません"}},
        {210, Fault(210, "2", "x", "r"), 2, "r", {}},
    };
    // Only 2.01 warns about an absent property and remark; 2.00 and 4.00 stay silent. In 1.10 the
    // code and remark children are undefined, so each present one is warned about and not read.
    // The code then comes only from the text: 角礫状 gives 4, 断層粘土 gives -1.
    for (const auto& c : cases) {
        ClearErrorsAndWarnings();
        EXPECT_TRUE(reader.ReadFaultFractureClass(Load(c.family, c.version))) << c.version;
        ASSERT_EQ(records.FaultFractureClasses.size(), 1u) << c.version;
        EXPECT_EQ(records.FaultFractureClasses[0].PropertyCode, c.code) << c.version;
        EXPECT_EQ(records.FaultFractureClasses[0].Remark, c.remark) << c.version;
        EXPECT_EQ(Warnings(), c.warnings) << c.version;
    }
}

TEST_F(BedDataFaultsTest, OnlyTheVersionsElementIsReadAndIncompleteOnesDropped)
{
    const QString v110 = Fault(110, std::nullopt, "粘土状");
    const QString later = Fault(400, std::nullopt, "粘土状", "r");
    // Elements carrying the other version's name are ignored without warning. The list stays empty
    // and the read still succeeds.
    EXPECT_TRUE(reader.ReadFaultFractureClass(Load(later + later, 110)));
    EXPECT_TRUE(records.FaultFractureClasses.empty());
    EXPECT_TRUE(reader.ReadFaultFractureClass(Load(v110 + v110, 400)));
    EXPECT_TRUE(records.FaultFractureClasses.empty());
    EXPECT_TRUE(Warnings().isEmpty());

    const QString noTop = FamilyElement("断層破砕帯区分", {{"下端深度", "3"}, {"性状", "粘土状"}});
    // The element without its top depth is dropped with one warning and the read returns false.
    // The elements on either side of it are kept.
    EXPECT_FALSE(reader.ReadFaultFractureClass(Load(later + noTop + later, 300)));
    EXPECT_EQ(records.FaultFractureClasses.size(), 2u);
    EXPECT_EQ(Warnings(), QStringList{"断層破砕帯区分_上端深度は必須です"});
}

} // namespace
