#pragma once

#include <QString>
#include <cstdint>

struct TPaperMisfit;

// The arithmetic of the page-setup dialog, free of widgets: millimetre texts and the
// recomputations that keep the labels filling the sheet along each axis. Lengths are in 1/100 mm.

// Millimetre text to 1/100 mm: trimmed, one sign, the integer part and the first two decimals, the
// third decimal rounding up from 5 ("8.755" 876, ".5" 50, "0.005" 1); empty text gives NullInt.
// Raises EConvertError: "'%s' は整数ではありません" naming the integer part or the two decimals
// when they are no digits, the landed range text when the value does not fit in 32 bits.
std::int32_t MMTextToInt(const QString& text);

// A length as millimetres with two decimals ("8.75", "-6.00"); NullInt gives empty text.
QString MMText(std::int32_t length);

// A count text as the dialog reads it: the integer it holds, or 1 when it holds none.
std::int32_t CountOrOne(const QString& text);

// The A4 sheet the recomputations fill, by orientation: 21000 x 29700 upright, turned otherwise.
struct TSheetSize {
    std::int32_t width;
    std::int32_t height;
};
TSheetSize SheetSizeFor(bool portrait);

// Why the labels of a layout do not fit (TPaperSetup::Misfit): "ラベルが用紙から横に 0.50 mm
// はみ出します" off the sheet, "ラベルが横に 5.40 mm 重なります" over each other; 縦 for down.
QString MisfitText(const TPaperMisfit& misfit);
// The question before printing such a layout: "ラベルが用紙からはみ出します。印刷しますか?" off the
// sheet, "ラベルが重なります。印刷しますか?" over each other.
QString MisfitPrintQuestion(const TPaperMisfit& misfit);

// The outcome of one recomputation: a length in 1/100 mm, or why there is none.
enum class TLayoutFault { None, DivisionByZero, OutOfRange };
struct TLayoutLength {
    std::int32_t value = 0;
    TLayoutFault fault = TLayoutFault::None;
    bool operator==(const TLayoutLength&) const = default;
};

// Along one axis of `sheet` long, with margins and lengths in millimetres as typed (doubles): the
// label size that fills the sheet, trunc(sheet - 100 x (spacing x (count - 1) + (margin1 + margin2)))
// / count, and the spacing that fills it, (sheet - trunc(100 x (count x size + (margin1 +
// margin2)))) / max(count - 1, 1). The margin sum is rounded to double, the rest is carried in
// extended precision, so that 8.10 + 15.25 with 12.00 and 6 labels gives the total 21364, not
// 21365. A count of 0 makes the size a division by zero; a result that does not fit a length
// (32 bits, NullInt excluded) is out of range.
TLayoutLength LabelSizeFillingSheet(std::int32_t sheet, double margin1, double margin2, double spacing,
                                    std::int32_t count);
TLayoutLength SpacingFillingSheet(std::int32_t sheet, double margin1, double margin2, double size,
                                  std::int32_t count);
// The most labels, up to count, of `size` that fit along the axis of `sheet` with a spacing of at
// least 0, measured as SpacingFillingSheet measures them. At least one label stays (the fit check
// then refuses one that runs off the sheet); a count of 1 or less comes back as it is.
std::int32_t MostLabelsFitting(std::int32_t sheet, double margin1, double margin2, double size, std::int32_t count);

// One axis of a turned sheet: the labels that stay (MostLabelsFitting) and the spacing that then
// fills the axis (SpacingFillingSheet), both measured as the fit check measures a layout
// (TPaperSetup::Overrun): a negative far margin lets the labels reach the sheet's edge, never past
// it, so that what the turn leaves is a layout "設定" takes.
struct TTurnedAxis {
    std::int32_t count = 0;
    TLayoutLength spacing;
    bool operator==(const TTurnedAxis&) const = default;
};
TTurnedAxis TurnedAxis(std::int32_t sheet, double nearMargin, double farMargin, double size, std::int32_t count);
