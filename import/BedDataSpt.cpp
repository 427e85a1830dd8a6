// Readers of the standard penetration tests: the interval totals and the blow-by-blow records.
#include <array>

#include "import/BedDataTexts.h"
#include "import/TBedDataReader.h"

namespace {

constexpr std::size_t Intervals = 3;

// Interval element names of one version group, and the factor that turns its penetrations
// into millimetres.
struct SptNames {
    std::array<QString, Intervals> Blows;
    std::array<QString, Intervals> Penetrations;
    // 10 for the centimetre names, 1 for the millimetre ones. It is applied to every interval
    // penetration and to the total.
    std::int64_t ToMillimetres;
};

// ReadSpt uses this set when Version() is 300 or less; a penetration of 3 read under these names
// becomes 30.
SptNames CentimetreNames()
{
    using namespace BedText;
    return {{SptBlows0To10, SptBlows10To20, SptBlows20To30},
            {SptPenetration0To10, SptPenetration10To20, SptPenetration20To30},
            10};
}

SptNames MillimetreNames()
{
    using namespace BedText;
    return {{SptBlows0To100, SptBlows100To200, SptBlows200To300},
            {SptPenetration0To100, SptPenetration100To200, SptPenetration200To300},
            1};
}

// The interval is a template argument, so each row can name a plain function instead of a
// capturing lambda.
template <std::size_t Interval>
void ReadBlows(const TBoringXmlCursor& found, TSPT& test)
{
    test.BlowCounts[Interval] = TaggedValue(found);
}

template <std::size_t Interval>
void ReadPenetration(const TBoringXmlCursor& found, TSPT& test)
{
    test.Penetrations[Interval] = TaggedValue(found);
}

// Rebuilt per call because the interval names differ between the two sets. The start depth and
// both totals are Key; the six interval children and the remark are Optional.
std::array<ChildSpec<TSPT>, 10> SptRows(const SptNames& names)
{
    using enum ChildKind;
    return {{
        {.Name = BedText::SptStartDepth, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TSPT& t) { t.TopDepth = DepthValue(c); }},
        {.Name = names.Blows[0], .Kind = Optional, .Read = ReadBlows<0>},
        {.Name = names.Penetrations[0], .Kind = Optional, .Read = ReadPenetration<0>},
        {.Name = names.Blows[1], .Kind = Optional, .Read = ReadBlows<1>},
        {.Name = names.Penetrations[1], .Kind = Optional, .Read = ReadPenetration<1>},
        {.Name = names.Blows[2], .Kind = Optional, .Read = ReadBlows<2>},
        {.Name = names.Penetrations[2], .Kind = Optional, .Read = ReadPenetration<2>},
        {.Name = BedText::SptTotalBlows, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TSPT& t) { t.TotalBlowCount = TaggedValue(c); }},
        {.Name = BedText::SptTotalPenetration, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TSPT& t) { t.TotalPenetration = TaggedValue(c); }},
        {.Name = BedText::SptRemark, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TSPT& t) { t.Remark = TextValue(c); }},
    }};
}

// A penetration in millimetres; one that no longer fits 32 bits is not set. The tag stays.
void ScaleToMillimetres(TTaggedInt& penetration, std::int64_t factor)
{
    // A null penetration is left alone. Multiplying by the 64-bit factor forms the product wide
    // before Int32OrNull checks it; for example 25 × 10 gives 250.
    if (!penetration.IsNull())
        penetration.Value = Int32OrNull(penetration.Value * factor);
}

// The derived values of one test, once its children are read.
void CompleteTest(TSPT& test, std::int64_t toMillimetres)
{
    // Scaling runs before the depth below is taken, so DepthBelow is handed millimetres. Under
    // centimetre names a total of 30 becomes 300, and Depth becomes DepthBelow(TopDepth, 300);
    // without a total, Depth is the start depth.
    for (TTaggedInt& penetration : test.Penetrations)
        ScaleToMillimetres(penetration, toMillimetres);
    ScaleToMillimetres(test.TotalPenetration, toMillimetres);
    const TTaggedInt& total = test.TotalPenetration;
    test.Depth = total.IsNull() ? test.TopDepth : DepthBelow(test.TopDepth, total.Value);
}

// A total that merely repeats the sum of its set intervals (0 with none set) is not the
// owner's own figure: its tag becomes 0.
void MarkRepeatedTotal(TTaggedInt& total, const std::array<TTaggedInt, Intervals>& intervals)
{
    // Null intervals add nothing. Intervals of 10, 12 and null sum to 22, so a total of 22 loses
    // its tag while a total of 25 keeps it.
    std::int64_t sum = 0;
    for (const TTaggedInt& interval : intervals) {
        if (!interval.IsNull())
            sum += interval.Value;
    }
    // A null total is never changed. With all intervals null the sum is 0, so only a total of
    // exactly 0 is marked.
    if (!total.IsNull() && total.Value == sum)
        total.Tag = 0;
}

bool ReadSptTests(TBedDataReader& reader, TBoringXmlCursor& data, const SptNames& names)
{
    const auto rows = SptRows(names);
    FamilyRules<TSPT> rules;
    // Complete runs once per test after its children are read, scaling with the factor of this
    // name set.
    rules.Complete = [factor = names.ToMillimetres](const TBoringXmlCursor&, TSPT& test) {
        CompleteTest(test, factor);
    };
    return ReadFamily(data, BedText::Spt, reader.records->SPTs, rows, reader.Context(), rules);
}

void ReadBlowCount(const TBoringXmlCursor& c, TSPTDetailData& d) { d.BlowCount = IntValue(c); }
void ReadBlowPenetration(const TBoringXmlCursor& c, TSPTDetailData& d) { d.Penetration = IntValue(c); }
void ReadCumulative(const TBoringXmlCursor& c, TSPTDetailData& d) { d.CumulativePenetration = IntValue(c); }
void ReadBlowRemark(const TBoringXmlCursor& c, TSPTDetailData& d) { d.Remark = TextValue(c); }

} // namespace

bool TBedDataReader::ReadSpt(TBoringXmlCursor& data)
{
    // Versions above 300 read the millimetre names; all others read the centimetre names.
    const bool nothingDropped = Version() > 300 ? ReadSptV400(data) : ReadSptUpToV300(data);
    // Runs after the read, so totals and intervals are compared after the same scaling. It walks
    // the whole SPTs list, not only the tests just read.
    for (TSPT& test : records->SPTs) {
        MarkRepeatedTotal(test.TotalBlowCount, test.BlowCounts);
        MarkRepeatedTotal(test.TotalPenetration, test.Penetrations);
    }
    return nothingDropped;
}

bool TBedDataReader::ReadSptUpToV300(TBoringXmlCursor& data)
{
    return ReadSptTests(*this, data, CentimetreNames());
}

bool TBedDataReader::ReadSptV400(TBoringXmlCursor& data)
{
    return ReadSptTests(*this, data, MillimetreNames());
}

bool TBedDataReader::ReadSptDetail(TBoringXmlCursor& data)
{
    // Not static: the nested row's lambda captures this to call ReadSptDetailBlows.
    const ChildSpec<TSPTDetail> rows[] = {
        {.Name = BedText::SptDetailStartDepth, .Kind = ChildKind::Key,
         .Read = [](const TBoringXmlCursor& c, TSPTDetail& d) { d.TopDepth = DepthValue(c); }},
        {.Name = BedText::SptDetailBlow, .Kind = ChildKind::Nested,
         .ReadNested = [this](TBoringXmlCursor& detail, TSPTDetail& d) { return ReadSptDetailBlows(detail, &d); }},
    };
    FamilyRules<TSPTDetail> rules;
    // Runs once all of a detail's blows are read, so the cumulative update sees every blow.
    rules.Complete = [](const TBoringXmlCursor&, TSPTDetail& detail) { detail.UpdateCumulativePenetration(); };
    rules.UndefinedFamily = VersionAtMost<201>;
    return ReadFamily(data, BedText::SptDetail, records->SPTDetails, rows, Context(), rules);
}

bool TBedDataReader::ReadSptDetailBlows(TBoringXmlCursor& detail, TSPTDetail* record)
{
    using enum ChildKind;
    // Static, as every Read is a plain function and no name depends on the version.
    static const ChildSpec<TSPTDetailData> rows[] = {
        {.Name = BedText::SptDetailBlowCount, .Kind = Key, .Read = ReadBlowCount},
        {.Name = BedText::SptDetailPenetration, .Kind = Key, .Read = ReadBlowPenetration},
        {.Name = BedText::SptDetailCumulative, .Kind = Key, .Read = ReadCumulative},
        {.Name = BedText::SptDetailRemark, .Kind = Optional, .Read = ReadBlowRemark},
    };
    FamilyRules<TSPTDetailData> rules;
    // The mark sits on the child the entry's cursor found last: the remark, or without one the
    // cumulative penetration.
    if (extended) {
        // Only an attribute value equal to RejectYes sets Rejected; any other value sets it false.
        // Without extended, no Complete rule is set and Rejected is not written here.
        rules.Complete = [](const TBoringXmlCursor& entry, TSPTDetailData& blow) {
            blow.Rejected = entry.Current->Attributes.GetValue(BedText::RejectAttribute) == BedText::RejectYes;
        };
    }
    // record must point at a detail; ReadSptDetail passes the one it is reading.
    return ReadFamily(detail, BedText::SptDetailBlow, record->Data, rows, Context(), rules);
}
