// Reader of one borehole entry of the index ("ボーリング情報").
#include <array>
#include <optional>

#include "import/IndexTexts.h"
#include "import/IntegerText.h"
#include "import/TBoringManagementReader.h"

namespace {

using Row = ChildSpec<TBoringManagementRecord>;

// Log kinds: the older flags below 200, the newer ones from 200.
constexpr std::int32_t OtherKind = 0x1002;

// Up to 1.90 each kind is a single bit, 0x01 to 0x04; OtherKind has the same value in both tables,
// so "other" keeps one code across versions.
const TextCode LogKindsBelowV200[] = {
    {IndexText::KindRock, 0x01},
    {IndexText::KindSoil, 0x02},
    {IndexText::KindLandslide, 0x04},
    {IndexText::KindOther, OtherKind},
};

// Each newer kind but rock and other appears twice, with ASCII and with full-width brackets, and
// both spellings map to the same bit.
const TextCode LogKindsFromV200[] = {
    {IndexText::KindRock, 0x08},
    {IndexText::KindSoilAllCore, 0x10},
    {IndexText::KindSoilAllCoreWide, 0x10},
    {IndexText::KindSoilPenetration, 0x20},
    {IndexText::KindSoilPenetrationWide, 0x20},
    {IndexText::KindLandslideAllCore, 0x40},
    {IndexText::KindLandslideAllCoreWide, 0x40},
    {IndexText::KindLandslidePenetration, 0x80},
    {IndexText::KindLandslidePenetrationWide, 0x80},
    {IndexText::KindOther, OtherKind},
};

// The table is chosen by version and the whole text must match one entry; a kind in neither table,
// or one from the wrong table for its version, gives 0.
std::int32_t LogKindCode(const QString& text, const ReadContext& context)
{
    const std::optional<std::int32_t> code =
        VersionBelow<200>(context) ? MatchWholeText(text, LogKindsBelowV200) : MatchWholeText(text, LogKindsFromV200);
    return code.value_or(0);
}

// An angle as three texts: degrees, minutes, seconds.
struct AngleTexts {
    QString Degrees;
    QString Minutes;
    QString Seconds;
};

// Degrees are held as integers of 1e-8 degree; KeptDecimals must equal the number of zeros in
// UnitsPerDegree.
constexpr std::int64_t UnitsPerDegree = 100'000'000; // eight decimals
constexpr int KeptDecimals = 8;
// Seconds arrive in 1e-8 s, and dividing by 10,000 leaves steps of 1e-4 s.
constexpr std::int64_t UnitsPerSecondDecimal = 10'000; // seconds are written with four decimals

// Seconds given in 1e-8 s, written "0.0000": rounded half away from zero, no negative zero.
QString SecondsText(std::int64_t seconds)
{
    const bool negative = seconds < 0;
    // Rounds the magnitude by adding half a step: 123456789 (1.23456789 s) plus 5000, over 10000,
    // gives 12346, written 1.2346.
    const std::int64_t tenThousandths = ((negative ? -seconds : seconds) + UnitsPerSecondDecimal / 2) / UnitsPerSecondDecimal;
    // The sign is written only when the rounded value is not zero, so -4000 units (-0.00004 s)
    // round to 0 and give 0.0000.
    return QStringLiteral("%1%2.%3")
        .arg(negative && tenThousandths != 0 ? QStringLiteral("-") : QString())
        .arg(tenThousandths / 10'000)
        .arg(tenThousandths % 10'000, 4, 10, QLatin1Char('0'));
}

// A decimal-degree text split into whole degrees, whole minutes and seconds, each part keeping
// the sign of the angle and nothing carried upwards. Worked in integers of 1e-8 degree taken
// from the digits themselves, so that no binary rounding can move a part across a boundary.
// Nothing for a text that is not a plain decimal number.
std::optional<AngleTexts> SplitDecimalDegrees(const QString& text)
{
    // IsDecimalText screens the shape; the fraction's characters are checked again below, and any
    // non-digit there gives nothing.
    if (!IsDecimalText(text))
        return std::nullopt;
    const qsizetype point = text.indexOf(u'.');
    const QString wholeText = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QString() : text.mid(point + 1);
    for (const QChar digit : fraction) {
        if (digit < u'0' || digit > u'9')
            return std::nullopt;
    }
    // The dereference assumes that a whole part IsDecimalText accepted is always one
    // ReadIntegerText can read.
    const std::int64_t whole = *ReadIntegerText(wholeText);
    // A whole part of -0, as in "-0.5", reads as 0 and loses its sign, so the sign is taken from
    // the text.
    const bool negative = whole < 0 || (whole == 0 && wholeText.trimmed().startsWith(u'-'));
    // Only the magnitude is built and rounded; the sign is put back afterwards, which makes
    // rounding half away from zero.
    std::int64_t units = (whole < 0 ? -whole : whole) * UnitsPerDegree;
    // The fraction is cut or padded to eight digits: "5" becomes 50000000, which is 0.5 degree.
    const QString kept = fraction.left(KeptDecimals).leftJustified(KeptDecimals, u'0');
    units += kept.toLongLong();
    // The ninth digit rounds the eighth: a fraction of 123456785 gives 12345679 units, and any
    // later digits are ignored.
    if (fraction.size() > KeptDecimals && fraction[KeptDecimals] >= u'5')
        ++units;
    const std::int64_t value = negative ? -units : units;

    // Integer division truncates toward zero, so every part keeps the angle's sign: -135.5 gives
    // degrees -135, rest -50000000, minutes -30 and seconds 0.
    const std::int64_t degrees = value / UnitsPerDegree;
    const std::int64_t rest = value - degrees * UnitsPerDegree;
    // For 35.6789: rest is 67890000, and 67890000 × 60 / 1e8 gives 40 minutes, the fraction
    // dropped.
    const std::int64_t minutes = rest * 60 / UnitsPerDegree;
    // Still in 1e-8 s: 67890000 × 3600 minus 40 × 60 × 1e8 is 4404000000, which SecondsText writes
    // as 44.0400.
    const std::int64_t seconds = rest * 3600 - minutes * 60 * UnitsPerDegree;
    return AngleTexts{QString::number(degrees), QString::number(minutes), SecondsText(seconds)};
}

// One of the longitude and the latitude into its three texts: decimal degrees up to 1.30, the
// three children base + "_度", "_分", "_秒" from 1.40.
struct AngleFields {
    // Member pointers to the three texts of one angle, so a single AngleRow serves both longitude
    // and latitude.
    QString TBoringManagementRecord::*Degrees;
    QString TBoringManagementRecord::*Minutes;
    QString TBoringManagementRecord::*Seconds;
};

// The version test runs only when the child is read, on the context copied into the lambda.
Row AngleRow(const QString& base, AngleFields fields, const ReadContext& context)
{
    using namespace IndexText;
    return {.Name = base, .Kind = ChildKind::Optional,
            .Read = [base, fields, context](const TBoringXmlCursor& c, TBoringManagementRecord& r) {
                // A text that does not split leaves all three members as they were.
                if (VersionAtMost<130>(context)) {
                    if (const std::optional<AngleTexts> parts = SplitDecimalDegrees(TextValue(c))) {
                        r.*fields.Degrees = parts->Degrees;
                        r.*fields.Minutes = parts->Minutes;
                        r.*fields.Seconds = parts->Seconds;
                    }
                    return;
                }
                // Builds a row that copies one child's text into one member.
                const auto part = [](const QString& name, QString TBoringManagementRecord::*field) {
                    return Row{.Name = name, .Kind = ChildKind::Optional,
                               .Read = [field](const TBoringXmlCursor& p, TBoringManagementRecord& r) {
                                   r.*field = TextValue(p);
                               }};
                };
                const Row parts[] = {part(base + DegreeSuffix, fields.Degrees),
                                     part(base + MinuteSuffix, fields.Minutes),
                                     part(base + SecondSuffix, fields.Seconds)};
                // The three parts are looked up inside the angle element itself, not beside it.
                ReadIndexElement(c.Current, r, parts, context);
            }};
}

// The groups of the extended form, in the order they are read.
using GroupReader = bool (TBoringManagementReader::*)(TQdXmlNode*, TBoringManagementRecord&);
// Name refers to one of the IndexText constants; Read is called on the reader with the group
// element and the record.
struct EntryGroup {
    const QString& Name;
    GroupReader Read;
};

// Rows are added in this order; the 12 in the type must match the number of entries.
const std::array<EntryGroup, 12> EntryGroups = {{
    {IndexText::SurveyBasicInfo, &TBoringManagementReader::ReadEntrySurveyInfo},
    {IndexText::SurveyPeriod, &TBoringManagementReader::ReadEntrySurveyPeriod},
    {IndexText::SurveyLocation, &TBoringManagementReader::ReadEntrySurveyPosition},
    {IndexText::LongitudeLatitude, &TBoringManagementReader::ReadEntryLonLatInfo},
    {IndexText::BoringBasicInfo, &TBoringManagementReader::ReadEntryBoringBasics},
    {IndexText::SurveyCompany, &TBoringManagementReader::ReadEntryCompanyStaff},
    {IndexText::HammerTool, &TBoringManagementReader::ReadEntryHammerTool},
    {IndexText::NValueTool, &TBoringManagementReader::ReadEntryNValueTool},
    {IndexText::Machine, &TBoringManagementReader::ReadEntryDrillingMachine},
    {IndexText::Engine, &TBoringManagementReader::ReadEntryEngine},
    {IndexText::Pump, &TBoringManagementReader::ReadEntryPump},
    {IndexText::Derrick, &TBoringManagementReader::ReadEntryDerrickType},
}};

} // namespace

bool TBoringManagementReader::ReadBoringEntry(TQdXmlNode* element)
{
    using enum ChildKind;
    using namespace IndexText;
    using R = TBoringManagementRecord;
    const ReadContext context = Context();
    const auto text = [](QString R::*field) {
        return [field](const TBoringXmlCursor& c, R& r) { r.*field = TextValue(c); };
    };

    // The rows are built at run time because their set and some of their names depend on the
    // version and on the extended form.
    std::vector<Row> rows;
    // From 1.30 the name is read from BoringName, and at 1.20 and below from BoringNumber; both
    // fill the record's BoringName.
    if (VersionFrom<130>(context))
        rows.push_back({.Name = BoringName, .Kind = Optional, .Read = text(&R::BoringName)});
    rows.push_back({.Name = BoringSerialNumber, .Kind = Optional,
                    .Read = [](const TBoringXmlCursor& c, R& r) { r.SerialNumber = IntValue(c); }});
    if (VersionAtMost<120>(context))
        rows.push_back({.Name = BoringNumber, .Kind = Optional, .Read = text(&R::BoringName)});
    rows.push_back(AngleRow(Longitude, {&R::LongitudeDegrees, &R::LongitudeMinutes, &R::LongitudeSeconds}, context));
    rows.push_back(AngleRow(Latitude, {&R::LatitudeDegrees, &R::LatitudeMinutes, &R::LatitudeSeconds}, context));
    // The datum is read from 1.40 on, or in the extended form at any version.
    if (VersionFrom<140>(context) || Extended) {
        // The index's geodetic system is that of its first entry.
        rows.push_back({.Name = GeodeticDatum, .Kind = Optional, .Read = [this](const TBoringXmlCursor& c, R&) {
                            // Borings is still empty only while the first entry is read, because
                            // the record is appended after reading; the datum of every later entry
                            // is read and dropped.
                            if (Data->Borings.empty())
                                Data->GeodeticSystem = IntValue(c);
                        }});
    }
    rows.push_back({.Name = CollarElevation, .Kind = Optional,
                    .Read = [](const TBoringXmlCursor& c, R& r) { r.CollarElevation = MeterValue(c); }});
    // Up to 1.50 the length is under DrilledLength, later under BoredLength; both are stored as a
    // depth in TotalLength.
    rows.push_back({.Name = VersionAtMost<150>(context) ? DrilledLength : BoredLength, .Kind = Optional,
                    .Read = [](const TBoringXmlCursor& c, R& r) { r.TotalLength = DepthValue(c); }});
    rows.push_back({.Name = LogKind, .Kind = Optional, .Read = [context](const TBoringXmlCursor& c, R& r) {
                        r.LogKind = LogKindCode(TextValue(c), context);
                    }});
    // The file names are held one level down, in a group each.
    const Row exchangeData[] = {{.Name = ExchangeDataFileName, .Kind = Optional, .Read = text(&R::ExchangeDataFileName)}};
    const Row electronicLog[] = {{.Name = ElectronicLogFileName, .Kind = Optional, .Read = text(&R::ElectronicLogFileName)}};
    const Row simplifiedLog[] = {{.Name = SimplifiedLogFileName, .Kind = Optional, .Read = text(&R::SimplifiedLogFileName)}};
    rows.push_back(GroupRow<R>(ExchangeData, exchangeData, context));
    rows.push_back(GroupRow<R>(ElectronicLog, electronicLog, context));
    rows.push_back(GroupRow<R>(SimplifiedLog, simplifiedLog, context));
    // Every BoringComment child is appended in document order.
    rows.push_back({.Name = BoringComment, .Kind = Repeated,
                    .Read = [](const TBoringXmlCursor& c, R& r) { r.BoringComments.push_back(TextValue(c)); }});
    const Row coordinates[] = {
        {.Name = Coordinate, .Kind = Repeated,
         .Read = [](const TBoringXmlCursor& c, R& r) { r.LocalCoordinates.push_back(TextValue(c)); }},
    };
    if (Extended) {
        // &group refers into the static EntryGroups array, so it stays valid inside the lambda
        // after the loop ends.
        for (const EntryGroup& group : EntryGroups) {
            rows.push_back({.Name = group.Name, .Kind = Optional,
                            .Read = [this, &group](const TBoringXmlCursor& c, R& r) { (this->*group.Read)(c.Current, r); }});
        }
        // Local coordinates come after the twelve groups and only in the extended form; each
        // Coordinate text is appended.
        rows.push_back(GroupRow<R>(LocalCoordinates, coordinates, context));
    }

    // Each call starts from a new record; it is appended to Borings whatever ReadIndexElement
    // returns.
    TBoringManagementRecord record;
    ReadIndexElement(element, record, std::span<const Row>(rows), context);
    Data->Borings.push_back(std::move(record));
    return true;
}
