/*
 * Builds and queries JSON trees. Containers own their children through shared pointers, and each
 * child points back to its container. Members are found by a linear search on their names, and
 * value nodes convert among string, integer and boolean on request. JsonTextToInteger is the one
 * integer conversion, used both by string nodes and by the reader. JsonNodePoolScope keeps a
 * per-thread chain of pools that MakeJsonNode draws on, so scopes must end in the reverse order of
 * their start.
 */
#include "base/QdJson.h"

#include "base/EConvertError.h"
#include "base/MessageSink.h"

#include <limits>
#include <string>

// Worked limits: "-2147483648" builds up to exactly the lowest value and is returned as it is.
// "2147483648" also reaches -2147483648, but negating it gives a value above the maximum, so it
// throws. Leading zeros such as "007" are accepted.
std::int32_t JsonTextToInteger(const QString& text)
{
    const auto fail = [&text]() {
        return EConvertError(QStringLiteral("'%1' は有効な整数値ではありません").arg(text));
    };
    qsizetype pos = 0;
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        pos = 1;
    // Empty text and a lone "+" or "-" fail here, before any digit is read.
    if (pos == text.size())
        throw fail();
    // Accumulated as a negative number so that the lowest value fits.
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    std::int64_t value = 0;
    for (; pos < text.size(); ++pos) {
        const char16_t c = text[pos].unicode();
        if (c < u'0' || c > u'9')
            throw fail();
        // Before each step value is at or above the 32-bit lowest value, so value * 10 always fits
        // in 64 bits and overflow is caught one digit at a time.
        value = value * 10 - (c - u'0');
        if (value < lowest)
            throw fail();
    }
    // Positive text was accumulated as its negative, so it is flipped back here and only then
    // checked against the maximum.
    if (!negative) {
        value = -value;
        if (value > std::numeric_limits<std::int32_t>::max())
            throw fail();
    }
    return static_cast<std::int32_t>(value);
}

// The root itself is not counted; every descendant counts once. For {"a":[1,2]} the result is 3:
// the array plus its two values.
std::int64_t CountJsonValues(const TQdBasicJsonArray& root) noexcept
{
    std::int64_t values = 0;
    for (const auto& child : root.Children) {
        ++values;
        // Only containers have children, so the downcast is reached for non-data nodes only.
        if (!child->IsData)
            values += CountJsonValues(static_cast<const TQdBasicJsonArray&>(*child));
    }
    return values;
}

// ---- JsonNodePoolScope

namespace {

thread_local PagedPool* currentJsonNodePool = nullptr;

} // namespace

// Links the new pool in front of the thread's current one, so that nested scopes form a chain.
JsonNodePoolScope::JsonNodePoolScope() : pool(PagedPool::Create()), outer(currentJsonNodePool)
{
    currentJsonNodePool = pool;
}

JsonNodePoolScope::~JsonNodePoolScope()
{
    // The outer pool is current again before this pool is released, so no node made afterwards
    // draws on a released pool.
    currentJsonNodePool = outer;
    pool->Release();
}

PagedPool* JsonNodePoolScope::Current() noexcept
{
    return currentJsonNodePool;
}

// ---- TQdBasicJsonObject

TQdBasicJsonObject::TQdBasicJsonObject(bool isData, TQdJsonType type, const QString& key)
    : IsData(isData), Key(key), Type(type)
{
}

QString TQdBasicJsonObject::AsString() const
{
    // Only the value classes override the conversions, so a container reaching here throws a bool
    // rather than an exception object.
    throw false;
}

int TQdBasicJsonObject::AsInteger() const
{
    throw false;
}

bool TQdBasicJsonObject::AsBoolean() const
{
    throw false;
}

// ---- TQdBasicJsonArray

TQdBasicJsonArray::TQdBasicJsonArray(TQdJsonType type, const QString& key)
    : TQdBasicJsonObject(false, type, key)
{
}

int TQdBasicJsonArray::GetCount() const
{
    return static_cast<int>(Children.size());
}

TQdBasicJsonObject* TQdBasicJsonArray::GetItem(int index) const
{
    // Both negative and too-large indexes give null instead of failing.
    if (index < 0 || index >= GetCount())
        return nullptr;
    return Children[static_cast<std::size_t>(index)].get();
}

TQdJsonObject* TQdBasicJsonArray::GetObject(int index) const
{
    return dynamic_cast<TQdJsonObject*>(GetItem(index));
}

TQdBasicJsonObject* TQdBasicJsonArray::Find(const QString& key) const
{
    // Rows are read by many lookups among members of other names, most of another length:
    // the lengths first, then the code units, with no general comparison per member.
    const QStringView wanted(key);
    const auto length = static_cast<std::size_t>(wanted.size());
    for (const auto& child : Children) {
        const QStringView name(child->Key);
        // An empty key matches the first unnamed child, which in an array is its first element.
        if (name.size() == wanted.size()
            && std::char_traits<char16_t>::compare(name.utf16(), wanted.utf16(), length) == 0)
            return child.get();
    }
    return nullptr;
}

TQdJsonArray* TQdBasicJsonArray::GetArray(const QString& key) const
{
    return dynamic_cast<TQdJsonArray*>(Find(key));
}

QString TQdBasicJsonArray::GetString(const QString& key, const QString& defaultValue) const
{
    const TQdBasicJsonObject* child = Find(key);
    // A missing member takes the default, but a present one may still throw: a container throws
    // false, and a string that is not an integer throws EConvertError.
    return child ? child->AsString() : defaultValue;
}

int TQdBasicJsonArray::GetInteger(const QString& key, int defaultValue) const
{
    const TQdBasicJsonObject* child = Find(key);
    return child ? child->AsInteger() : defaultValue;
}

bool TQdBasicJsonArray::GetBoolean(const QString& key, bool defaultValue) const
{
    const TQdBasicJsonObject* child = Find(key);
    return child ? child->AsBoolean() : defaultValue;
}

bool TQdBasicJsonArray::Append(std::shared_ptr<TQdBasicJsonObject> child)
{
    // Append never refuses a child, so both Add overrides return false only for a null child.
    child->Parent = this;
    Children.push_back(std::move(child));
    return true;
}

// ---- containers

TQdJsonObject::TQdJsonObject(const QString& key)
    : TQdBasicJsonArray(TQdJsonType::Object, key)
{
}

bool TQdJsonObject::Add(std::shared_ptr<TQdBasicJsonObject> child)
{
    // No name check here: a member without a name is refused only when the tree is written.
    return child && Append(std::move(child));
}

TQdJsonArray::TQdJsonArray(const QString& key)
    : TQdBasicJsonArray(TQdJsonType::Array, key)
{
}

bool TQdJsonArray::Add(std::shared_ptr<TQdBasicJsonObject> child)
{
    if (!child)
        return false;
    // The named element is still added, after the report and with its name removed, so Add returns
    // true.
    if (!child->Key.isEmpty()) {
        ShowMessageBox(QStringLiteral("JsonArrayの子オブジェクトはKeyを設定できません"));
        child->Key.clear();
    }
    return Append(std::move(child));
}

// ---- values

TQdBasicJsonData::TQdBasicJsonData(TQdJsonType type, const QString& key)
    : TQdBasicJsonObject(true, type, key)
{
}

TQdJsonString::TQdJsonString(const QString& key)
    : TQdBasicJsonData(TQdJsonType::String, key)
{
}

QString TQdJsonString::AsString() const
{
    return Value;
}

int TQdJsonString::AsInteger() const
{
    return JsonTextToInteger(Value);
}

bool TQdJsonString::AsBoolean() const
{
    // "TRUE" and "True" give true, while "1" or "yes" give false.
    return Value.toLower() == u"true";
}

TQdJsonInteger::TQdJsonInteger(const QString& key)
    : TQdBasicJsonData(TQdJsonType::Integer, key)
{
}

QString TQdJsonInteger::AsString() const
{
    // Decimal text, for example -42 becomes "-42".
    return QString::number(Value);
}

int TQdJsonInteger::AsInteger() const
{
    return Value;
}

bool TQdJsonInteger::AsBoolean() const
{
    return Value != 0;
}

TQdJsonBoolean::TQdJsonBoolean(const QString& key)
    : TQdBasicJsonData(TQdJsonType::Boolean, key)
{
}

QString TQdJsonBoolean::AsString() const
{
    return Value ? QStringLiteral("true") : QStringLiteral("false");
}

int TQdJsonBoolean::AsInteger() const
{
    return Value ? 1 : 0;
}

bool TQdJsonBoolean::AsBoolean() const
{
    return Value;
}

// ---- builders

std::unique_ptr<TQdJsonString> NewJsonString(const QString& key, const QString& text)
{
    // The builders use ordinary allocation, even inside a JsonNodePoolScope; only MakeJsonNode
    // draws on the pool.
    auto node = std::make_unique<TQdJsonString>(key);
    node->Value = text;
    return node;
}

std::unique_ptr<TQdJsonInteger> NewJsonInteger(const QString& key, std::int32_t value)
{
    auto node = std::make_unique<TQdJsonInteger>(key);
    node->Value = value;
    return node;
}

std::unique_ptr<TQdJsonBoolean> NewJsonBoolean(const QString& key, bool value)
{
    auto node = std::make_unique<TQdJsonBoolean>(key);
    node->Value = value;
    return node;
}
