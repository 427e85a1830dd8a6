// Reader of the longitude and latitude of a borehole, and of one angle in three parts.
#include "base/EConvertError.h"
#include "import/BedDataFrame.h"
#include "import/TitleReaders.h"
#include "import/TitleTexts.h"

namespace {

// Each part reader only copies the element's text; the value is checked later, when ReadAngle
// calculates the angle from all three texts.
void ReadDegrees(const TBoringXmlCursor& found, TCoodinate& angle) { angle.DegreeText = TextValue(found); }
void ReadMinutes(const TBoringXmlCursor& found, TCoodinate& angle) { angle.MinuteText = TextValue(found); }
void ReadSeconds(const TBoringXmlCursor& found, TCoodinate& angle) { angle.SecondText = TextValue(found); }

} // namespace

bool ReadAngle(TBoringXmlCursor& cursor, TCoodinate& angle, const QString& base)
{
    using enum ChildKind;
    // Each part name is the stem plus a suffix, for example the longitude stem plus "_度". All
    // three parts are keys, so any missing one gives KeyMissing, and the function returns before
    // Calculate runs.
    const ChildSpec<TCoodinate> parts[] = {
        {.Name = base + TitleText::DegreeSuffix, .Kind = Key, .Read = ReadDegrees},
        {.Name = base + TitleText::MinuteSuffix, .Kind = Key, .Read = ReadMinutes},
        {.Name = base + TitleText::SecondSuffix, .Kind = Key, .Read = ReadSeconds},
    };
    // No row tests the version.
    if (ReadChildren(cursor, angle, parts, ReadContext{}) == ReadOutcome::KeyMissing)
        return false;
    // A bad coordinate leaves that angle unset; the texts stay as read and the import goes on.
    try {
        // Calculate is reached only when all three parts were found. An EConvertError from a bad
        // part text is caught here, so the reader still returns true.
        angle.Calculate();
    } catch (const EConvertError&) {
        angle.Angle = NullInt64;
    }
    return true;
}

bool ReadLongitudeLatitudeInfo(TQdXmlNode* element, TBoringLogInfo& info, const TBoringVersion& version)
{
    using enum ChildKind;
    TBoringXmlCursor cursor(element);
    if (!cursor.CheckElement(TitleText::LongitudeLatitude))
        return false;
    // The entry is built locally, so info changes only after every key child of both angles and of
    // the section has been read.
    TLongitudeLatitudeInfo entry;
    entry.VersionCode = version.GetVersionCode();
    // Longitude is read before latitude. A missing longitude part stops the read before latitude
    // is tried, and the entry is dropped.
    if (!ReadAngle(cursor, entry.Longitude, TitleText::Longitude) || !ReadAngle(cursor, entry.Latitude, TitleText::Latitude))
        return false;
    // The acquisition method text is flagged as undefined up to 2.01 and not to be read there. The
    // other three rows are keys.
    const ChildSpec<TLongitudeLatitudeInfo> children[] = {
        {.Name = TitleText::AcquisitionMethodCode, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TLongitudeLatitudeInfo& e) { e.AcquisitionMethodCode = IntValue(c); }},
        {.Name = TitleText::AcquisitionMethodText, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TLongitudeLatitudeInfo& e) { e.AcquisitionMethodText = TextValue(c); },
         .UndefinedIn = VersionAtMost<201>, .ReadWhenUndefined = false},
        {.Name = TitleText::PrecisionCode, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TLongitudeLatitudeInfo& e) { e.PrecisionCode = IntValue(c); }},
        {.Name = TitleText::GeodeticDatum, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TLongitudeLatitudeInfo& e) { e.GeodeticDatum = IntValue(c); }},
    };
    // This context carries the version, unlike the angles' empty one, because the method-text row
    // tests it.
    if (ReadChildren(cursor, entry, children, ReadContext{&version}) == ReadOutcome::KeyMissing)
        return false;
    // Only a complete entry replaces the position, the constructor's default included.
    info.LongitudeLatitudes.assign(1, std::move(entry));
    // This result comes after the entry is stored, so it cannot undo the assignment.
    return cursor.CheckNoMoreElements();
}
