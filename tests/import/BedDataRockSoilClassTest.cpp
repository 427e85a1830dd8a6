/*
 * Tests the stratum reader ReadRockSoilClass against FakeRockDictionary through StrataHarness,
 * whose ExpectStrata and Summarize compare read strata with StratumSummary values. Strata builds
 * the elements of the version 300 family or of the family that all other versions use. The cases
 * check how stated rock codes are compared with the codes a stratum's name gives, and how groups
 * without a code and strata without a depth or name are dropped. They also check when an unnamed
 * stratum is skipped and how the first rock class is recoded from words in the name.
 */
#include "StrataHarness.h"

namespace {

using BedDataRockSoilClassTest = StrataHarness;

// Shorthands for two codes of the fake dictionary, used in the expected slots of the owner-tag and
// recoding cases.
constexpr int Banded = FakeRockDictionary::Banded;
constexpr int Schist = FakeRockDictionary::Schist;

// A stated rock code checked against the name: its tag says whether the name gives it, and the
// three slots that neither sets are matched too.
Slots ComparedRock(int code, int tag)
{
    return {Slot{code, tag}, Slot{NullInt, 0}, Slot{NullInt, 0}, Slot{NullInt, 0}};
}

// Builds the elements of one version's family.
class Strata {
public:
    // Version 300 gets its own family and item names, and every other version gets the
    // 工学的地質区分名現場土質名 set. There the name item equals the family, so the name child is
    // 工学的地質区分名現場土質名_工学的地質区分名現場土質名, as the required warning below shows.
    explicit Strata(std::int32_t version)
        : family(version == 300 ? "岩石土区分" : "工学的地質区分名現場土質名"),
          nameItem(version == 300 ? "岩石土名" : "工学的地質区分名現場土質名"),
          symbolItem(version == 300 ? "岩石土記号" : "工学的地質区分名現場土質名記号")
    {
    }

    // One rock code from its parts in the order lithofacies, rock, metamorphic lithofacies,
    // metamorphic rock; a part given as "-" is left out. A part may carry attributes after its
    // text, separated by "|": "300000010|OWNER=\"EXT\"".
    QString Code(const QStringList& parts) const
    {
        // Each part is matched to the item at its index, so at most four parts may be given.
        static const QStringList items = {"岩相", "岩石", "変成岩岩相", "変成岩岩石"};
        QString text;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            // Only "-" omits a part. An empty string still writes an empty element, which is how
            // Rock gives the other three parts.
            if (parts[i] == "-")
                continue;
            const QString name = Child(items[i]);
            const QStringList valueAndAttributes = parts[i].split('|');
            // For "300000010|OWNER=\"EXT\"" the split gives the text 300000010 and the attribute
            // string OWNER="EXT" with a leading blank, so version 300 writes <岩石土区分_岩相
            // OWNER="EXT">300000010</岩石土区分_岩相>.
            const QString attributes = valueAndAttributes.size() > 1 ? " " + valueAndAttributes[1] : QString();
            text += QStringLiteral("<%1%2>%3</%1>").arg(name, attributes, valueAndAttributes[0]);
        }
        return Element(Child("岩石土コード"), text);
    }

    // A rock group with its group code ("-" leaves it out) and rock codes.
    QString Group(const QString& groupCode, const QStringList& codes) const
    {
        // Leaving the group code out produces the group that the reader drops with the 岩石群コード
        // required warning.
        QString text = groupCode == "-" ? QString() : Element(Child("岩石群コード"), groupCode);
        for (const QString& code : codes)
            text += code;
        return Element(Child("岩石群"), text);
    }

    // A stratum; a depth, name or symbol of "-" is left out.
    QString Stratum(const QString& depth, const QString& name, const QString& symbol,
                    const QStringList& groups = {}) const
    {
        QString text;
        if (depth != "-")
            text += Element(Child("下端深度"), depth);
        if (name != "-")
            text += Element(Child(nameItem), name);
        if (symbol != "-")
            text += Element(Child(symbolItem), symbol);
        for (const QString& group : groups)
            text += group;
        return Element(family, text);
    }

    QString Rock(int code) const { return Code({"", QString::number(code), "", ""}); }

    QString Child(const QString& item) const { return family + "_" + item; }

private:
    QString family;
    QString nameItem;
    QString symbolItem;
};

// Builders shared by all tests. V300 is also loaded at 400 and V400 at 300, to show that a family
// under the other version's name is not read.
const Strata V300(300);
const Strata V400(400);

// Each case gives a version, the elements, the expected return value, the expected strata and the
// expected warnings. A stated code that the name does not give gets tag 1, and a group code that
// is no integer becomes NullInt without a warning. A group without its code is dropped while its
// stratum stays, and the reader returns false. When no stratum of the version's family is found,
// the reader returns true with one absence warning.
TEST_F(BedDataRockSoilClassTest, StrataReadAndCheckedByTheirNames)
{
    const QString sandstoneGroup = V300.Group("1", {V300.Rock(Sandstone)});
    const StrataCase cases[] = {
        {"4.00 group code 2 with one rock code: single, confirmed", 400,
         V400.Stratum("1.5", "砂岩", "ss", {V400.Group("2", {V400.Rock(Sandstone)})}), true,
         {{1.5, "砂岩", "ss", {{1, {ComparedRock(Sandstone, 0)}}}}}, {}},
        {"3.00 group code 2 with two rock codes: alternating beds in document order", 300,
         V300.Stratum("2", "砂岩泥岩互層", "-",
                      {V300.Group("2", {V300.Rock(Sandstone), V300.Code({"-", QString::number(Mudstone)})})}),
         true,
         {{2, "砂岩泥岩互層", "", {{2, {ComparedRock(Sandstone, 0), ComparedRock(Mudstone, 0)}}}}}, {}},
        {"a code that differs from the name is questioned", 300,
         V300.Stratum("1", "泥岩", "-", {sandstoneGroup}), true,
         {{1, "泥岩", "", {{1, {ComparedRock(Sandstone, 1)}}}}}, {}},
        {"no group: the name supplies the classification", 400, V400.Stratum("1", "砂岩", "-"), true,
         {{1, "砂岩", "", {{1, {RockOnly(Sandstone, 0)}}}}}, {}},
        {"full-width brackets rewritten; the note fills no taken slot", 300, V300.Stratum("1", "砂岩（泥岩）", "-"),
         true, {{1, "砂岩(泥岩)", "", {{1, {RockOnly(Sandstone, 0)}}}}}, {}},
        {"two groups: the second as read, with its owner tags", 300,
         V300.Stratum("1", "砂岩", "-",
                      {sandstoneGroup,
                       V300.Group("3", {V300.Code({"300000010|OWNER=\"EXT\"", QString::number(Mudstone), "",
                                                   "400000020|OWNER=\"USER\""})})}),
         true,
         {{1, "砂岩", "",
           {{1, {ComparedRock(Sandstone, 0)}},
            {1, {{Slot{Mudstone, 1}, Slot{Banded, 0}, Slot{Schist, 1}, Unset}}}}}},
         {}},
        {"a group code that is no integer stays; the kinds differ, set codes questioned", 300,
         V300.Stratum("1", "砂岩", "-", {V300.Group("x", {V300.Rock(Sandstone), V300.Rock(Mudstone)})}), true,
         {{1, "砂岩", "", {{NullInt, {RockOnly(Sandstone, 1), RockOnly(Mudstone, 1)}}}}},
         {}},
        {"a group without its code dropped, the stratum keeps the others", 300,
         V300.Stratum("1", "砂岩", "-", {V300.Group("-", {V300.Rock(Mudstone)}), sandstoneGroup}), false,
         {{1, "砂岩", "", {{1, {ComparedRock(Sandstone, 0)}}}}},
         {"岩石土区分_岩石群コードは必須です"}},
        {"an empty first group: no re-code, no message; the name's list replaces all", 400,
         V400.Stratum("1", "緑色片岩", "-",
                      {V400.Group("1", {}), V400.Group("1", {V400.Code({"", "", "", "312070000"})})}),
         true, {{1, "緑色片岩", "", {{1, {{Unset, Unset, Slot{Schist, 0}, Unset}}}}}}, {}},
        {"missing depth or name: dropped with the warning, the next one read", 400,
         V400.Stratum("-", "砂岩", "-") + V400.Stratum("1", "-", "-") + V400.Stratum("2", "泥岩", "ms"), false,
         {{2, "泥岩", "ms", {{1, {RockOnly(Mudstone, 0)}}}}},
         {"工学的地質区分名現場土質名_下端深度は必須です",
          "工学的地質区分名現場土質名_工学的地質区分名現場土質名は必須です"}},
        {"3.00 none", 300, V400.Stratum("1", "砂岩", "-"), true, {}, {"岩石土区分がありません"}},
        {"4.00 none", 400, V300.Stratum("1", "砂岩", "-"), true, {}, {"工学的地質区分名現場土質名がありません"}},
    };
    ExpectStrata(cases);
}

// The parser trims element texts, so a name with outer blanks comes only from a tree built
// otherwise; the reader keeps such a name as it is unless a bracket is mapped.
TEST_F(BedDataRockSoilClassTest, BlanksOfANameStayUnlessABracketIsMapped)
{
    const QString sandstoneGroup = V300.Group("1", {V300.Rock(Sandstone)});
    const struct {
        QString name;
        StratumSummary stratum;
    } cases[] = {
        {" 砂岩 ", {1, " 砂岩 ", "", {{1, {ComparedRock(Sandstone, 0)}}}}},
        // Not empty, so not skipped; the name gives no rock, so the stated one is questioned.
        {"  ", {1, "  ", "", {{1, {ComparedRock(Sandstone, 1)}}}}},
        {" 砂岩（泥岩） ", {1, "砂岩(泥岩)", "", {{1, {ComparedRock(Sandstone, 0)}}}}},
    };
    for (const auto& c : cases) {
        ClearErrorsAndWarnings();
        TBoringXmlCursor& data =
            Load(V300.Stratum("1", "砂岩", "-", {sandstoneGroup}) + V300.Stratum("1", "x", "-", {sandstoneGroup}), 300);
        // The second stratum's name is replaced in the parsed tree after loading, so the blanks
        // reach the reader. The first stratum sits at the same depth, so an empty name here would
        // be skipped.
        data.Parent->Children.at(1)->FindFirstChild(V300.Child("岩石土名"))->Text = c.name;
        EXPECT_TRUE(reader.ReadRockSoilClass(data));
        ASSERT_EQ(records.RockSoils.size(), 2u);
        EXPECT_EQ(Summarize(records.RockSoils)[1], c.stratum) << c.name.toStdString();
    }
}

// An unnamed stratum is skipped only when a stratum before it has the same depth, compared as a
// number, so 1 and 1.0 match. A different depth, a non-empty name, or being first keeps it, and
// the reader returns true in each case.
TEST_F(BedDataRockSoilClassTest, UnnamedStratumAtTheDepthBeforeIsSkipped)
{
    const QString mudstoneGroup = V300.Group("1", {V300.Rock(Mudstone)});
    const struct {
        const char* what;
        QString families;
        QStringList names;
    } cases[] = {
        {"same depth: skipped", V300.Stratum("1", "砂岩", "-") + V300.Stratum("1.0", "", "-", {mudstoneGroup}),
         {"砂岩"}},
        {"other depth: kept", V300.Stratum("1", "砂岩", "-") + V300.Stratum("2", "", "-", {mudstoneGroup}),
         {"砂岩", ""}},
        {"a name at the same depth: kept", V300.Stratum("1", "砂岩", "-") + V300.Stratum("1", "泥岩", "-"),
         {"砂岩", "泥岩"}},
        {"first: kept", V300.Stratum("1", "", "-"), {""}},
    };
    for (const auto& c : cases) {
        ClearErrorsAndWarnings();
        EXPECT_TRUE(ReadStrata(300, c.families)) << c.what;
        QStringList names;
        for (const TRockSoil& stratum : records.RockSoils)
            names << stratum.Name;
        EXPECT_EQ(names, c.names) << c.what;
    }
}

// Each row gives a name, the codes of the first rock class and the codes expected after reading.
// The metamorphic rock code changes only when the name contains the row's word and the stated code
// is the one that word is paired with. For example, 緑色片岩 with 312070000 becomes 312050000, while
// 緑色片岩 with 312050000 stays. The rock code 999010005 becomes 999020005 when the name contains シーム;
// 999010004, and names without シーム, stay.
TEST_F(BedDataRockSoilClassTest, FirstRockClassRecodedByTheName)
{
    const struct {
        QString name;
        int metamorphicRock;
        int rock;
        int recodedMetamorphicRock;
        int recodedRock;
    } cases[] = {
        {"石英片岩", 312050000, NullInt, 312150000, NullInt},
        {"黒色片岩", 312060000, NullInt, 312160000, NullInt},
        {"緑色片岩", 312070000, NullInt, 312050000, NullInt},
        {"角閃岩", 312080000, NullInt, 312060000, NullInt},
        {"エクロジャイト", 312090000, NullInt, 312070000, NullInt},
        {"グラニュライト", 312100000, NullInt, 312080000, NullInt},
        {"石灰珪質岩", 312110000, NullInt, 312090000, NullInt},
        {"大理石", 312120000, NullInt, 312110000, NullInt},
        {"珪岩", 312130000, NullInt, 312120000, NullInt},
        {"蛇紋岩", 312140000, NullInt, 312130000, NullInt},
        {"スカルン", 312150000, NullInt, 312140000, NullInt},
        // The word anywhere in the name; a code is looked up once.
        {"風化した石英片岩優勢", 312050000, NullInt, 312150000, NullInt},
        // The row's word is missing: untouched.
        {"緑色片岩", 312050000, NullInt, 312050000, NullInt},
        {"砂岩", 312150000, NullInt, 312150000, NullInt},
        // The seam code, independent of the table.
        {"炭質シーム", 312130000, 999010005, 312130000, 999020005},
        {"珪岩シーム", 312130000, 999010005, 312120000, 999020005},
        {"砂岩", NullInt, 999010005, NullInt, 999010005},
        {"シーム", NullInt, 999010004, NullInt, 999010004},
    };
    for (const auto& c : cases) {
        ClearErrorsAndWarnings();
        // A NullInt part becomes an empty element rather than being left out.
        const auto code = [](int value) { return value == NullInt ? QString() : QString::number(value); };
        const QString first = V400.Code({"", code(c.rock), "", code(c.metamorphicRock)});
        // Only the first rock class of the first group is looked at.
        const QString second = V400.Code({"", "999010005", "", "312070000"});
        // The tested class is followed by a copy of the untouched one in the first group, and the
        // second group holds that copy alone; both copies are checked below to show that they keep
        // their codes.
        const QString families =
            V400.Stratum("1", c.name, "-", {V400.Group("2", {first, second}), V400.Group("1", {second})});
        EXPECT_TRUE(ReadStrata(400, families)) << c.name.toStdString();
        ASSERT_EQ(records.RockSoils.size(), 1u);
        const TRockSoil& stratum = records.RockSoils[0];
        ASSERT_EQ(stratum.RockClassLists.size(), 2u);
        const TRockClassList& recoded = stratum.RockClassLists[0];
        ASSERT_EQ(recoded.GetCount(), 2);
        EXPECT_EQ(recoded.Classes[0].MetamorphicRock.Value, c.recodedMetamorphicRock) << c.name.toStdString();
        EXPECT_EQ(recoded.Classes[0].Rock.Value, c.recodedRock) << c.name.toStdString();
        for (const TRockClass& untouched : {recoded.Classes[1], stratum.RockClassLists[1].Classes[0]}) {
            EXPECT_EQ(untouched.MetamorphicRock.Value, 312070000) << c.name.toStdString();
            EXPECT_EQ(untouched.Rock.Value, 999010005) << c.name.toStdString();
        }
    }
}

} // namespace
