/*
 * Finds child elements by name through the parent node's own child iteration, and reads the found
 * element's text into value objects. Find and FindNext both end in Settle, which records the
 * element found, the last found and last sought names, and the Restart flag. FindNext uses Restart
 * and LastName to decide whether to start over or to continue a run of siblings. The getters read
 * Current and fall back to a default or to a value that is not set.
 */
#include "import/BoringXmlCursor.h"

#include "base/QdErrorList.h"
#include "import/IntegerText.h"

namespace {

// Owner codes: 99 means there is no element, and GetTaggedInt replaces it with the caller's
// default owner.
constexpr std::int32_t NoOwner = 99;
constexpr std::int32_t UserOwner = 1;
constexpr std::int32_t OtherOwner = 0;
constexpr std::int32_t NotSetTag = 99;
constexpr std::uint16_t MantissaDigits = 2;
constexpr std::int32_t ExponentWidth = 2;
constexpr std::int32_t LargestExponent = 99;

void Warn(const QString& message)
{
    AddWarning(message, QString(), QString());
}

// Sets the value from the current element's text when the text passes the check;
// otherwise the value stays as given (not set).
template <typename Value>
Value ReadChecked(const TQdXmlNode* current, Value value, bool (*accepts)(const QString&))
{
    // A missing element or refused text keeps the not-set value that was passed in, so callers can
    // tell an absent value from zero.
    if (current && accepts(current->Text))
        value.FromText(current->Text);
    return value;
}

// A decimal mantissa, optionally followed by E and an exponent of -99 to 99.
bool IsExponentialText(const QString& text)
{
    // Example: "1.5e10" upper-cases to "1.5E10" with the mark at 3; mantissa "1.5" and exponent 10
    // both pass, while "1.5E100" fails on the exponent range.
    const qsizetype mark = text.toUpper().indexOf(u'E');
    if (mark < 0)
        return IsDecimalText(text);
    const auto exponent = ReadIntegerText(text.mid(mark + 1));
    return IsDecimalText(text.left(mark)) && exponent && *exponent >= -LargestExponent
        && *exponent <= LargestExponent;
}

} // namespace

TBoringXmlCursor::TBoringXmlCursor(TQdXmlNode* parent) : Parent(parent)
{
    // Resetting restarts the child iteration that every cursor on this parent shares.
    if (Parent)
        Parent->ResetCursor();
}

bool TBoringXmlCursor::CheckElement(const QString& name)
{
    // This checks the parent node, not Current.
    if (!Parent || Parent->Name != name) {
        Warn(name + QStringLiteral("がありません"));
        return false;
    }
    if (Parent->Children.empty()) {
        Warn(name + QStringLiteral("中にデータが存在しません"));
        return false;
    }
    Parent->ResetCursor();
    return true;
}

bool TBoringXmlCursor::CheckNoMoreElements() const
{
    return true;
}

bool TBoringXmlCursor::Find(const QString& name, const QString& /*message*/)
{
    return Settle(Parent ? Parent->FindFirstChild(name) : nullptr, name, true);
}

bool TBoringXmlCursor::FindNext(const QString& name, const QString& /*message*/)
{
    TQdXmlNode* found = nullptr;
    if (Parent)
        found = Restart || name != LastName ? Parent->FindFirstChild(name) : Parent->FindNextChild();
    return Settle(found, name, false);
}

// A search that fails keeps the element found before.
bool TBoringXmlCursor::Settle(TQdXmlNode* found, const QString& name, bool restart)
{
    if (found) {
        Current = found;
        LastName = name;
    }
    // Find sets Restart, so the next FindNext starts at the first child of its name; FindNext
    // clears it so the run can continue.
    Restart = restart;
    SoughtName = name;
    return found != nullptr;
}

QString TBoringXmlCursor::GetText() const
{
    return Current ? Current->Text : QString();
}

std::int32_t TBoringXmlCursor::GetInt(std::int32_t defaultValue) const
{
    if (!Current || Current->Text.isEmpty())
        return defaultValue;
    return ReadIntegerText(Current->Text).value_or(defaultValue);
}

TTaggedInt TBoringXmlCursor::GetTaggedInt(std::int32_t defaultValue, std::int32_t defaultOwner) const
{
    // Without a Current the owner is 99, which becomes defaultOwner.
    std::int32_t owner = ReadOwnerAttribute(Current);
    if (owner == NoOwner)
        owner = defaultOwner;
    const std::int32_t value = GetInt(defaultValue);
    // A value that is not set is tagged 99 whatever its owner.
    return TTaggedInt(value, value == NullInt ? NotSetTag : owner);
}

TFixFloat TBoringXmlCursor::GetFixFloat(std::uint16_t digits) const
{
    return ReadChecked(Current, TFixFloat(digits, NullInt, KindFixFloat), IsDecimalText);
}

TMeter TBoringXmlCursor::GetMeter() const
{
    return ReadChecked(Current, TMeter(NullInt), IsDecimalText);
}

TDepth TBoringXmlCursor::GetDepth() const
{
    return ReadChecked(Current, TDepth(NullInt), IsDecimalText);
}

TExponential TBoringXmlCursor::GetExponential() const
{
    return ReadChecked(Current, TExponential(MantissaDigits, ExponentWidth, NullInt), IsExponentialText);
}

bool ReportRequiredElement(const TBoringXmlCursor& cursor)
{
    // Uses SoughtName, so it names the element just searched for even when that search failed;
    // ReportUndefinedInVersion names LastName, the last element found.
    Warn(cursor.SoughtName + QStringLiteral("は必須です"));
    return false;
}

bool ReportUndefinedInVersion(const TBoringXmlCursor& cursor)
{
    Warn(QStringLiteral("このバージョンにおいて") + cursor.LastName + QStringLiteral("は定義されていません"));
    return false;
}

bool IsDecimalText(const QString& text)
{
    if (text.isEmpty())
        return false;
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        return ReadIntegerText(text).has_value();
    // Example: "12.5" splits into "12" and "5", both integers, so it is accepted.
    return ReadIntegerText(text.left(point)) && ReadIntegerText(text.mid(point + 1));
}

std::int32_t ReadOwnerAttribute(const TQdXmlNode* node)
{
    if (!node)
        return NoOwner;
    const QString owner = node->Attributes.GetValue(QStringLiteral("OWNER"));
    // Any OWNER other than empty or "USER" counts as another owner, 0.
    return owner.isEmpty() || owner == QStringLiteral("USER") ? UserOwner : OtherOwner;
}
