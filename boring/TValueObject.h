#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

#include "base/ZelvoNumUtil.h"

// Kind codes carried by the value types; nothing reads them back, they travel with copies.
inline constexpr std::int32_t KindInt = 0x102;
inline constexpr std::int32_t KindTaggedInt = 0x103;
inline constexpr std::int32_t KindFixFloat = 0x202;
inline constexpr std::int32_t KindMeter = 0x1202;
inline constexpr std::int32_t KindDepth = 0x11202;
inline constexpr std::int32_t KindExponential = 0x2202;
inline constexpr std::int32_t KindCoodinate = 4;

// Decimal text to int32: optional leading U+0020 blanks, an optional sign, one or more
// ASCII digits and nothing after them. Anything else, or a number beyond 32 bits, gives nothing.
std::optional<std::int32_t> IntegerFromText(QStringView text);

// The conversion error of the number readers, quoting the text that was refused.
[[noreturn]] void ThrowNotANumber(const QString& text);

// The root of every value of a borehole log: a kind code and a text form.
class TBasicDataObject {
public:
    virtual QString ToText() const = 0;
    virtual ~TBasicDataObject() = default;

    std::int32_t Kind;

protected:
    explicit TBasicDataObject(std::int32_t kind) : Kind(kind) {}
    TBasicDataObject(const TBasicDataObject&) = default;
    TBasicDataObject& operator=(const TBasicDataObject&) = default;
};

// A 32-bit value that is not set while it holds NullInt.
class TBasicNumeric : public TBasicDataObject {
public:
    explicit TBasicNumeric(std::int32_t kind, std::int32_t value = NullInt)
        : TBasicDataObject(kind), Value(value) {}

    QString ToText() const override { return QString(); }
    ~TBasicNumeric() override = default;
    // Text that is no integer leaves the value not set; never raises.
    virtual void FromText(const QString& text);

    void Clear() { Value = NullInt; }
    bool IsNull() const { return Value == NullInt; }

    std::int32_t Value;

protected:
    TBasicNumeric(const TBasicNumeric&) = default;
    TBasicNumeric& operator=(const TBasicNumeric&) = default;
};

class TaInt : public TBasicNumeric {
public:
    explicit TaInt(std::int32_t value = NullInt) : TBasicNumeric(KindInt, value) {}
    TaInt(const TaInt&) = default;
    TaInt& operator=(const TaInt&) = default;
    ~TaInt() override = default;

    TaInt& operator=(std::int32_t value)
    {
        Value = value;
        return *this;
    }
    TaInt& operator=(const QString& text)
    {
        FromText(text);
        return *this;
    }
    void SetValue(std::int32_t value) { Value = value; }

    QString ToText() const override;
};

// An integer with a companion code; readers keep the owner code of the source element in Tag.
class TTaggedInt : public TBasicNumeric {
public:
    explicit TTaggedInt(std::int32_t value = NullInt, std::int32_t tag = 0)
        : TBasicNumeric(KindTaggedInt, value), Tag(tag) {}
    TTaggedInt(const TTaggedInt&) = default;
    TTaggedInt& operator=(const TTaggedInt&) = default;
    ~TTaggedInt() override = default;

    void Reset()
    {
        Value = NullInt;
        Tag = 0;
    }

    QString ToText() const override;

    std::int32_t Tag;
};
