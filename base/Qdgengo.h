#pragma once

#include <QString>
#include <vector>

#include "base/ZelvoNumUtil.h"

// One Japanese era (元号).
struct TJapaneseEra {
    QString Name;      // "平成"
    QString ShortName; // "平"
    QString RomanName; // "Heisei"
    QString Initial;   // "H"
    TDateTime Start = 0; // the era's first day, at midnight
};

// The known eras, in ascending order of Start; filled on first use and kept for the run.
extern std::vector<TJapaneseEra> EraTable;

// Replaces the table by the era list of the system settings store, key
// "\SYSTEM\CurrentControlSet\Control\Nls\Calendars\Japanese\Eras" (one text value per era, named
// "yyyy mm dd" after its first day, holding "Name_ShortName_RomanName_Initial"); by the built-in eras
// when that key is not there. Values of any other shape are skipped.
void LoadEraTable();

// The calendar year of the era's first day, which is year 1 (元年) of the era.
int EraStartYear(const TJapaneseEra& era);

// Appends 明治, 大正, 昭和, 平成 and 令和.
void AddBuiltInEras();

// The Gregorian year that a year text names ("平成30", "平30", "平成元", "西暦2019", "2019"),
// or -1 when it names none. Era years are not checked against the era's span.
int EraYearTextToYear(const QString& text);

// Reads a Gregorian or Japanese-era date text ("2019/5/1", "2019年5月1日", "H31.4.30", "平成元年5月1日",
// "5/1" in the current year, full-width forms too). True with the date at midnight in out; false,
// out unchanged, when the text is no date. Blanks around the text are not removed here.
bool ParseDateText(const QString& text, TDateTime& out);
