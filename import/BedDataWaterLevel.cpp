// Readers of the water levels measured in the hole.
#include "import/BedDataWaterLevel.h"

#include <algorithm>

#include "import/BedDataDates.h"
#include "import/BedDataTexts.h"
#include "import/TBedDataReader.h"

namespace {

// Codes of the remark keywords: the water in tens, the kind of level in units.
const TextCode WaterKeywords[] = {{BedText::WaterClear, 10}, {BedText::WaterMud, 20}};
// List order decides the kind: TakeFirstKeyword stops at the first entry found in the remark,
// wherever it stands in the text, so only one level keyword is taken. Both "none" spellings give
// 1. A remark holding the mud keyword and the confined keyword gives 20 + 3 = 23.
const TextCode LevelKeywords[] = {
    {BedText::LevelNone, 1},     {BedText::LevelNoneKanji, 1}, {BedText::LevelUnconfined, 2},
    {BedText::LevelConfined, 3}, {BedText::LevelPerched, 4},   {BedText::LevelFlowing, 5},
};

// The rules FilterCode applies to the drilling state code read from the document.
const CodeRule DrillingStateCodes[] = {{1, 4}, {9, 9}};

// The code of the first keyword of the list found in the text, which loses it; 0 for none.
std::int32_t TakeFirstKeyword(QString& text, std::span<const TextCode> keywords)
{
    // Only the first matching entry is removed; later keywords of the same list stay in the text.
    for (const TextCode& keyword : keywords) {
        if (const std::int32_t code = TakeKeywordCode(text, keyword.Text, keyword.Code))
            return code;
    }
    // Zero adds nothing to the kind code, so a remark with no water keyword gives the level code
    // alone.
    return 0;
}

// Standard 4.00 documents write the kind in the remark: the code child is not theirs.
bool StandardFrom400(const ReadContext& context)
{
    // Extended documents keep the code child whatever their version.
    return !context.extended && context.Version() >= 400;
}

void ReadLevel(const TBoringXmlCursor& c, TWaterLevel& level) { level.WaterLevel = DepthValue(c); }

struct DrillingStateNames {
    QString Code;
    QString Text;
};

// The drilling state is named after digging up to 3.00 and after boring from 4.00.
DrillingStateNames StateNames(std::int32_t version)
{
    // 300 and below (300 < 301) take the digging names; 301 and above, 400 included, take the
    // boring names.
    if (version < 301)
        return {BedText::WaterLevelDiggingStateCode, BedText::WaterLevelDiggingState};
    return {BedText::WaterLevelBoringStateCode, BedText::WaterLevelBoringState};
}

} // namespace

std::int32_t TakeKeywordCode(QString& text, const QString& keyword, std::int32_t code)
{
    // Finds the first exact occurrence only, so a keyword written twice keeps its second copy.
    const qsizetype at = text.indexOf(keyword);
    if (at < 0)
        return 0;
    qsizetype length = keyword.size();
    // The bounds check keeps the look-ahead inside the text: with "A,B" and keyword "A" the text
    // becomes "B"; with "A" alone it becomes empty.
    if (at + length < text.size() && text[at + length] == u',')
        ++length;
    text.remove(at, length);
    return code;
}

void TakeWaterLevelKeywords(TWaterLevel& level)
{
    // Works on a copy, written back once both lists have been taken out.
    QString remark = level.KindRemark;
    const std::int32_t water = TakeFirstKeyword(remark, WaterKeywords);
    const std::int32_t kind = TakeFirstKeyword(remark, LevelKeywords);
    level.KindCode = water + kind;
    // all_of is true on an empty remark too, so an emptied remark and one left as ", " both end up
    // empty.
    if (std::all_of(remark.cbegin(), remark.cend(), [](QChar c) { return c == u' ' || c == u','; }))
        remark.clear();
    level.KindRemark = remark;
}

// The three date rows fill date, and Complete, which captures it by reference, joins the parts
// into MeasuringDate. The rows and rules therefore depend on date living until ReadFamily returns.
bool TBedDataReader::ReadWaterLevelV110(TBoringXmlCursor& data)
{
    using enum ChildKind;
    DateParts date;
    const ChildSpec<TWaterLevel> rows[] = {
        DatePartRow<TWaterLevel>(BedText::WaterLevelYear, date.Year),
        DatePartRow<TWaterLevel>(BedText::WaterLevelMonth, date.Month),
        DatePartRow<TWaterLevel>(BedText::WaterLevelDay, date.Day),
        // Required although its value is not kept.
        {.Name = BedText::WaterLevelDrilledDepth, .Kind = Key},
        {.Name = BedText::WaterLevelLevel, .Kind = Key, .Read = ReadLevel},
        {.Name = BedText::WaterLevelKind, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TWaterLevel& level) { level.KindRemark = TextValue(c); }},
    };
    FamilyRules<TWaterLevel> rules;
    rules.Complete = [&date](const TBoringXmlCursor& element, TWaterLevel& level) {
        level.MeasuringDate = JoinDateParts(date);
        // Draw comes from the parent element's attribute: any value other than WaterLevelNoDraw
        // counts as drawn.
        level.Draw = element.Parent->Attributes.GetValue(BedText::WaterLevelDrawAttribute) != BedText::WaterLevelNoDraw;
    };
    return ReadFamily(data, BedText::WaterLevel, records->WaterLevels, rows, Context(), rules);
}

bool TBedDataReader::ReadWaterLevel(TBoringXmlCursor& data)
{
    using enum ChildKind;
    // Kept in a local because the drilling-state reader captures it by reference while ReadFamily
    // runs.
    const ReadContext context = Context();
    const DrillingStateNames state = StateNames(Version());
    const ChildSpec<TWaterLevel> rows[] = {
        {.Name = BedText::WaterLevelDate, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TWaterLevel& level) { level.MeasuringDate = TextValue(c); }},
        {.Name = state.Code, .Kind = Key,
         .Read = [&context](const TBoringXmlCursor& c, TWaterLevel& level) {
             // The read value is passed through FilterCode with DrillingStateCodes and the
             // context, and its result is stored.
             level.DrillingStateCode = FilterCode(IntValue(c), DrillingStateCodes, context);
         }},
        {.Name = state.Text, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TWaterLevel& level) { level.DrillingState = TextValue(c); }},
        {.Name = BedText::WaterLevelLevel, .Kind = Key, .Read = ReadLevel},
        {.Name = BedText::WaterLevelKindCode, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TWaterLevel& level) { level.KindCode = IntValue(c); },
         .WarnWhenAbsent = VersionIs<200>, .UndefinedIn = StandardFrom400, .ReadWhenUndefined = false},
        {.Name = BedText::WaterLevelKindRemark, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TWaterLevel& level) { level.KindRemark = TextValue(c); }},
    };
    FamilyRules<TWaterLevel> rules;
    // Standard 4.00 documents skip the code child (ReadWhenUndefined is false), so their kind code
    // is built here from the remark's keywords instead.
    if (StandardFrom400(context))
        rules.Complete = [](const TBoringXmlCursor&, TWaterLevel& level) { TakeWaterLevelKeywords(level); };
    return ReadFamily(data, BedText::WaterLevel, records->WaterLevels, rows, context, rules);
}
