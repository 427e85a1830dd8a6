// Readers of the judgement tables, which define the classes a log uses, and of the class data,
// which give the class down to a depth or over a depth range.
#include "base/MessageSink.h"
#include "import/BedDataTexts.h"
#include "import/JudgementTables.h"
#include "import/TBedDataReader.h"

namespace {

// The code child of a class element repeats the element's name: "硬軟区分_硬軟区分".
QString ClassCodeName(const QString& name)
{
    // For a name such as "X" this yields "X_X"; the class readers below use it as the name of the
    // code child of each class element.
    return name + QLatin1Char('_') + name;
}

// Shared by the range and the single-depth class readers: the code child's integer goes into the
// record's Number.
template <typename Record>
void ReadClassCode(const TBoringXmlCursor& c, Record& r)
{
    r.Number = IntValue(c);
}

// One bottom-depth getter serves both the range tables and the single-depth tables, so both read
// the bottom into the same Depth field.
void ReadBottomDepth(const TBoringXmlCursor& c, TBasicDepthDataObject& r) { r.Depth = DepthValue(c); }

// The code and symbol every row of a judgement table must have.
template <typename Row>
ChildSpec<Row> RowCode(const QString& table)
{
    // Every judgement table, plain or itemised, names its code child as the table name plus the
    // code suffix; as a key child it must be present in each row.
    return {.Name = table + BedText::TableCodeSuffix, .Kind = ChildKind::Key,
            .Read = [](const TBoringXmlCursor& c, Row& r) { r.Code = IntValue(c); }};
}

template <typename Row>
ChildSpec<Row> RowSymbol(const QString& table)
{
    // Same scheme as RowCode: the symbol child is the table name plus the symbol suffix, read as
    // text and required.
    return {.Name = table + BedText::TableSymbolSuffix, .Kind = ChildKind::Key,
            .Read = [](const TBoringXmlCursor& c, Row& r) { r.Symbol = TextValue(c); }};
}

// Class data over depth ranges; a missing code leaves 0 unreported. `undefinedFamily`: when the
// family is reported as not defined.
bool ReadRangeClasses(TBoringXmlCursor& data, const QString& name, std::vector<TRangeDepthIntObject>& list,
                      const ReadContext& context, VersionTest undefinedFamily)
{
    using enum ChildKind;
    // Top and bottom are key children. The code child has no WarnWhenAbsent, so a range without
    // one is kept without a warning.
    const std::array<ChildSpec<TRangeDepthIntObject>, 3> children = {{
        {.Name = name + BedText::ClassTopDepthSuffix, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TRangeDepthIntObject& r) { r.TopDepth = DepthValue(c); }},
        {.Name = name + BedText::ClassBottomDepthSuffix, .Kind = Key, .Read = ReadBottomDepth},
        {.Name = ClassCodeName(name), .Kind = Optional, .Read = ReadClassCode<TRangeDepthIntObject>},
    }};
    // The rules differ from the defaults only in UndefinedFamily, which callers set to nullptr or
    // to a version test.
    FamilyRules<TRangeDepthIntObject> rules;
    rules.UndefinedFamily = undefinedFamily;
    return ReadFamily(data, name, list, children, context, rules);
}

// A range without a bottom cannot be placed in the log and is removed; a range without a top
// starts where the range before it ended (0 m for the first). True when any was removed.
bool RemoveRangesWithoutBottom(std::vector<TRangeDepthIntObject>& ranges)
{
    std::vector<TRangeDepthIntObject> kept;
    kept.reserve(ranges.size());
    // Starts at 0 so that a first range without a top is placed from 0 m.
    TDepth reached(0);
    for (TRangeDepthIntObject& range : ranges) {
        // A dropped range does not move `reached`. Example: ranges (no top, bottom 2), (top 3, no
        // bottom), (no top, bottom 5) keep two ranges, with tops 0 and 2.
        if (range.Depth.IsNull())
            continue;
        if (range.TopDepth.IsNull())
            range.TopDepth = reached;
        // The next range without a top starts at this bottom, not at this range's top.
        reached = range.Depth;
        kept.push_back(std::move(range));
    }
    // Only bottomless ranges are dropped, so a size difference means at least one was removed.
    const bool removed = kept.size() != ranges.size();
    ranges = std::move(kept);
    return removed;
}

} // namespace

// Reads a plain judgement table. Code and symbol are required in each row; the division and
// description texts are optional and are warned about only where warnTextsAbsent holds. The family
// uses the default rules.
bool ReadClassTables(TBoringXmlCursor& data, const QString& name, std::vector<TBoringLogTable>& list,
                     const ReadContext& context, VersionTest warnTextsAbsent)
{
    using enum ChildKind;
    using namespace BedText;
    const std::array<ChildSpec<TBoringLogTable>, 4> children = {{
        RowCode<TBoringLogTable>(name),
        RowSymbol<TBoringLogTable>(name),
        {.Name = name + TableClassSuffix, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TBoringLogTable& r) { r.Division = TextValue(c); },
         .WarnWhenAbsent = warnTextsAbsent},
        {.Name = name + TableDescriptionSuffix, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TBoringLogTable& r) { r.Description = TextValue(c); },
         .WarnWhenAbsent = warnTextsAbsent},
    }};
    return ReadFamily(data, name, list, children, context);
}

// Reads itemised judgement tables on two levels. Each table element holds repeated item names and
// nested row elements. Each row has a required code and symbol and any number of descriptions,
// appended in document order.
bool ReadItemTables(TBoringXmlCursor& data, const QString& name, std::vector<TBoringLogItemTable>& list,
                    const ReadContext& context, VersionTest undefinedFamily)
{
    using enum ChildKind;
    using namespace BedText;
    const std::array<ChildSpec<TBoringLogItemTableRow>, 3> rowChildren = {{
        RowCode<TBoringLogItemTableRow>(name),
        RowSymbol<TBoringLogItemTableRow>(name),
        {.Name = name + TableDescriptionSuffix, .Kind = Repeated,
         .Read = [](const TBoringXmlCursor& c, TBoringLogItemTableRow& r) { r.Descriptions << TextValue(c); }},
    }};
    // The nested reader captures rowName, rowChildren and context by reference, so tableChildren
    // must not be used after this function returns.
    const QString rowName = name + TableRowSuffix;
    const std::array<ChildSpec<TBoringLogItemTable>, 2> tableChildren = {{
        {.Name = name + TableItemNameSuffix, .Kind = Repeated,
         .Read = [](const TBoringXmlCursor& c, TBoringLogItemTable& t) { t.ItemNames << TextValue(c); }},
        {.Name = rowName, .Kind = Nested,
         .ReadNested = [&](TBoringXmlCursor& table, TBoringLogItemTable& t) {
             // The rows of each table go into the Rows of that table alone, and this nested read's
             // result is what the outer family reader gets back.
             return ReadFamily(table, rowName, t.Rows, rowChildren, context);
         }},
    }};
    FamilyRules<TBoringLogItemTable> rules;
    rules.UndefinedFamily = undefinedFamily;
    return ReadFamily(data, name, list, tableChildren, context, rules);
}

bool TBedDataReader::ReadJudgementTable(TBoringXmlCursor& data, const QString& name, std::vector<TBoringLogTable>& list)
{
    // Missing division or description texts are warned about only for versions up to 2.01.
    return ReadClassTables(data, name, list, Context(), VersionAtMost<201>);
}

bool TBedDataReader::ReadItemJudgementTable(TBoringXmlCursor& data, const QString& name,
                                            std::vector<TBoringLogItemTable>& list)
{
    // Passing nullptr gives no UndefinedFamily test for these tables.
    return ReadItemTables(data, name, list, Context(), nullptr);
}

bool TBedDataReader::ReadDepthClassData(TBoringXmlCursor& data, const QString& name, std::vector<TDepthIntObject>& list)
{
    using enum ChildKind;
    // A missing code is stored as 0, not as not set: up to 2.10 it is also warned about.
    const std::array<ChildSpec<TDepthIntObject>, 2> children = {{
        {.Name = name + BedText::ClassBottomDepthSuffix, .Kind = Key, .Read = ReadBottomDepth},
        {.Name = ClassCodeName(name), .Kind = Optional, .Read = ReadClassCode<TDepthIntObject>,
         .WarnWhenAbsent = VersionAtMost<210>},
    }};
    return ReadFamily(data, name, list, children, Context());
}

bool TBedDataReader::ReadRangeDepthClassData(TBoringXmlCursor& data, const QString& name,
                                             std::vector<TRangeDepthIntObject>& list)
{
    return ReadRangeClasses(data, name, list, Context(), nullptr);
}

bool TBedDataReader::ReadFractureDegreeTable(TBoringXmlCursor& data)
{
    // The fracture degree tables are itemised tables, with the undefined-family test holding up to
    // 3.00.
    return ReadItemTables(data, BedText::FractureDegreeTable, records->FractureDegreeTables, Context(),
                          VersionAtMost<300>);
}

bool TBedDataReader::ReadFractureDegree(TBoringXmlCursor& data)
{
    // The result is that of the read alone; dropping bottomless ranges afterwards shows a message
    // but does not change it.
    const bool nothingDropped =
        ReadRangeClasses(data, BedText::FractureDegree, records->FractureDegrees, Context(), VersionAtMost<300>);
    // This runs over the whole FractureDegrees list, so it also covers any ranges already in it
    // before this read.
    if (RemoveRangesWithoutBottom(records->FractureDegrees))
        ShowMessageBox(BedText::FractureDegreeWithoutBottom);
    return nothingDropped;
}

bool TBedDataReader::ReadRockMassClassTable(TBoringXmlCursor& data)
{
    return ReadItemJudgementTable(data, BedText::RockMassClassTable, records->RockMassClassTables);
}

bool TBedDataReader::ReadRockMassClass(TBoringXmlCursor& data)
{
    return ReadDepthClassData(data, BedText::RockMassClass, records->RockMassClasses);
}

// Pairs each class table with its class data. From version 301 the V400 texts are used for every
// family except hardness, which has one name: version 300 picks CrackTable and Crack, while 301
// picks CrackTableV400 and CrackV400.
std::array<TBedDataReader::ClassFamily, 5> TBedDataReader::ClassFamilies() const
{
    using namespace BedText;
    const bool renamed = Version() >= 301;
    const auto pick = [renamed](const QString& upToV300, const QString& fromV400) {
        return renamed ? fromV400 : upToV300;
    };
    // The pointers in the returned array point into the lists of *records, not into copies of
    // them.
    TBoringLogRecords& r = *records;
    return {{{HardnessTable, &r.HardnessTable, Hardness, &r.Hardnesses},
             {pick(CoreShapeTable, CoreShapeTableV400), &r.CoreShapeTable, pick(CoreShape, CoreShapeV400),
              &r.CoreShapes},
             {pick(CrackTable, CrackTableV400), &r.CrackTable, pick(Crack, CrackV400), &r.Cracks},
             {pick(WeatheringTable, WeatheringTableV400), &r.WeatheringTable, pick(Weathering, WeatheringV400),
              &r.Weatherings},
             {pick(AlterationTable, AlterationTableV400), &r.AlterationTable, pick(Alteration, AlterationV400),
              &r.Alterations}}};
}
