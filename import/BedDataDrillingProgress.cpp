// Readers of the drilling progress: how deep the hole was by each date, which gives the bottle
// labels their sampling dates.
#include "import/BedDataDates.h"
#include "import/BedDataTexts.h"
#include "import/TBedDataReader.h"

namespace {

void ReadDepth(const TBoringXmlCursor& c, TDrillingProgress& progress) { progress.DrillingDepth = DepthValue(c); }

struct ProgressNames {
    QString Family;
    QString Date;
    QString Depth;
    QString Casing;
};

// The progress is named after digging up to 3.00 and after boring from 4.00.
ProgressNames NamesFor(std::int32_t version)
{
    if (version < 301)
        return {BedText::DiggingProgress, BedText::DiggingProgressDate, BedText::DiggingProgressDepth,
                BedText::DiggingProgressCasing};
    return {BedText::BoringProgress, BedText::BoringProgressDate, BedText::BoringProgressDepth,
            BedText::BoringProgressCasing};
}

} // namespace

bool TBedDataReader::ReadDrillingProgressV110(TBoringXmlCursor& data)
{
    using enum ChildKind;
    DateParts date;
    const ChildSpec<TDrillingProgress> rows[] = {
        DatePartRow<TDrillingProgress>(BedText::DiggingProgressYear, date.Year),
        DatePartRow<TDrillingProgress>(BedText::DiggingProgressMonth, date.Month),
        DatePartRow<TDrillingProgress>(BedText::DiggingProgressDay, date.Day),
        {.Name = BedText::DiggingProgressDepth, .Kind = Key, .Read = ReadDepth},
    };
    FamilyRules<TDrillingProgress> rules;
    // 1.10 knows no casing depth, yet every record of it carries one casing entry.
    rules.Complete = [&date](const TBoringXmlCursor&, TDrillingProgress& progress) {
        progress.MeasuringDate = JoinDateParts(date);
        progress.Casings.emplace_back();
    };
    return ReadFamily(data, BedText::DiggingProgress, records->DrillingProgresses, rows, Context(), rules);
}

bool TBedDataReader::ReadDrillingProgress(TBoringXmlCursor& data)
{
    using enum ChildKind;
    const ProgressNames names = NamesFor(Version());
    const ChildSpec<TDrillingProgress> rows[] = {
        {.Name = names.Date, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TDrillingProgress& progress) { progress.MeasuringDate = TextValue(c); }},
        {.Name = names.Depth, .Kind = Key, .Read = ReadDepth},
        // Only the first casing child is read: a record carries one casing entry at most.
        {.Name = names.Casing, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TDrillingProgress& progress) {
             progress.Casings.emplace_back().BottomDepth = DepthValue(c);
         },
         .WarnWhenAbsent = VersionIs<200>},
    };
    return ReadFamily(data, names.Family, records->DrillingProgresses, rows, Context());
}
