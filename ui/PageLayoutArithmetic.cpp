#include "ui/PageLayoutArithmetic.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "base/EConvertError.h"
#include "base/TextTrim.h"
#include "boring/TFixFloat.h"
#include "import/IntegerText.h"
#include "label/TPaperSetup.h"

namespace {

// The part of a millimetre text that the fixed-point reader refused as no integer: the part
// before the point, or the first two characters after it; nothing when both are integers.
std::optional<QString> NonIntegerPart(const QString& source)
{
    QString text = TrimControls(source).toString();
    if (text.startsWith(u'+') || text.startsWith(u'-'))
        text.remove(0, 1);
    const qsizetype point = text.indexOf(u'.');
    if (point != 0) {
        const QString integer = point < 0 ? text : text.left(point);
        if (!IntegerFromText(integer))
            return integer;
    }
    if (point >= 0) {
        const QString decimals = (text.mid(point + 1) + QStringLiteral("00")).left(2);
        if (!IntegerFromText(decimals))
            return decimals;
    }
    return std::nullopt;
}

// Extended precision, as the layout arithmetic has always been carried.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits >= 64, "the layout arithmetic needs 80-bit extended precision");

std::optional<std::int64_t> Truncated(Extended value)
{
    const Extended whole = std::trunc(value);
    constexpr Extended limit = static_cast<Extended>(std::int64_t{1} << 62);
    if (!(whole > -limit && whole < limit))
        return std::nullopt;
    return static_cast<std::int64_t>(whole);
}

// Margins and `count` labels of `size` without gaps, in 1/100 mm: trunc(100 x (count x size +
// (margin1 + margin2))), the margin sum rounded to double; nothing beyond 62 bits.
std::optional<std::int64_t> LengthOfLabels(double margin1, double margin2, double size, std::int32_t count)
{
    const double margins = margin1 + margin2;
    return Truncated((Extended{1} * count * size + margins) * 100);
}

TLayoutLength LengthOrOutOfRange(std::optional<std::int64_t> value)
{
    if (!value || *value < INT32_MIN || *value > INT32_MAX || *value == NullInt)
        return {0, TLayoutFault::OutOfRange};
    return {static_cast<std::int32_t>(*value), TLayoutFault::None};
}

}  // namespace

std::int32_t MMTextToInt(const QString& text)
{
    TFixFloat length(2, NullInt, KindFixFloat);
    try {
        length.FromText(text);
    } catch (const EConvertError&) {
        if (const std::optional<QString> part = NonIntegerPart(text))
            throw EConvertError(QStringLiteral("'%1' は整数ではありません").arg(*part));
        throw;
    }
    return length.Value;
}

QString MMText(std::int32_t length)
{
    return TFixFloat(2, length, KindFixFloat).ToText();
}

std::int32_t CountOrOne(const QString& text)
{
    return ReadIntegerText(text).value_or(1);
}

TSheetSize SheetSizeFor(bool portrait)
{
    return {TPaperSetup::SheetWidthFor(portrait), TPaperSetup::SheetHeightFor(portrait)};
}

QString MisfitText(const TPaperMisfit& misfit)
{
    const QChar axis = misfit.axis == TPaperAxis::Across ? u'横' : u'縦';
    // Beyond 32 bits when a file holds huge labels, so not through MMText.
    const QString millimetres =
        QStringLiteral("%1.%2").arg(misfit.amount / 100).arg(misfit.amount % 100, 2, 10, QLatin1Char('0'));
    if (misfit.kind == TPaperMisfit::TKind::Overlap)
        return QStringLiteral("ラベルが%1に %2 mm 重なります").arg(axis, millimetres);
    return QStringLiteral("ラベルが用紙から%1に %2 mm はみ出します").arg(axis, millimetres);
}

QString MisfitPrintQuestion(const TPaperMisfit& misfit)
{
    if (misfit.kind == TPaperMisfit::TKind::Overlap)
        return QStringLiteral("ラベルが重なります。印刷しますか?");
    return QStringLiteral("ラベルが用紙からはみ出します。印刷しますか?");
}

TLayoutLength LabelSizeFillingSheet(std::int32_t sheet, double margin1, double margin2, double spacing,
                                    std::int32_t count)
{
    const double margins = margin1 + margin2;
    const Extended used = static_cast<Extended>(spacing) * (Extended{1} * count - 1) + margins;
    const std::optional<std::int64_t> total = Truncated(used * -100 + sheet);
    if (count == 0)
        return {0, TLayoutFault::DivisionByZero};
    if (!total)
        return {0, TLayoutFault::OutOfRange};
    return LengthOrOutOfRange(*total / count);
}

TLayoutLength SpacingFillingSheet(std::int32_t sheet, double margin1, double margin2, double size,
                                  std::int32_t count)
{
    const std::optional<std::int64_t> used = LengthOfLabels(margin1, margin2, size, count);
    if (!used)
        return {0, TLayoutFault::OutOfRange};
    const std::int64_t gaps = std::int64_t{count} - 1 > 0 ? std::int64_t{count} - 1 : 1;
    return LengthOrOutOfRange((sheet - *used) / gaps);
}

std::int32_t MostLabelsFitting(std::int32_t sheet, double margin1, double margin2, double size, std::int32_t count)
{
    const auto fit = [&](std::int32_t labels) {
        const std::optional<std::int64_t> used = LengthOfLabels(margin1, margin2, size, labels);
        return used && *used <= sheet;
    };
    if (count <= 1 || fit(count))
        return count;
    // More labels take more of the sheet: the search lies between one label, kept whether it fits
    // or not, and the count, which does not fit.
    std::int32_t fitting = 1;
    std::int32_t tooMany = count;
    while (tooMany - fitting > 1) {
        const std::int32_t middle = fitting + (tooMany - fitting) / 2;
        (fit(middle) ? fitting : tooMany) = middle;
    }
    return fitting;
}

TTurnedAxis TurnedAxis(std::int32_t sheet, double nearMargin, double farMargin, double size, std::int32_t count)
{
    const double farRoom = std::max(farMargin, 0.0);
    const std::int32_t fitting = MostLabelsFitting(sheet, nearMargin, farRoom, size, count);
    return {fitting, SpacingFillingSheet(sheet, nearMargin, farRoom, size, fitting)};
}
