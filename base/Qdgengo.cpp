#include "base/Qdgengo.h"

#include <QDate>
#include <QStringList>
#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "base/QdClock.h"
#include "base/RegistryStore.h"
#include "base/DateTimeValue.h"

std::vector<TJapaneseEra> EraTable;

namespace {

const QString EraKey = QStringLiteral("\\SYSTEM\\CurrentControlSet\\Control\\Nls\\Calendars\\Japanese\\Eras");


// Two-digit years of a separator-only date fall within this many years before the current year and
// the years after it, as in the Japanese desktop's short-date conversion.
constexpr int TwoDigitYearWindow = 50;

bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A decimal whole number: leading blanks, an optional sign, then digits only; -1 for anything else
// and for numbers beyond int.
int WholeNumberOrMinusOne(QStringView text)
{
    while (text.startsWith(QLatin1Char(' ')))
        text = text.mid(1);
    bool negative = false;
    if (text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-'))) {
        negative = text.front() == QLatin1Char('-');
        text = text.mid(1);
    }
    if (text.isEmpty())
        return -1;
    long long value = 0;
    for (const QChar c : text) {
        if (!IsAsciiDigit(c))
            return -1;
        value = value * 10 + (c.unicode() - u'0');
        if (value > 2147483648LL)
            return -1;
    }
    value = negative ? -value : value;
    return value > 2147483647LL ? -1 : static_cast<int>(value);
}

// The date at midnight when year, month and day form a date of the Gregorian calendar (years 1 to 9999).
std::optional<TDateTime> EncodeDate(int year, int month, int day)
{
    if (year < 1 || year > 9999)
        return std::nullopt;
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return DateTimeOfDate(date);
}

std::optional<TJapaneseEra> EraFromSetting(const QString& valueName, const QString& data)
{
    const QStringList names = data.split(QLatin1Char('_'));
    const QStringList numbers = valueName.split(QLatin1Char(' '));
    if (names.size() < 4 || numbers.size() < 3)
        return std::nullopt;
    const std::optional<TDateTime> start = EncodeDate(
        WholeNumberOrMinusOne(numbers[0]), WholeNumberOrMinusOne(numbers[1]), WholeNumberOrMinusOne(numbers[2]));
    if (!start)
        return std::nullopt;
    return TJapaneseEra{names[0], names[1], names[2], names[3], *start};
}

void EnsureEraTable()
{
    if (EraTable.empty())
        LoadEraTable();
}

// Full-width digits and letters become ASCII, small letters capitals, and the separators that people
// use between the parts of a date "/". The full-width full stop stays: it is no separator.
QString Normalised(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0xFF10 && u <= 0xFF19)
            result.append(QChar(u - 0xFF10 + u'0'));
        else if (u >= 0xFF21 && u <= 0xFF3A)
            result.append(QChar(u - 0xFF21 + u'A'));
        else if (u >= 0xFF41 && u <= 0xFF5A)
            result.append(QChar(u - 0xFF41 + u'A'));
        else if (u >= u'a' && u <= u'z')
            result.append(QChar(u - u'a' + u'A'));
        else if (u == u'-' || u == u'.' || u == 0x30FB || u == 0x30FC || u == 0xFF0D || u == 0xFF0F || u == 0xFF65)
            result.append(QLatin1Char('/'));
        else
            result.append(c);
    }
    return result;
}

// The length of the era prefix at the start of the text: the roman name or the initial, the full or
// the short name; 0 when the text begins with no era.
qsizetype EraPrefixLength(const QString& text, const TJapaneseEra& era)
{
    const QString first = text.left(1);
    if (first == era.Initial) {
        const QString roman = era.RomanName.toUpper();
        return !roman.isEmpty() && text.startsWith(roman) ? roman.size() : 1;
    }
    if (first == era.ShortName)
        return !era.Name.isEmpty() && text.startsWith(era.Name) ? era.Name.size() : 1;
    return 0;
}

// Reads "y/m/d" or "m/d" (of the current year) as the Japanese desktop's short-date conversion does:
// blanks before each number and separator and at the end, one optional trailing "/", and two-digit
// years within the window around the current year.
std::optional<TDateTime> ConvertShortDate(const QString& text)
{
    qsizetype pos = 0;
    const auto skipBlanks = [&] {
        while (pos < text.size() && text[pos] == QLatin1Char(' '))
            ++pos;
    };
    const auto scanSeparator = [&] {
        skipBlanks();
        if (pos < text.size() && text[pos] == QLatin1Char('/')) {
            ++pos;
            return true;
        }
        return false;
    };
    // The number and its count of digits.
    const auto scanNumber = [&]() -> std::optional<std::pair<int, qsizetype>> {
        skipBlanks();
        const qsizetype start = pos;
        while (pos < text.size() && IsAsciiDigit(text[pos]))
            ++pos;
        const int value = WholeNumberOrMinusOne(QStringView(text).mid(start, pos - start));
        if (value < 0)
            return std::nullopt;
        return std::pair{value, pos - start};
    };

    const auto first = scanNumber();
    if (!first || !scanSeparator())
        return std::nullopt;
    const auto second = scanNumber();
    if (!second)
        return std::nullopt;
    // The clock is read only for a text that needs the year: it costs more than the rest.
    const auto currentYear = [] { return CurrentDate().year(); };
    int year = 0;
    int month = first->first;
    int day = second->first;
    if (!scanSeparator()) {
        year = currentYear();
    } else {
        const auto third = scanNumber();
        if (!third)
            return std::nullopt;
        year = first->first;
        month = second->first;
        day = third->first;
        if (first->second <= 2) {
            const int centuryBase = currentYear() - TwoDigitYearWindow;
            year += centuryBase / 100 * 100;
            if (year < centuryBase)
                year += 100;
        }
    }
    scanSeparator();
    skipBlanks();
    if (pos != text.size())
        return std::nullopt;
    return EncodeDate(year, month, day);
}

} // namespace

int EraStartYear(const TJapaneseEra& era)
{
    return DateOfDateTime(era.Start).year();
}

void AddBuiltInEras()
{
    struct BuiltIn {
        const char16_t* name;
        const char16_t* shortName;
        const char16_t* romanName;
        const char16_t* initial;
        int year, month, day;
    };
    static const std::array<BuiltIn, 5> eras{{
        {u"明治", u"明", u"Meiji", u"M", 1868, 1, 1},
        {u"大正", u"大", u"Taisho", u"T", 1912, 7, 30},
        {u"昭和", u"昭", u"Showa", u"S", 1926, 12, 25},
        {u"平成", u"平", u"Heisei", u"H", 1989, 1, 8},
        {u"令和", u"令", u"Reiwa", u"R", 2019, 5, 1},
    }};
    for (const BuiltIn& era : eras) {
        EraTable.push_back({QString::fromUtf16(era.name), QString::fromUtf16(era.shortName),
                            QString::fromUtf16(era.romanName), QString::fromUtf16(era.initial),
                            *EncodeDate(era.year, era.month, era.day)});
    }
}

void LoadEraTable()
{
    EraTable.clear();
    TRegistryStore store(TRegistryScope::System);
    if (!store.OpenKeyReadOnly(EraKey)) {
        AddBuiltInEras();
        return;
    }
    for (const QString& valueName : store.GetValueNames()) {
        const std::optional<QString> data = store.ReadString(valueName);
        if (!data || data->isEmpty())
            continue;
        if (const std::optional<TJapaneseEra> era = EraFromSetting(valueName, *data))
            EraTable.push_back(*era);
    }
    std::stable_sort(EraTable.begin(), EraTable.end(),
                     [](const TJapaneseEra& a, const TJapaneseEra& b) { return a.Start < b.Start; });
}

int EraYearTextToYear(const QString& text)
{
    EnsureEraTable();
    const auto era = std::find_if(EraTable.begin(), EraTable.end(), [&](const TJapaneseEra& e) {
        return !e.Name.isEmpty() && !text.isEmpty() && e.Name.front() == text.front();
    });
    if (era != EraTable.end()) {
        const int firstYear = EraStartYear(*era);
        // Both "平成30" and "平30": the number starts after the era's characters.
        const qsizetype numberStart = text.size() >= 3 && era->Name.size() >= 2 && text[1] == era->Name[1] ? 2 : 1;
        if (text.size() <= numberStart)
            return -1;
        if (text[numberStart] == u'元')
            return firstYear;
        const int eraYear = WholeNumberOrMinusOne(QStringView(text).mid(numberStart));
        if (eraYear == -1)
            return -1;
        // A year that int cannot hold names no year either.
        const long long year = static_cast<long long>(eraYear) + firstYear - 1;
        return year > std::numeric_limits<int>::max() ? -1 : static_cast<int>(year);
    }
    QStringView rest(text);
    if (rest.startsWith(u"西暦"))
        rest = rest.mid(2);
    else if (rest.startsWith(u'西'))
        rest = rest.mid(1);
    return WholeNumberOrMinusOne(rest);
}

bool ParseDateText(const QString& text, TDateTime& out)
{
    QString work = Normalised(text);
    if (work.isEmpty())
        return false;

    std::optional<QString> eraName;
    if (!IsAsciiDigit(work.front())) {
        EnsureEraTable();
        for (const TJapaneseEra& era : EraTable) {
            qsizetype yearStart = EraPrefixLength(work, era);
            if (yearStart == 0)
                continue;
            if (yearStart < work.size() && work[yearStart] == QLatin1Char('/'))
                ++yearStart;
            if (work.size() - yearStart < 2)
                return false;
            work = work.mid(yearStart);
            eraName = era.Name;
            break;
        }
    }

    std::array<QString, 3> parts;
    QString yearText;
    QString monthText;
    QString dayText;
    int count = 0;
    for (const QChar c : work) {
        if (c == QLatin1Char('/')) {
            if (count == 2)
                break;
            ++count;
        } else if (c == u'年') {
            if (count != 0)
                return false;
            yearText = parts[0];
            count = 1;
        } else if (c == u'月') {
            if (count == 2 || (count == 1 && yearText.isEmpty()))
                return false;
            monthText = parts[count];
            ++count;
        } else if (c == u'日') {
            if (count == 0 || monthText.isEmpty() || (count == 2 && yearText.isEmpty()))
                return false;
            if (count == 2)
                dayText = parts[2];
            break;
        } else {
            parts[count].append(c);
        }
    }

    if (eraName) {
        // An era date takes its fields by position, whatever marks the text used.
        yearText = *eraName + parts[0];
        monthText = parts[1];
        dayText = parts[2];
    }

    std::optional<TDateTime> date;
    if (!dayText.isEmpty()) {
        const int year = EraYearTextToYear(yearText);
        if (year == -1)
            return false;
        date = EncodeDate(year, WholeNumberOrMinusOne(monthText), WholeNumberOrMinusOne(dayText));
    } else if (count > 0) {
        QString shortDate = parts[0] + QLatin1Char('/') + parts[1];
        if (count == 2)
            shortDate += QLatin1Char('/') + parts[2];
        else
            shortDate = QString::number(CurrentDate().year()) + QLatin1Char('/') + shortDate;
        date = ConvertShortDate(shortDate);
    }
    if (!date)
        return false;
    out = *date;
    return true;
}
