#pragma once

#include <QString>

#include "import/BedDataFrame.h"

// Dates of 1.10 borehole logs, which give a date as three children (year, month, day).
//
// A reader keeps a DateParts beside its table, reads the three children with DatePartRow rows
// (key children as a rule), and in its Complete hook sets the record's date text to
// JoinDateParts(parts): every row of an element runs before its Complete hook, so the parts
// are always those of the element in hand.
//
//     DateParts parts;
//     const ChildSpec<TWaterLevel> rows[] = {
//         DatePartRow<TWaterLevel>(BedText::WaterLevelYear, parts.Year), ...};
//     rules.Complete = [&parts](const TBoringXmlCursor&, TWaterLevel& r) { r.MeasuringDate = JoinDateParts(parts); };

struct DateParts {
    QString Year;
    QString Month;
    QString Day;
};

// Year, month and day joined by hyphen-minus. A month or day of one ASCII digit gets a leading
// zero, so that the text order of the dates is their order in time; the year and any other
// part stay as written (an empty month gives "2003--01").
QString JoinDateParts(const DateParts& parts);

// A key row that keeps the child's text in `part`.
template <typename Rec>
ChildSpec<Rec> DatePartRow(const QString& name, QString& part)
{
    return {.Name = name, .Kind = ChildKind::Key,
            .Read = [&part](const TBoringXmlCursor& found, Rec&) { part = TextValue(found); }};
}
