#pragma once

#include "base/EQdException.h"
#include "base/PagedPool.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// Kind codes of JSON nodes. Values carry the bit of value 8; every container code
// other than Object counts as an array.
enum class TQdJsonType : std::int32_t {
    Array = 1,
    Object = 2,
    String = 8,
    Integer = 9,
    Boolean = 11,
};

// Raised by LoadFromStream and LoadFromFile on text that is not well-formed JSON.
class EJsonReaderException : public EQdException {
public:
    using EQdException::EQdException;
};

// Raised by LoadFromStream and LoadFromFile as soon as the text holds more values than the node
// cap (JsonNodeLimit in LoadLimits.h, unless a JsonNodeLimitOverride lowers it): nothing behind
// that value is read. Limit is the cap in force.
class EJsonNodeLimitException : public EJsonReaderException {
public:
    explicit EJsonNodeLimitException(std::int64_t limit);

    const std::int64_t Limit;
};

// Test hook: while it lives, texts read on its thread may hold at most limit values, so that the
// refusal is checked on a small text. Nests; each restores the cap in force before it.
class JsonNodeLimitOverride {
public:
    explicit JsonNodeLimitOverride(std::int64_t limit);
    JsonNodeLimitOverride(const JsonNodeLimitOverride&) = delete;
    JsonNodeLimitOverride& operator=(const JsonNodeLimitOverride&) = delete;
    ~JsonNodeLimitOverride();

private:
    std::int64_t outer;
};

// The cap on the values of a text read on this thread: JsonNodeLimit, or the limit of the
// innermost JsonNodeLimitOverride.
std::int64_t JsonNodeLimitInForce() noexcept;

// Raised while a tree is turned into text when the tree cannot form valid JSON
// (a member without a name, a named array element, a named root).
class EJsonWriterException : public EQdException {
public:
    using EQdException::EQdException;
};

class TQdJsonObject;
class TQdJsonArray;
class TQdJsonElementReader;

// A node of a JSON tree. The conversions of containers throw false.
class TQdBasicJsonObject {
public:
    virtual ~TQdBasicJsonObject() = default;
    TQdBasicJsonObject& operator=(const TQdBasicJsonObject&) = delete;

    virtual QString AsString() const;
    virtual int AsInteger() const;
    virtual bool AsBoolean() const;

    const bool IsData;
    // The member name in the parent object; empty for array elements and roots.
    QString Key;
    // Set once by Add; not owning.
    TQdBasicJsonObject* Parent = nullptr;
    const TQdJsonType Type;

protected:
    TQdBasicJsonObject(bool isData, TQdJsonType type, const QString& key);
    TQdBasicJsonObject(const TQdBasicJsonObject&) = default;
};

// A container: owns its children in the order they were added, duplicates included.
class TQdBasicJsonArray : public TQdBasicJsonObject {
public:
    // Appends a node made for this container and takes (shared) ownership of it.
    virtual bool Add(std::shared_ptr<TQdBasicJsonObject> child) = 0;

    int GetCount() const;
    // Null for an index outside 0 .. GetCount() - 1.
    TQdBasicJsonObject* GetItem(int index) const;
    // The child at the index when it is an object, otherwise null.
    TQdJsonObject* GetObject(int index) const;

    // Lookups by key compare code unit by code unit and see only the first match.
    TQdBasicJsonObject* Find(const QString& key) const;
    TQdJsonArray* GetArray(const QString& key) const;
    // The default serves only a missing key; a member of another kind is converted,
    // and a container member throws false.
    QString GetString(const QString& key, const QString& defaultValue) const;
    int GetInteger(const QString& key, int defaultValue) const;
    bool GetBoolean(const QString& key, bool defaultValue) const;

    // Appends the members of the file's root object to this node. False when there is
    // no such file or the text does not begin with an object; a file that cannot be
    // read raises EFOpenError, malformed text EJsonReaderException, a text of more values
    // than JsonNodeLimit EJsonNodeLimitException, an integer beyond 32 bits EConvertError.
    // Memory running out raises std::bad_alloc: the caller knows which file it was and says so.
    // With a reader, the elements of the array it names go to it instead (see
    // TQdJsonElementReader).
    bool LoadFromFile(const QString& fileName, TQdJsonElementReader* elements = nullptr);
    // The same for bytes in UTF-8, or UTF-8 / UTF-16 with a byte-order mark.
    bool LoadFromStream(const QByteArray& stream, TQdJsonElementReader* elements = nullptr);
    // Replaces the bytes with the tree as indented JSON text; always true.
    // A tree that cannot form valid JSON raises EJsonWriterException.
    bool SaveToStream(QByteArray& stream) const;

    std::vector<std::shared_ptr<TQdBasicJsonObject>> Children;

protected:
    TQdBasicJsonArray(TQdJsonType type, const QString& key);
    // A copy shares the children of its source.
    TQdBasicJsonArray(const TQdBasicJsonArray&) = default;
    // Makes this container the child's parent and owner, after the other children.
    bool Append(std::shared_ptr<TQdBasicJsonObject> child);
};

class TQdJsonObject : public TQdBasicJsonArray {
public:
    explicit TQdJsonObject(const QString& key = QString());
    TQdJsonObject(const TQdJsonObject&) = default;

    bool Add(std::shared_ptr<TQdBasicJsonObject> child) override;
};

class TQdJsonArray : public TQdBasicJsonArray {
public:
    explicit TQdJsonArray(const QString& key = QString());
    TQdJsonArray(const TQdJsonArray&) = default;

    // An element cannot carry a name: a named child is reported and loses its name.
    bool Add(std::shared_ptr<TQdBasicJsonObject> child) override;
};

class TQdBasicJsonData : public TQdBasicJsonObject {
public:
    TQdBasicJsonData(const TQdBasicJsonData&) = delete;

protected:
    TQdBasicJsonData(TQdJsonType type, const QString& key);
};

class TQdJsonString : public TQdBasicJsonData {
public:
    explicit TQdJsonString(const QString& key = QString());

    QString AsString() const override;
    // Raises EConvertError when the text is no 32-bit decimal integer.
    int AsInteger() const override;
    // True for "true" in any letter case.
    bool AsBoolean() const override;

    QString Value;
};

class TQdJsonInteger : public TQdBasicJsonData {
public:
    explicit TQdJsonInteger(const QString& key = QString());

    QString AsString() const override;
    int AsInteger() const override;
    bool AsBoolean() const override;

    std::int32_t Value = 0;
};

class TQdJsonBoolean : public TQdBasicJsonData {
public:
    explicit TQdJsonBoolean(const QString& key = QString());

    QString AsString() const override;
    int AsInteger() const override;
    bool AsBoolean() const override;

    bool Value = false;
};

// New value nodes, owned by the caller until passed to Add.
std::unique_ptr<TQdJsonString> NewJsonString(const QString& key, const QString& text);
std::unique_ptr<TQdJsonInteger> NewJsonInteger(const QString& key, std::int32_t value);
std::unique_ptr<TQdJsonBoolean> NewJsonBoolean(const QString& key, bool value);

// Takes the elements of one array of a text while the text is read, instead of their
// staying in the tree: the array that is the first member named Key of the root object.
// Each element is handed over whole, as the node it would have been, and goes once
// ReadElement returns; the array stays in the tree, empty. A document of thousands of
// rows so never holds them all as nodes, and reads each row while its nodes are at hand.
// What ReadElement raises ends the read and reaches the caller of the load.
class TQdJsonElementReader {
public:
    explicit TQdJsonElementReader(const QString& key) : Key(key) {}
    TQdJsonElementReader(const TQdJsonElementReader&) = delete;
    TQdJsonElementReader& operator=(const TQdJsonElementReader&) = delete;
    virtual ~TQdJsonElementReader() = default;

    virtual void ReadElement(const TQdBasicJsonObject& element) = 0;

    const QString Key;
};

// While one lives, the nodes MakeJsonNode and MakeJsonValue make on its thread come from
// one pool of pages instead of one allocation each: a document of thousands of rows
// builds and frees its tree at a fraction of the cost. A node outliving the scope keeps
// its pages alive.
class JsonNodePoolScope {
public:
    JsonNodePoolScope();
    JsonNodePoolScope(const JsonNodePoolScope&) = delete;
    JsonNodePoolScope& operator=(const JsonNodePoolScope&) = delete;
    ~JsonNodePoolScope();

    // The pool of the innermost scope on this thread; null outside every scope.
    static PagedPool* Current() noexcept;

private:
    PagedPool* pool;
    PagedPool* outer;
};

// A node ready for Add, made together with its shared count in one block: what
// documents of thousands of rows build their trees with.
template <typename Node>
std::shared_ptr<Node> MakeJsonNode(QString key)
{
    PagedPool* pool = JsonNodePoolScope::Current();
    return pool ? std::allocate_shared<Node>(PoolAllocator<Node>(*pool), std::move(key))
                : std::make_shared<Node>(std::move(key));
}

template <typename Node, typename Value>
std::shared_ptr<Node> MakeJsonValue(QString key, Value&& value)
{
    auto node = MakeJsonNode<Node>(std::move(key));
    node->Value = std::forward<Value>(value);
    return node;
}

// The values below the root of a tree, each container and each value once: what the reader
// counts against its cap when it reads the tree's text back.
std::int64_t CountJsonValues(const TQdBasicJsonArray& root) noexcept;

// The text-to-integer conversion of JSON values: an optional sign and decimal digits
// within 32 bits; anything else raises EConvertError.
std::int32_t JsonTextToInteger(const QString& text);
