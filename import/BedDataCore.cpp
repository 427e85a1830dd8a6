// Readers of core drilling and core lengths, and the merges that join the lists a standard
// document splits them into.
#include "import/BedDataTexts.h"
#include "import/TBedDataReader.h"

namespace {

// Values copied by a merge carry the owner code of an element without "OWNER", set or not.
constexpr std::int32_t UserOwner = 1;
// The digit count passed to FixFloatValue for core masses.
constexpr std::uint16_t MassDigits = 1;

// A family of a standard document that gives one number per bottom depth.
struct NumberFamily {
    // Name is the element of the family, Depth its depth child and Number its number child; the
    // two children are looked up by these texts.
    QString Name;
    QString Depth;
    QString Number;
};

// Versions below 3.01 use the older texts. For example, version 300 gets DrillingSpeed and version
// 301 gets DrillingSpeedV400.
NumberFamily DrillingSpeedFamily(const ReadContext& context)
{
    using namespace BedText;
    if (VersionBelow<301>(context))
        return {DrillingSpeed, DrillingSpeedDepth, DrillingSpeedValue};
    return {DrillingSpeedV400, DrillingSpeedDepthV400, DrillingSpeedValueV400};
}

// Reads a number family into a working list. The depth is a key child; the number is a key
// child, or an optional one that stays 0 when absent, warned about where warnWhenAbsent holds.
bool ReadNumbers(TBoringXmlCursor& data, const NumberFamily& family, std::vector<TDepthIntObject>& list,
                 const ReadContext& context, ChildKind numberKind, VersionTest warnWhenAbsent = nullptr)
{
    // Unlike the fixed tables in this file, this array is not static, because its names, kind and
    // warning test come from the arguments of each call.
    const ChildSpec<TDepthIntObject> rows[] = {
        {.Name = family.Depth, .Kind = ChildKind::Key,
         .Read = [](const TBoringXmlCursor& c, TDepthIntObject& r) { r.Depth = DepthValue(c); }},
        {.Name = family.Number, .Kind = numberKind,
         .Read = [](const TBoringXmlCursor& c, TDepthIntObject& r) { r.Number = IntValue(c); },
         .WarnWhenAbsent = warnWhenAbsent},
    };
    return ReadFamily(data, family.Name, list, rows, context);
}

// Wraps a merged number with the owner code UserOwner, whatever the source element held.
TTaggedInt Owned(const TDepthIntObject& entry)
{
    return TTaggedInt(entry.Number, UserOwner);
}

} // namespace

// All seven children are required. The recovery rate here uses the same element name,
// CoreRecoveryRate, that ReadCoreRecovery uses as its number child.
bool TBedDataReader::ReadCoreDrillingInfo(TBoringXmlCursor& data)
{
    using enum ChildKind;
    using namespace BedText;
    static const ChildSpec<TDrillingCoreInfo> rows[] = {
        {.Name = CoreDrillingInfoDepth, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TDrillingCoreInfo& r) { r.Depth = DepthValue(c); }},
        {.Name = CoreDrillingInfoSpeed, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TDrillingCoreInfo& r) { r.DrillingSpeed = TaggedValue(c); }},
        {.Name = CoreDrillingInfoDrilledLength, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TDrillingCoreInfo& r) { r.DrilledLength = TaggedValue(c); }},
        {.Name = CoreDrillingInfoCoreLength, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TDrillingCoreInfo& r) { r.CoreLength = IntValue(c); }},
        {.Name = CoreRecoveryRate, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TDrillingCoreInfo& r) { r.RecoveryRate = TaggedValue(c); }},
        {.Name = CoreDrillingInfoStartTime, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TDrillingCoreInfo& r) { r.StartTime = TextValue(c); }},
        {.Name = CoreDrillingInfoEndTime, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TDrillingCoreInfo& r) { r.EndTime = TextValue(c); }},
    };
    return ReadFamily(data, CoreDrillingInfo, records->DrillingCoreInfos, rows, Context());
}

bool TBedDataReader::ReadDrillingSpeed(TBoringXmlCursor& data, std::vector<TDepthIntObject>& speeds)
{
    // The speed is a key child, so no absence warning is needed.
    return ReadNumbers(data, DrillingSpeedFamily(Context()), speeds, Context(), ChildKind::Key);
}

bool TBedDataReader::ReadCoreRecovery(TBoringXmlCursor& data, std::vector<TDepthIntObject>& recoveries)
{
    using namespace BedText;
    // Recovery is optional per element and warned about up to 2.10.
    return ReadNumbers(data, {CoreRecovery, CoreRecoveryDepth, CoreRecoveryRate}, recoveries, Context(),
                       ChildKind::Optional, VersionAtMost<210>);
}

bool TBedDataReader::ReadCoreLengthInfo(TBoringXmlCursor& data)
{
    using enum ChildKind;
    using namespace BedText;
    // Each core length child appends one value to CoreLengths, so their document order is kept.
    static const ChildSpec<TCoreLengthInfo> rows[] = {
        {.Name = CoreLengthInfoDepth, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TCoreLengthInfo& r) { r.Depth = DepthValue(c); }},
        {.Name = CoreLengthInfoMaxCoreLength, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TCoreLengthInfo& r) { r.MaxCoreLength = TaggedValue(c); }},
        {.Name = CoreLengthInfoRqd, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TCoreLengthInfo& r) { r.RQD = TaggedValue(c); }},
        {.Name = CoreLengthInfoCoreLength, .Kind = Repeated,
         .Read = [](const TBoringXmlCursor& c, TCoreLengthInfo& r) { r.CoreLengths.emplace_back(IntValue(c)); }},
    };
    return ReadFamily(data, CoreLengthInfo, records->CoreLengthInfos, rows, Context());
}

bool TBedDataReader::ReadMaxCoreLength(TBoringXmlCursor& data, std::vector<TDepthIntObject>& lengths)
{
    using namespace BedText;
    return ReadNumbers(data, {MaxCoreLength, MaxCoreLengthDepth, MaxCoreLengthValue}, lengths, Context(),
                       ChildKind::Optional, VersionAtMost<210>);
}

bool TBedDataReader::ReadRqd(TBoringXmlCursor& data, std::vector<TDepthIntObject>& rqds)
{
    using namespace BedText;
    // A missing RQD value is warned about only up to 2.01, earlier than the max core length's
    // 2.10.
    return ReadNumbers(data, {Rqd, RqdDepth, RqdValue}, rqds, Context(), ChildKind::Optional,
                       VersionAtMost<201>);
}

bool TBedDataReader::ReadCoreMass(TBoringXmlCursor& data)
{
    using enum ChildKind;
    using namespace BedText;
    // The mass child is optional, and no version warns about its absence.
    static const ChildSpec<TCoreMass> rows[] = {
        {.Name = CoreMassDepth, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TCoreMass& r) { r.Depth = DepthValue(c); }},
        {.Name = CoreMassValue, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TCoreMass& r) { r.Mass = FixFloatValue(c, MassDigits); }},
    };
    return ReadFamily(data, CoreMass, records->CoreMasses, rows, Context());
}

// Hands the two lists to MergeByDepth with one setter each: a length fills MaxCoreLength and an
// RQD fills RQD, both tagged with UserOwner. It returns true whatever the lists hold.
bool TBedDataReader::MergeMaxCoreLengthAndRqd(const std::vector<TDepthIntObject>& lengths,
                                              const std::vector<TDepthIntObject>& rqds)
{
    MergeByDepth<TCoreLengthInfo, TDepthIntObject>(
        records->CoreLengthInfos, lengths, rqds,
        [](TCoreLengthInfo& r, const TDepthIntObject& e) { r.MaxCoreLength = Owned(e); },
        [](TCoreLengthInfo& r, const TDepthIntObject& e) { r.RQD = Owned(e); });
    return true;
}

// Same merge pattern for DrillingCoreInfos: speeds set DrillingSpeed and recoveries set
// RecoveryRate. This function also always returns true.
bool TBedDataReader::MergeDrillingSpeedAndRecovery(const std::vector<TDepthIntObject>& speeds,
                                                   const std::vector<TDepthIntObject>& recoveries)
{
    MergeByDepth<TDrillingCoreInfo, TDepthIntObject>(
        records->DrillingCoreInfos, speeds, recoveries,
        [](TDrillingCoreInfo& r, const TDepthIntObject& e) { r.DrillingSpeed = Owned(e); },
        [](TDrillingCoreInfo& r, const TDepthIntObject& e) { r.RecoveryRate = Owned(e); });
    return true;
}
