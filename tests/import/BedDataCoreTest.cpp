/*
 * Tests the bed-data reader's working lists, the merges that pair two lists into core records, and
 * the core drilling, core length and core mass families. Working-list readers fill a vector of
 * depth and number objects, which the tests flatten to Entry values for comparison. One shared
 * table of pairing cases runs through both merges, and each merged field's value and tag are
 * checked against a default record. Each case clears warnings, loads its XML under a version
 * through the harness, and checks records, warnings and return values. A real log then shows four
 * lists merging into eleven records each.
 */
#include "BedDataHarness.h"
#include "TestSupport.h"
#include "import/BorXmlIo.h"

namespace {

using BedDataCoreTest = BedDataHarness;

// A depth and number as the working lists hold them; depth in 1/100000 m.
struct Entry {
    std::int32_t depth;
    std::int32_t number;
    bool operator==(const Entry&) const = default;
};

// Flattens a list to raw depth and number so that whole vectors compare in one EXPECT_EQ.
std::vector<Entry> Entries(const std::vector<TDepthIntObject>& list)
{
    std::vector<Entry> entries;
    for (const TDepthIntObject& object : list)
        entries.push_back({object.Depth.Value, object.Number});
    return entries;
}

// Lets GoogleTest print an Entry in failure messages.
void PrintTo(const Entry& entry, std::ostream* out)
{
    *out << "(" << entry.depth << ", " << entry.number << ")";
}

using WorkingListReader = bool (TBedDataReader::*)(TBoringXmlCursor&, std::vector<TDepthIntObject>&);

TEST_F(BedDataCoreTest, WorkingListsReadByVersion)
{
    const QString speed = FamilyElement("掘進速度", {{"下端深度", "1.00"}, {"掘進速度", "10"}});
    const QString speedV400 = FamilyElement("削孔速度", {{"削孔速度", "20"}, {"下端深度", "2"}});
    const QString recoveryWithoutRate = FamilyElement("コア採取率", {{"下端深度", "3"}});
    const QString lengthWithoutValue = FamilyElement("最大コア長", {{"下端深度", "4"}});
    const QString rqdWithoutValue = FamilyElement("RQD", {{"下端深度", "5"}});
    struct Case {
        const char* name;
        WorkingListReader read;
        std::int32_t version;
        QString family;
        std::vector<Entry> entries;
        QStringList warnings;
        bool result;
    };
    // At 300 only the old speed name is read and at 400 only the new one, though both are present.
    // Non-integer text such as "" or "1.5", and an unreadable depth, read as NullInt without a
    // warning. A missing required child drops that element, warns and makes the read return false,
    // while the other elements are still read. Recovery, core length and RQD without a value read
    // 0, and they warn at the older version shown (210, 210, 201) but not at the newer one.
    const Case cases[] = {
        {"3.00 speeds by their old name", &TBedDataReader::ReadDrillingSpeed, 300, speed + speedV400,
         {{100000, 10}}, {}, true},
        {"4.00 speeds by their new name", &TBedDataReader::ReadDrillingSpeed, 400, speed + speedV400,
         {{200000, 20}}, {}, true},
        {"speeds that are no integer", &TBedDataReader::ReadDrillingSpeed, 200,
         FamilyElement("掘進速度", {{"下端深度", "1"}, {"掘進速度", ""}}) +
             FamilyElement("掘進速度", {{"下端深度", "abc"}, {"掘進速度", "1.5"}}),
         {{100000, NullInt}, {NullInt, NullInt}}, {}, true},
        {"a speed without its value is dropped, the next one read", &TBedDataReader::ReadDrillingSpeed, 400,
         FamilyElement("削孔速度", {{"下端深度", "1"}}) + speedV400, {{200000, 20}}, {"削孔速度_削孔速度は必須です"},
         false},
        {"2.10 recovery without rate", &TBedDataReader::ReadCoreRecovery, 210, recoveryWithoutRate, {{300000, 0}},
         {"コア採取率_採取率は必須です"}, true},
        {"3.00 recovery without rate", &TBedDataReader::ReadCoreRecovery, 300, recoveryWithoutRate, {{300000, 0}},
         {}, true},
        {"recovery with an empty rate", &TBedDataReader::ReadCoreRecovery, 210,
         FamilyElement("コア採取率", {{"下端深度", "3"}, {"採取率", ""}}), {{300000, NullInt}}, {}, true},
        {"2.10 maximum core length without value", &TBedDataReader::ReadMaxCoreLength, 210, lengthWithoutValue,
         {{400000, 0}}, {"最大コア長_コア長は必須です"}, true},
        {"3.00 maximum core length without value", &TBedDataReader::ReadMaxCoreLength, 300, lengthWithoutValue,
         {{400000, 0}}, {}, true},
        {"2.01 RQD without value", &TBedDataReader::ReadRqd, 201, rqdWithoutValue, {{500000, 0}},
         {"RQD_RQDは必須です"}, true},
        {"2.10 RQD without value", &TBedDataReader::ReadRqd, 210, rqdWithoutValue, {{500000, 0}}, {}, true},
        {"an RQD without depth is dropped, the others read", &TBedDataReader::ReadRqd, 300,
         FamilyElement("RQD", {{"下端深度", "1"}, {"RQD", "70"}}) + FamilyElement("RQD", {{"RQD", "75"}}) +
             FamilyElement("RQD", {{"RQD", "80"}, {"下端深度", "3"}}),
         {{100000, 70}, {300000, 80}}, {"RQD_下端深度は必須です"}, false},
    };
    for (const Case& c : cases) {
        ClearErrorsAndWarnings();
        std::vector<TDepthIntObject> list;
        EXPECT_EQ((reader.*c.read)(Load(c.family, c.version), list), c.result) << c.name;
        EXPECT_EQ(Entries(list), c.entries) << c.name;
        EXPECT_EQ(Warnings(), c.warnings) << c.name;
        // Every read, successful or not, is expected to leave the cursor's Restart flag set.
        EXPECT_TRUE(data->Restart) << c.name;
    }
}

// A working-list entry from a depth text ("" leaves it not set) and a number.
TDepthIntObject At(const QString& depth, std::int32_t number)
{
    TDepthIntObject entry;
    if (!depth.isEmpty())
        entry.Depth = TDepth(depth);
    entry.Number = number;
    return entry;
}

constexpr std::int32_t None = -1; // an expected value the merge did not touch

// A merged record: depth, then the value taken from the first list and the one from the second,
// each with its tag 1, or None where the record kept its default.
struct Merged {
    std::int32_t depth;
    std::int32_t first;
    std::int32_t second;
};

struct MergeCase {
    const char* name;
    std::vector<TDepthIntObject> first;
    std::vector<TDepthIntObject> second;
    std::vector<Merged> merged;
};

// The pairing rules are the same for both merges: one table, run through each.
const std::vector<MergeCase>& MergeCases()
{
    // Output is in ascending depth whatever the input order. Each depth pairs once: a second entry
    // of the first list at that depth gets a record of its own, while a second entry of the second
    // list overwrites the earlier one. "1.5" and "1.50000" both give 150000 and pair, but
    // "2.50001" gives 250001 and stays apart. Not-set depths pair with each other and sort first,
    // and NullInt and 0 values are copied unchanged.
    static const std::vector<MergeCase> cases = {
        {"pairs by depth, in depth order", {At("1", 30), At("2", 40)}, {At("2", 50), At("3", 60)},
         {{100000, 30, None}, {200000, 40, 50}, {300000, None, 60}}},
        {"second list first in depth, both descending", {At("2", 40), At("1", 30)}, {At("3", 60), At("2", 50)},
         {{100000, 30, None}, {200000, 40, 50}, {300000, None, 60}}},
        {"two of the first list at one depth: the first one gets the value",
         {At("2", 40), At("2", 45)}, {At("2", 50)}, {{200000, 40, 50}, {200000, 45, None}}},
        {"two of the second list at a new depth: the later one stays", {}, {At("4", 70), At("4", 80)},
         {{400000, None, 80}}},
        {"depths equal in value pair, near ones do not", {At("1.5", 1), At("2.5", 2)},
         {At("1.50000", 3), At("2.50001", 4)}, {{150000, 1, 3}, {250000, 2, None}, {250001, None, 4}}},
        {"not-set depths pair with each other and come first", {At("1", 20), At("", 10)}, {At("", 30)},
         {{NullInt, 10, 30}, {100000, 20, None}}},
        {"values not set and 0 are copied as they are", {At("1", NullInt)}, {At("1", 0)}, {{100000, NullInt, 0}}},
        {"empty lists", {}, {}, {}},
    };
    return cases;
}

// Through member pointers, one check serves both merges. A None field must equal a
// default-constructed record's field in value and tag, and any other must hold the expected value
// with tag 1.
template <typename Record>
void ExpectMerged(const std::vector<Record>& records, const MergeCase& c, TTaggedInt Record::*first,
                  TTaggedInt Record::*second)
{
    ASSERT_EQ(records.size(), c.merged.size()) << c.name;
    const Record untouched;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Record& record = records[i];
        const Merged& expected = c.merged[i];
        EXPECT_EQ(record.Depth.Value, expected.depth) << c.name << " #" << i;
        for (const auto& [member, value] : {std::pair{first, expected.first}, std::pair{second, expected.second}}) {
            const TTaggedInt& actual = record.*member;
            const TTaggedInt wanted = value == None ? untouched.*member : TTaggedInt(value, 1);
            EXPECT_EQ(actual.Value, wanted.Value) << c.name << " #" << i;
            EXPECT_EQ(actual.Tag, wanted.Tag) << c.name << " #" << i;
        }
    }
}

TEST_F(BedDataCoreTest, MergeMaxCoreLengthAndRqd)
{
    for (const MergeCase& c : MergeCases()) {
        // Two stale records are placed first, so the size check proves the merge replaces the
        // vector rather than appending to it.
        records.CoreLengthInfos.assign(2, TCoreLengthInfo()); // what the merge replaces
        EXPECT_TRUE(reader.MergeMaxCoreLengthAndRqd(c.first, c.second)) << c.name;
        ExpectMerged(records.CoreLengthInfos, c, &TCoreLengthInfo::MaxCoreLength, &TCoreLengthInfo::RQD);
        // These merges fill only the maximum length and RQD, so each record's list of core lengths
        // stays empty.
        for (const TCoreLengthInfo& info : records.CoreLengthInfos)
            EXPECT_TRUE(info.CoreLengths.empty()) << c.name;
    }
}

TEST_F(BedDataCoreTest, MergeDrillingSpeedAndRecovery)
{
    for (const MergeCase& c : MergeCases()) {
        records.DrillingCoreInfos.assign(2, TDrillingCoreInfo());
        EXPECT_TRUE(reader.MergeDrillingSpeedAndRecovery(c.first, c.second)) << c.name;
        ExpectMerged(records.DrillingCoreInfos, c, &TDrillingCoreInfo::DrillingSpeed,
                     &TDrillingCoreInfo::RecoveryRate);
        // The drilled length and core length come from neither list, so they keep tag 0 and
        // NullInt.
        for (const TDrillingCoreInfo& info : records.DrillingCoreInfos) {
            EXPECT_EQ(info.DrilledLength.Tag, 0) << c.name;
            EXPECT_EQ(info.CoreLength, NullInt) << c.name;
        }
    }
}

TEST_F(BedDataCoreTest, CoreDrillingInfoOfExtendedDocuments)
{
    const QString complete = "<コア掘進情報><コア採取率_終了時間>10:30</コア採取率_終了時間>"
                             "<コア採取率_開始時間>9:00</コア採取率_開始時間>"
                             "<コア採取率_採取率 OWNER=\"A\">95</コア採取率_採取率>"
                             "<コア採取率_コア採取長>95</コア採取率_コア採取長>"
                             "<コア掘進情報_掘進長>100</コア掘進情報_掘進長>"
                             "<コア掘進情報_掘進速度>120</コア掘進情報_掘進速度>"
                             "<コア掘進情報_下端深度>2.00</コア掘進情報_下端深度></コア掘進情報>";
    QString withoutEnd = complete;
    withoutEnd.remove("<コア採取率_終了時間>10:30</コア採取率_終了時間>");
    // The middle element has no end time, so it is dropped with a warning, the read returns false
    // and two of the three records remain.
    EXPECT_FALSE(reader.ReadCoreDrillingInfo(Load(complete + withoutEnd + complete, 400, true)));
    ASSERT_EQ(records.DrillingCoreInfos.size(), 2u);
    for (const TDrillingCoreInfo& info : records.DrillingCoreInfos) {
        EXPECT_EQ(info.Depth.Value, 200000);
        EXPECT_EQ(info.DrillingSpeed.Value, 120);
        // Without an OWNER attribute the speed gets tag 1.
        EXPECT_EQ(info.DrillingSpeed.Tag, 1);
        EXPECT_EQ(info.DrilledLength.Value, 100);
        EXPECT_EQ(info.CoreLength, 95);
        EXPECT_EQ(info.RecoveryRate.Value, 95);
        EXPECT_EQ(info.RecoveryRate.Tag, 0) << "owned by another than the user";
        EXPECT_EQ(info.StartTime, "9:00");
        EXPECT_EQ(info.EndTime, "10:30");
    }
    EXPECT_EQ(Warnings(), QStringList{"コア採取率_終了時間は必須です"});
}

TEST_F(BedDataCoreTest, CoreLengthInfoKeepsEveryCoreLength)
{
    const QString lengths = "<コア長情報_コア長>10</コア長情報_コア長><コア長情報_コア長/>"
                            "<コア長情報_コア長>25</コア長情報_コア長>";
    const QString head = "<コア長情報_下端深度>1</コア長情報_下端深度>"
                         "<コア長情報_最大コア長 OWNER=\"USER\">25</コア長情報_最大コア長>";
    const QString rqd = "<コア長情報_RQD>35</コア長情報_RQD>";
    // The first element gives lengths, then head, then RQD. The second has no RQD, and the third
    // has RQD and head but no core lengths.
    const QString family = Element("コア長情報", lengths + head + rqd) + Element("コア長情報", head + lengths) +
                           Element("コア長情報", rqd + head);
    EXPECT_FALSE(reader.ReadCoreLengthInfo(Load(family, 400, true)));
    ASSERT_EQ(records.CoreLengthInfos.size(), 2u);
    const TCoreLengthInfo& first = records.CoreLengthInfos[0];
    EXPECT_EQ(first.Depth.Value, 100000);
    EXPECT_EQ(first.MaxCoreLength.Value, 25);
    EXPECT_EQ(first.MaxCoreLength.Tag, 1);
    EXPECT_EQ(first.RQD.Value, 35);
    ASSERT_EQ(first.CoreLengths.size(), 3u);
    EXPECT_EQ(first.CoreLengths[0].Value, 10);
    // The empty length element is kept as NullInt, so all three entries stay in document order.
    EXPECT_EQ(first.CoreLengths[1].Value, NullInt);
    EXPECT_EQ(first.CoreLengths[2].Value, 25);
    // Index 1 holds the third element, which gave no core lengths.
    EXPECT_TRUE(records.CoreLengthInfos[1].CoreLengths.empty()) << "the element without RQD was dropped";
    EXPECT_EQ(Warnings(), QStringList{"コア長情報_RQDは必須です"});
}

TEST_F(BedDataCoreTest, CoreMassWithOneDecimal)
{
    const QString family = FamilyElement("コア質量", {{"下端深度", "1"}, {"コア質量", "12.34"}}) +
                           FamilyElement("コア質量", {{"コア質量", "12.35"}, {"下端深度", "2"}}) +
                           FamilyElement("コア質量", {{"下端深度", "3"}}) +
                           FamilyElement("コア質量", {{"コア質量", "1"}});
    // Masses keep one decimal and are rounded: 12.34 gives 123 and 12.35 gives 124. An absent mass
    // gives NullInt with Digits still 1. The element without a depth is dropped with a warning,
    // and the read returns false.
    EXPECT_FALSE(reader.ReadCoreMass(Load(family, 400)));
    ASSERT_EQ(records.CoreMasses.size(), 3u);
    EXPECT_EQ(records.CoreMasses[0].Mass.Value, 123);
    EXPECT_EQ(records.CoreMasses[1].Mass.Value, 124);
    EXPECT_EQ(records.CoreMasses[1].Depth.Value, 200000);
    EXPECT_EQ(records.CoreMasses[2].Mass.Value, NullInt);
    EXPECT_EQ(records.CoreMasses[2].Mass.Digits, 1);
    EXPECT_EQ(Warnings(), QStringList{"コア質量_下端深度は必須です"});
}

TEST_F(BedDataCoreTest, RealLogMergesIntoElevenRecordsEach)
{
    TQdXmlDocument log;
    ASSERT_TRUE(LoadBoringXmlFromFile(TestDataPath("realdata/survey-brg200-bed400-utf8/DATA/BED0001.XML"), log));
    TQdXmlNode* root = log.Root.FindFirstChild("ボーリング情報");
    ASSERT_NE(root, nullptr);
    TBoringXmlCursor cursor(root->FindFirstChild("コア情報"));
    // Nothing here calls Load, so the version is set directly before reading.
    version.Version = 400;
    std::vector<TDepthIntObject> speeds, recoveries, lengths, rqds;
    EXPECT_TRUE(reader.ReadDrillingSpeed(cursor, speeds));
    EXPECT_TRUE(reader.ReadCoreRecovery(cursor, recoveries));
    EXPECT_TRUE(reader.ReadMaxCoreLength(cursor, lengths));
    EXPECT_TRUE(reader.ReadRqd(cursor, rqds));
    // Only four speeds exist but eleven of each other list, so most merged records get no speed.
    EXPECT_EQ(speeds.size(), 4u);
    EXPECT_EQ(recoveries.size(), 11u);
    EXPECT_EQ(lengths.size(), 11u);
    EXPECT_EQ(rqds.size(), 11u);

    // Length and RQD merge into CoreLengthInfos, and speed and recovery into DrillingCoreInfos;
    // return values are not checked here.
    reader.MergeMaxCoreLengthAndRqd(lengths, rqds);
    reader.MergeDrillingSpeedAndRecovery(speeds, recoveries);
    ASSERT_EQ(records.CoreLengthInfos.size(), 11u);
    ASSERT_EQ(records.DrillingCoreInfos.size(), 11u);
    // Records lie at each whole metre from 1 to 11, so i = 10 gives depth 1100000.
    for (std::size_t i = 0; i < 11; ++i) {
        const std::int32_t metres = static_cast<std::int32_t>(i) + 1;
        EXPECT_EQ(records.CoreLengthInfos[i].Depth.Value, metres * 100000);
        EXPECT_EQ(records.DrillingCoreInfos[i].Depth.Value, metres * 100000);
        EXPECT_EQ(records.DrillingCoreInfos[i].RecoveryRate.Value, 100);
    }
    EXPECT_EQ(records.CoreLengthInfos[0].MaxCoreLength.Value, 18);
    EXPECT_EQ(records.CoreLengthInfos[0].RQD.Value, 71);
    EXPECT_EQ(records.CoreLengthInfos[10].RQD.Value, 57);
    EXPECT_EQ(records.DrillingCoreInfos[0].DrillingSpeed.Tag, 99) << "no speed down to 1.00 m";
    EXPECT_EQ(records.DrillingCoreInfos[1].DrillingSpeed.Value, 120);
    EXPECT_EQ(records.DrillingCoreInfos[10].DrillingSpeed.Value, 200);
    EXPECT_TRUE(Warnings().isEmpty());
}

} // namespace
