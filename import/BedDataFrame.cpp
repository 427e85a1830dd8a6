#include "import/BedDataFrame.h"

#include "base/EConvertError.h"

namespace {

constexpr std::int32_t RefusedCode = -1;
constexpr std::int32_t UserOwner = 1;
// The cursor's exponential: two mantissa decimals, a two-digit exponent.
constexpr std::uint16_t MantissaDigits = 2;
constexpr std::int32_t ExponentWidth = 2;

// The cursor lets the value types' conversion error through for texts that pass its number
// test but do not fit the type; a reader must go on with the value not set.
template <typename Value, typename Getter>
Value OrNotSet(Value notSet, Getter get)
{
    try {
        return get();
    } catch (const EConvertError&) {
        return notSet;
    }
}

} // namespace

QString TextValue(const TBoringXmlCursor& cursor)
{
    return cursor.GetText();
}

std::int32_t IntValue(const TBoringXmlCursor& cursor, std::int32_t defaultValue)
{
    return cursor.GetInt(defaultValue);
}

TTaggedInt TaggedValue(const TBoringXmlCursor& cursor)
{
    return cursor.GetTaggedInt(NullInt, UserOwner);
}

TFixFloat FixFloatValue(const TBoringXmlCursor& cursor, std::uint16_t digits)
{
    return OrNotSet(TFixFloat(digits, NullInt, KindFixFloat), [&] { return cursor.GetFixFloat(digits); });
}

TMeter MeterValue(const TBoringXmlCursor& cursor)
{
    return OrNotSet(TMeter(NullInt), [&] { return cursor.GetMeter(); });
}

TDepth DepthValue(const TBoringXmlCursor& cursor)
{
    return OrNotSet(TDepth(NullInt), [&] { return cursor.GetDepth(); });
}

TExponential ExponentialValue(const TBoringXmlCursor& cursor)
{
    return OrNotSet(TExponential(MantissaDigits, ExponentWidth, NullInt), [&] { return cursor.GetExponential(); });
}

std::int32_t FilterCode(std::int32_t code, std::span<const CodeRule> rules, const ReadContext& context)
{
    for (const CodeRule& rule : rules) {
        if (code >= rule.Low && code <= rule.High && (rule.When == nullptr || rule.When(context)))
            return rule.StoredAs.value_or(code);
    }
    return RefusedCode;
}

std::optional<std::int32_t> MatchWholeText(const QString& text, std::span<const TextCode> table)
{
    for (const TextCode& entry : table) {
        if (text == entry.Text)
            return entry.Code;
    }
    return std::nullopt;
}
