/*
 * Tests the generic walk ReadFamily on a made-up family P, and then the value getters, FilterCode,
 * MatchWholeText and MergeByDepth. A table of child specs drives the walk. The key child decides
 * whether an element is kept, other children are read in whatever order they appear, and
 * per-version predicates choose which absences warn and which children count as undefined.
 * FamilyRules adds a per-record hook and a family-level undefined warning. The indexed
 * MergeByDepth is checked against a plain walking join over seeded random lists.
 */
#include "BedDataHarness.h"

#include <random>

namespace {

// A record with one member per kind of row.
struct Probe {
    TDepth Depth;
    QString Note;
    // Starts as "unread" so a test can tell whether ReadOld ran, which an empty default could not
    // show.
    QString Old = QStringLiteral("unread");
    QStringList Items;
};

void ReadDepth(const TBoringXmlCursor& c, Probe& p) { p.Depth = DepthValue(c); }
void ReadNote(const TBoringXmlCursor& c, Probe& p) { p.Note = TextValue(c); }
void ReadOld(const TBoringXmlCursor& c, Probe& p) { p.Old = TextValue(c); }
void ReadItem(const TBoringXmlCursor& c, Probe& p) { p.Items << TextValue(c); }

// Family "P": a key depth, a note warned about up to 2.01, a child not defined from 3.00 on
// (then skipped), a repeated item warned about when none is given in 4.00.
const ChildSpec<Probe> ProbeRows[] = {
    {.Name = "P_深度", .Kind = ChildKind::Key, .Read = ReadDepth},
    {.Name = "P_記事", .Kind = ChildKind::Optional, .Read = ReadNote, .WarnWhenAbsent = VersionAtMost<201>},
    {.Name = "P_旧", .Kind = ChildKind::Optional, .Read = ReadOld, .UndefinedIn = VersionFrom<300>,
     .ReadWhenUndefined = false},
    {.Name = "P_項目", .Kind = ChildKind::Repeated, .Read = ReadItem, .WarnWhenAbsent = VersionIs<400>},
};

class BedDataFrameTest : public BedDataHarness {
protected:
    // Appends what it reads to probes, so records pile up across calls until the test clears the
    // vector.
    bool ReadProbes(TBoringXmlCursor& cursor, const FamilyRules<Probe>& rules = {})
    {
        return ReadFamily(cursor, "P", probes, ProbeRows, reader.Context(), rules);
    }

    std::vector<Probe> probes;
};

TEST_F(BedDataFrameTest, RowsReadAndWarnInTableOrderByVersion)
{
    // Children come out of table order and P_項目 appears twice. Both items are kept, in document
    // order.
    const QString full = "<P><P_項目>b</P_項目><P_旧>o</P_旧><P_記事>n</P_記事><P_項目>c</P_項目><P_深度>1.5</P_深度></P>";
    const QString bare = "<P><P_深度>2</P_深度></P>";
    struct Case {
        std::int32_t version;
        QString element;
        QString note;
        QString old;
        QStringList items;
        QStringList warnings;
    };
    // In 3.00 P_旧 is undefined, so its presence warns and, with ReadWhenUndefined false, it is not
    // read. The note warns only up to 2.01 and the items only in 4.00, so the bare element in 2.10
    // is silent.
    const Case cases[] = {
        {201, full, "n", "o", {"b", "c"}, {}},
        {300, full, "n", "unread", {"b", "c"}, {"このバージョンにおいてP_旧は定義されていません"}},
        {201, bare, "", "unread", {}, {"P_記事は必須です"}},
        {210, bare, "", "unread", {}, {}},
        {400, bare, "", "unread", {}, {"P_項目は必須です"}},
    };
    for (const Case& c : cases) {
        ClearErrorsAndWarnings();
        probes.clear();
        EXPECT_TRUE(ReadProbes(Load(c.element, c.version)));
        ASSERT_EQ(probes.size(), 1u) << c.version;
        EXPECT_EQ(probes[0].Note, c.note) << c.version;
        EXPECT_EQ(probes[0].Old, c.old) << c.version;
        EXPECT_EQ(probes[0].Items, c.items) << c.version;
        EXPECT_EQ(Warnings(), c.warnings) << c.version;
    }
    // Only the last case's record is left: depth 2, which is 200000.
    EXPECT_EQ(probes[0].Depth.Value, 200000);
}

TEST_F(BedDataFrameTest, ElementWithoutKeyChildIsDroppedAndTheWalkGoesOn)
{
    QString family;
    for (const char* depth : {"1", "2", "", "4", "5"})
        family += *depth ? QString("<P><P_記事>x</P_記事><P_深度>%1</P_深度></P>").arg(depth) : "<P><P_記事>x</P_記事></P>";
    TBoringXmlCursor& cursor = Load("<Q/>" + family + "<Q/>", 201);

    // The keyless third element is dropped, so the read fails. Still, 4 records remain, with depth
    // 4 at index 2, and the surrounding Q elements are passed over.
    EXPECT_FALSE(ReadProbes(cursor));
    ASSERT_EQ(probes.size(), 4u);
    EXPECT_EQ(probes[2].Depth.Value, 400000);
    EXPECT_EQ(Warnings(), QStringList{"P_深度は必須です"});
    // The walk leaves Restart set. The next test shows that a later reader on the same cursor
    // still finds its whole family.
    EXPECT_TRUE(cursor.Restart);
}

TEST_F(BedDataFrameTest, ReadersOnOneCursorEachSeeTheirWholeFamily)
{
    TBoringXmlCursor& cursor = Load("<P><P_深度>1</P_深度></P><Q><Q_値>a</Q_値></Q><P><P_深度>2</P_深度></P>"
                                    "<Q><Q_値>b</Q_値></Q><P><P_深度>3</P_深度></P>",
                                    300);
    std::vector<TDepthTextObject> others;
    const ChildSpec<TDepthTextObject> otherRows[] = {
        {.Name = "Q_値", .Kind = ChildKind::Key,
         .Read = [](const TBoringXmlCursor& c, TDepthTextObject& r) { r.Text = TextValue(c); }},
    };
    EXPECT_TRUE(ReadProbes(cursor));
    EXPECT_TRUE(ReadFamily(cursor, "Q", others, otherRows, reader.Context()));
    // A second call reads every P element again despite the Q elements between them, and appends
    // them: 3 + 3 = 6 probes.
    EXPECT_TRUE(ReadProbes(cursor));
    ASSERT_EQ(others.size(), 2u);
    EXPECT_EQ(others[1].Text, "b");
    ASSERT_EQ(probes.size(), 6u);
    EXPECT_EQ(probes[5].Depth.Value, 300000);
}

TEST_F(BedDataFrameTest, HooksCompleteEachRecordAndCloseTheFamily)
{
    FamilyRules<Probe> rules;
    // The hook runs for each kept record after its rows. LastName shows the cursor still sits on
    // the last child read.
    rules.Complete = [](const TBoringXmlCursor& element, Probe& p) { p.Note = element.LastName; };
    rules.UndefinedFamily = VersionBelow<210>;

    ReadProbes(Load("<P><P_深度>1</P_深度><P_項目>i</P_項目></P><P/>", 201), rules);
    ASSERT_EQ(probes.size(), 1u);
    EXPECT_EQ(probes[0].Note, "P_項目") << "the hook sees the element's cursor as the rows left it";
    // The note warning comes from the kept element and the depth warning from the empty P. That P
    // is dropped without a note warning of its own. The family warning follows the walk, once.
    EXPECT_EQ(Warnings(), (QStringList{"P_記事は必須です", "P_深度は必須です", "このバージョンにおいてPは定義されていません"}));

    // No family warning appears when nothing was kept, as with the empty P in 2.01, or in 2.10,
    // which is not below 2.10.
    for (const auto& [families, versionNumber] : {std::pair{"<P/>", 201}, {"<P><P_深度>1</P_深度></P>", 210}}) {
        ClearErrorsAndWarnings();
        probes.clear();
        ReadProbes(Load(families, versionNumber), rules);
        EXPECT_FALSE(Warnings().contains("このバージョンにおいてPは定義されていません")) << families;
    }
}

TEST_F(BedDataFrameTest, GettersGiveNotSetForTextsTheValueTypesRefuse)
{
    struct Case {
        QString text;
        std::int32_t depth;
        std::int32_t integer;
    };
    // Depth and meter texts scale by 100000, so 99999 overflows a 32-bit integer and is not set,
    // yet as an integer it is 99999. A leading $ reads an integer as hexadecimal, so $10 gives 16.
    // Exponents, full-width digits, blanks and signs after the point are refused.
    const Case cases[] = {
        {"12.5", 1250000, NullInt},
        {"-0.5", -50000, NullInt},
        {"99999", NullInt, 99999},
        {"$1.5", NullInt, NullInt},
        {"", NullInt, NullInt},
        {" ", NullInt, NullInt},
        {"1e5", NullInt, NullInt},
        {"１２", NullInt, NullInt},
        {"123456789012345678901234567890", NullInt, NullInt},
        {"$10", NullInt, 16},
        {"1.-5", NullInt, NullInt}, // a fraction is digits only
        {"1.+5", NullInt, NullInt},
        {"1. 5", NullInt, NullInt},
    };
    for (const Case& c : cases) {
        TBoringXmlCursor& cursor = Load(Element("V", c.text.toHtmlEscaped()), 400);
        ASSERT_TRUE(cursor.Find("V"));
        EXPECT_EQ(DepthValue(cursor).Value, c.depth) << qPrintable(c.text);
        EXPECT_EQ(MeterValue(cursor).Value, c.depth) << qPrintable(c.text);
        EXPECT_EQ(IntValue(cursor), c.integer) << qPrintable(c.text);
        EXPECT_EQ(TaggedValue(cursor).Tag, c.integer == NullInt ? 99 : 1) << qPrintable(c.text);
        EXPECT_NO_THROW(FixFloatValue(cursor, 8)) << qPrintable(c.text);
        EXPECT_NO_THROW(ExponentialValue(cursor)) << qPrintable(c.text);
    }
    TBoringXmlCursor& cursor = Load(Element("V", "99999999999.5E3"), 400);
    ASSERT_TRUE(cursor.Find("V"));
    // A value this large with its exponent comes out not set rather than throwing.
    EXPECT_TRUE(ExponentialValue(cursor).IsNull());
}

TEST(BedDataRulesTest, FilterCodeKeepsCodesByRangeAndVersion)
{
    // A code is kept when a rule's range holds it and that rule's version predicate, if any,
    // holds. StoredAs replaces the stored value, and codes that no rule accepts become -1.
    const CodeRule rules[] = {
        {.Low = -1, .High = -1},
        {.Low = 100, .High = 400},
        {.Low = 450, .High = 450, .When = VersionFrom<301>},
        {.Low = 500, .High = 500, .When = VersionBelow<202>, .StoredAs = 999},
        {.Low = 501, .High = 510, .When = VersionAtMost<399>},
        {.Low = 999, .High = 999, .When = VersionFrom<202>},
    };
    TBoringVersion version{0};
    struct Case {
        std::int32_t code;
        std::int32_t version;
        std::int32_t stored;
    };
    // 500 in 2.01 is stored as 999, although 999's own rule refuses versions below 2.02, so the
    // replacement is not filtered again.
    const Case cases[] = {
        {-1, 110, -1},  {250, 400, 250},  {450, 300, -1},     {450, 400, 450}, {500, 201, 999},
        {500, 210, -1}, {505, 300, 505},  {505, 400, -1},     {999, 200, -1},  {999, 210, 999},
        {150, 300, 150}, {99, 300, -1},   {NullInt, 300, -1}, {511, 300, -1},
    };
    for (const Case& c : cases) {
        version.Version = c.version;
        EXPECT_EQ(FilterCode(c.code, rules, ReadContext{&version, false}), c.stored) << c.code << " in " << c.version;
    }
}

TEST(BedDataRulesTest, MatchWholeTextComparesTheWholeTextExactly)
{
    const TextCode table[] = {{"無水", 1}, {"清水", 2}, {"泥水", 3}};
    EXPECT_EQ(MatchWholeText("清水", table), 2);
    // A trailing blank, two names joined, the empty text and a half-width spelling all miss,
    // because only the exact whole text matches.
    for (const QString text : {"清水 ", "清水,泥水", "", "ｾｲｽｲ"})
        EXPECT_FALSE(MatchWholeText(text, table).has_value()) << text.toStdString();
}

TEST(BedDataRulesTest, MergeByDepthPairsEntriesOfEqualRawDepth)
{
    const auto entry = [](std::int32_t depth, std::int32_t number) {
        TDepthIntObject e;
        e.Depth = TDepth(depth);
        e.Number = number;
        return e;
    };
    const std::vector<TDepthIntObject> lengths = {entry(300, 1), entry(100, 2), entry(100, 3), entry(NullInt, 4)};
    const std::vector<TDepthIntObject> rqds = {entry(100, 10), entry(200, 20), entry(NullInt, 40), entry(200, 21)};
    // Starts with one record to show that MergeByDepth replaces the target's contents instead of
    // appending to them.
    std::vector<TCoreLengthInfo> merged(1);
    MergeByDepth<TCoreLengthInfo, TDepthIntObject>(
        merged, lengths, rqds, [](TCoreLengthInfo& r, const TDepthIntObject& e) { r.MaxCoreLength = TTaggedInt(e.Number, 1); },
        [](TCoreLengthInfo& r, const TDepthIntObject& e) { r.RQD = TTaggedInt(e.Number, 1); });

    std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> rows;
    for (const TCoreLengthInfo& r : merged)
        rows.emplace_back(r.Depth.Value, r.MaxCoreLength.Value, r.RQD.Value);
    // Traced: rqd 100/10 pairs with the first length at 100, and the second tie gets no RQD.
    // 200/20 opens a record that 200/21 then overwrites. The two not-set depths pair with each
    // other and sort first, and ties keep first-list order.
    const std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> expected = {
        {NullInt, 4, 40}, {100, 2, 10}, {100, 3, NullInt}, {200, NullInt, 21}, {300, 1, NullInt}};
    EXPECT_EQ(rows, expected);
}

// The join as plainly stated, each entry of the second list looking through every record made
// so far: what the indexed join must give, ties and not-set depths included.
std::vector<TCoreLengthInfo> JoinByWalking(const std::vector<TDepthIntObject>& lengths,
                                           const std::vector<TDepthIntObject>& rqds)
{
    std::vector<TCoreLengthInfo> merged;
    for (const TDepthIntObject& e : lengths) {
        merged.emplace_back().Depth = e.Depth;
        merged.back().MaxCoreLength = TTaggedInt(e.Number, 1);
    }
    for (const TDepthIntObject& e : rqds) {
        // Pairs with the first record of equal depth, so a repeated depth in the second list
        // overwrites that record's RQD.
        auto same = std::find_if(merged.begin(), merged.end(), [&e](const TCoreLengthInfo& r) { return r.Depth == e.Depth; });
        if (same == merged.end()) {
            merged.emplace_back().Depth = e.Depth;
            same = merged.end() - 1;
        }
        same->RQD = TTaggedInt(e.Number, 1);
    }
    // A stable sort by the record type's own ordering keeps equal depths in creation order, which
    // the indexed join must reproduce.
    std::stable_sort(merged.begin(), merged.end());
    return merged;
}

TEST(BedDataRulesTest, MergeByDepthGivesWhatTheWalkingJoinGives)
{
    std::mt19937 random(52);
    // Few distinct depths, so that most entries tie; a not-set depth now and then.
    const auto randomList = [&random](std::size_t size) {
        std::vector<TDepthIntObject> list(size);
        for (TDepthIntObject& e : list) {
            const std::uint32_t pick = random() % 12;
            // Pick 0 gives a not-set depth. Picks 1 to 11 give 11 depths 50000 apart, from -150000
            // to 350000; for example, pick 4 gives 0.
            e.Depth = TDepth(pick == 0 ? NullInt : static_cast<std::int32_t>(pick) * 50000 - 200000);
            e.Number = static_cast<std::int32_t>(random() % 1000);
        }
        return list;
    };
    for (int round = 0; round < 500; ++round) {
        // Sizes run from 0 to 29, so an empty list on either side also occurs.
        const std::vector<TDepthIntObject> lengths = randomList(random() % 30);
        const std::vector<TDepthIntObject> rqds = randomList(random() % 30);
        std::vector<TCoreLengthInfo> merged;
        MergeByDepth<TCoreLengthInfo, TDepthIntObject>(
            merged, lengths, rqds, [](TCoreLengthInfo& r, const TDepthIntObject& e) { r.MaxCoreLength = TTaggedInt(e.Number, 1); },
            [](TCoreLengthInfo& r, const TDepthIntObject& e) { r.RQD = TTaggedInt(e.Number, 1); });
        const std::vector<TCoreLengthInfo> expected = JoinByWalking(lengths, rqds);
        ASSERT_EQ(merged.size(), expected.size()) << "round " << round;
        for (std::size_t i = 0; i < merged.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "round " << round << " record " << i);
            EXPECT_EQ(merged[i].Depth.Value, expected[i].Depth.Value);
            EXPECT_EQ(merged[i].MaxCoreLength.Value, expected[i].MaxCoreLength.Value);
            // Tags are compared as well, so fields a join never touched must agree too.
            EXPECT_EQ(merged[i].MaxCoreLength.Tag, expected[i].MaxCoreLength.Tag);
            EXPECT_EQ(merged[i].RQD.Value, expected[i].RQD.Value);
            EXPECT_EQ(merged[i].RQD.Tag, expected[i].RQD.Tag);
        }
    }
}

} // namespace
