#include "base/FormatDateTime.h"

#include <QDate>
#include <cmath>
#include <optional>

#include "base/Qdgengo.h"
#include "base/DateTimeValue.h"

namespace {

const QString ShortDatePattern = QStringLiteral("yyyy/mm/dd");

// The era whose span holds the day, or null before the first era.
const TJapaneseEra* EraOf(double day)
{
    if (EraTable.empty())
        LoadEraTable();
    const TJapaneseEra* found = nullptr;
    for (const TJapaneseEra& era : EraTable) {
        if (era.Start <= day)
            found = &era;
    }
    return found;
}

QString Number(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// Length of the run of the letter (either case) that begins at index.
qsizetype RunLength(const QString& text, qsizetype index)
{
    const QChar letter = text[index].toLower();
    qsizetype end = index + 1;
    while (end < text.size() && text[end].toLower() == letter)
        ++end;
    return end - index;
}

class DateWriter {
public:
    DateWriter(double day) : Day(day), Date(DateOfDateTime(day)) {}

    bool IsWritable() const { return Date.isValid() && Date.year() >= 1 && Date.year() <= 9999; }

    // The text of a run of one format letter, or nothing when the run is no format.
    std::optional<QString> Field(QChar letter, qsizetype count) const
    {
        switch (letter.unicode()) {
        case u'y':
            return count >= 3 ? Number(Date.year(), 4) : Number(Date.year() % 100, 2);
        case u'm':
            return count <= 2 ? std::optional(Number(Date.month(), static_cast<int>(count))) : std::nullopt;
        case u'd':
            return count <= 2 ? std::optional(Number(Date.day(), static_cast<int>(count))) : std::nullopt;
        case u'g':
            return EraName(count);
        case u'e':
            return EraYear(count);
        default:
            return std::nullopt;
        }
    }

private:
    QString EraName(qsizetype count) const
    {
        const TJapaneseEra* era = EraOf(Day);
        if (!era)
            return QString();
        return count == 1 ? era->Name.left(1) : era->Name;
    }

    QString EraYear(qsizetype count) const
    {
        const TJapaneseEra* era = EraOf(Day);
        if (!era)
            return QString();
        return Number(Date.year() - EraStartYear(*era) + 1, count == 1 ? 1 : 2);
    }

    double Day;
    QDate Date;
};

} // namespace

QString FormatDateTime(const QString& pattern, TDateTime date)
{
    // Beyond this the day cannot be one of the years 1 to 9999; it also keeps the cast in range.
    constexpr double DayLimit = 1e7;
    if (!std::isfinite(date) || std::fabs(date) >= DayLimit)
        return QString();
    const DateWriter writer(std::trunc(date));
    if (!writer.IsWritable())
        return QString();
    // No pattern at all gives the short date form of the Japanese desktop.
    const QString& letters = pattern.isEmpty() ? ShortDatePattern : pattern;
    QString result;
    for (qsizetype i = 0; i < letters.size();) {
        const qsizetype count = RunLength(letters, i);
        if (const std::optional<QString> field = writer.Field(letters[i].toLower(), count))
            result += *field;
        else
            result += letters.mid(i, count);
        i += count;
    }
    return result;
}
