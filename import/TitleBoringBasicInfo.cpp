// Reader of the borehole basic information: elevation, total length, log style and attitude.
#include "import/BedDataFrame.h"
#include "import/TitleReaders.h"
#include "import/TitleTexts.h"

namespace {

// The element names that change with the version.
struct BoringBasicNames {
    // Each member holds the element name used for that item in the document's version.
    QString TotalLength;
    QString LogStyle;
    QString Angle;
    QString Direction;
};

// 1.10 is tested first because it also passes VersionAtMost<300>. Up to 3.00 only the direction
// name differs from 1.10; above 3.00 the length, angle and direction names change.
BoringBasicNames NamesFor(const ReadContext& context)
{
    using namespace TitleText;
    if (VersionIs<110>(context))
        return {DrilledLength, GeologicLogStyle, DrillingAngle, DrillingBearing};
    if (VersionAtMost<300>(context))
        return {DrilledLength, LogStyle, DrillingAngle, DrillingDirection};
    return {BoredLength, LogStyle, Angle, Direction};
}

// Log-style flags: the older code set up to 3.00, the newer one above.
constexpr std::int32_t OldRock = 0x0001;
constexpr std::int32_t OldSoil = 0x0002;
constexpr std::int32_t OldLandslide = 0x0004;
constexpr std::int32_t Rock = 0x0008;
constexpr std::int32_t SoilAllCore = 0x0010;
constexpr std::int32_t SoilPenetration = 0x0020;
constexpr std::int32_t LandslideAllCore = 0x0040;
constexpr std::int32_t LandslidePenetration = 0x0080;
// "Other" keeps the older soil flag beside its own.
constexpr std::int32_t Other = 0x1000 | OldSoil;

// Code maps a document code to one flag per version range. For example, code 11 gives OldSoil
// (0x0002) up to 3.00 and SoilAllCore (0x0010) above. Code 9 gives Other (0x1002) in both ranges.
struct LogStyleCode {
    std::int32_t Code;
    std::int32_t UpToV300;
    std::int32_t AboveV300;
};

// Codes 1 and 12 give the same flags, as do 9 and 99, so a read flag cannot tell which code was
// written.
constexpr LogStyleCode LogStyles[] = {
    {1, OldSoil, SoilPenetration},       {2, OldRock, Rock},
    {3, OldLandslide, LandslidePenetration}, {9, Other, Other},
    {11, OldSoil, SoilAllCore},          {12, OldSoil, SoilPenetration},
    {21, OldRock, Rock},                 {31, OldLandslide, LandslideAllCore},
    {32, OldLandslide, LandslidePenetration}, {99, Other, Other},
};

// The flag of a log-style code in this version; 0 for a code of neither set.
std::int32_t LogStyleFlag(std::int32_t code, const ReadContext& context)
{
    // The codes in the table are distinct, so the first match is the only one.
    for (const LogStyleCode& style : LogStyles) {
        if (style.Code == code)
            return VersionAtMost<300>(context) ? style.UpToV300 : style.AboveV300;
    }
    // An unlisted code, such as 5, clears every log-style flag even though its element was
    // present.
    return 0;
}

// The text into the field with the field's own digit count.
void ReadFixFloat(const TBoringXmlCursor& found, TFixFloat& field)
{
    // The digit count already set on the field decides the precision of the value read into it.
    field = FixFloatValue(found, field.Digits);
}

} // namespace

// The context carries only the version, because no row here depends on the extended flag.
bool ReadBoringBasicInfo(TQdXmlNode* element, TBoringLogInfo& info, const TBoringVersion& version)
{
    using enum ChildKind;
    const ReadContext context{&version};
    // The names are chosen before the rows are built, so the required total-length and log-style
    // rows look up this version's element names.
    const BoringBasicNames names = NamesFor(context);
    // Collar elevation, total length and log style are required. The automatic-length flag is
    // reset to false when its element is absent, so an earlier value does not survive. The
    // log-style row captures context by reference, which stays valid because ReadSection runs
    // before this function returns.
    const ChildSpec<TBoringLogInfo> children[] = {
        {.Name = TitleText::CollarElevation, .Kind = Required,
         .Read = [](const TBoringXmlCursor& c, TBoringLogInfo& i) { i.CollarElevation = MeterValue(c); }},
        {.Name = TitleText::Height, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TBoringLogInfo& i) { i.Height = MeterValue(c); }},
        {.Name = TitleText::TPCorrection, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TBoringLogInfo& i) { i.TPCorrection = MeterValue(c); }},
        {.Name = TitleText::HeightReference, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TBoringLogInfo& i) { i.HeightReference = TextValue(c); }},
        {.Name = names.TotalLength, .Kind = Required,
         .Read = [](const TBoringXmlCursor& c, TBoringLogInfo& i) { i.TotalLength = DepthValue(c); }},
        {.Name = TitleText::AutoTotalLength, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c,
                    TBoringLogInfo& i) { i.AutoTotalLength = TextValue(c) == TitleText::AutoTotalLengthOn; },
         .Absent = [](TBoringLogInfo& i) { i.AutoTotalLength = false; }},
        {.Name = names.LogStyle, .Kind = Required,
         .Read = [&context](const TBoringXmlCursor& c,
                            TBoringLogInfo& i) { i.LogStyleFlags = LogStyleFlag(IntValue(c), context); }},
        {.Name = names.Angle, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TBoringLogInfo& i) { ReadFixFloat(c, i.Angle); }},
        {.Name = names.Direction, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TBoringLogInfo& i) { ReadFixFloat(c, i.Direction); }},
        {.Name = TitleText::GroundSlope, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TBoringLogInfo& i) { ReadFixFloat(c, i.GroundSlope); },
         .WarnWhenAbsent = VersionAtMost<200>},
    };
    return ReadSection(element, TitleText::BoringBasicInfo, info, children, context);
}
