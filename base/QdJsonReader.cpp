// Reading JSON text into a node tree.

#include "base/QdJson.h"

#include "base/LoadLimits.h"
#include "base/EFOpenError.h"
#include "base/SharedTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <optional>
#include <utility>

namespace {

// Deeper nesting is refused: trees are released and written recursively.
constexpr std::size_t MaxNestingDepth = 512;

// Each thread starts at JsonNodeLimit, and an override changes only the thread it lives on.
thread_local std::int64_t nodeLimit = JsonNodeLimit;

enum class TokenKind {
    StartObject,
    EndObject,
    StartArray,
    EndArray,
    PropertyName,
    Integer,
    Float,
    String,
    Boolean,
    Null,
};

struct Token {
    TokenKind Kind = TokenKind::Null;
    QString Text; // the name, the string or the number's digits
    bool Boolean = false;
};

// Standard JSON, token by token. Checks the whole grammar: brackets that match,
// commas and colons in their places, nothing after the root value, and no
// container left open at the end.
class JsonTokenizer {
public:
    explicit JsonTokenizer(const QString& text) : text(text) {}

    // False at the end of the input.
    bool Next(Token& token);

private:
    // The grammar state. Value follows a colon or a comma in an array; ValueOrEnd and NameOrEnd
    // hold just after an opening bracket, so an empty container is allowed; Done holds once the
    // root value has closed.
    enum class Expect { RootValue, Value, ValueOrEnd, NameOrEnd, Name, Colon, CommaOrEnd, Done };

    [[noreturn]] void Fail(const QString& what) const;
    void SkipWhitespace();
    char16_t Peek() const { return text[pos].unicode(); }
    void ReadValue(Token& token);
    void ReadEnd(Token& token);
    QString ReadString();
    QString ReadName();
    char16_t ReadUnicodeEscape();
    void ReadNumber(Token& token);
    void ReadLiteral(Token& token);
    void AfterValue();
    void Open(char bracket);

    const QString& text;
    qsizetype pos = 0;
    // The innermost open container is at the back. It is never empty while the state is
    // CommaOrEnd, NameOrEnd or ValueOrEnd, which is what lets ReadEnd and the comma step read
    // open.back().
    std::vector<char> open; // '{' or '[' for each open container
    // Every row repeats the same few member names: each is made once.
    SharedTexts names;
    Expect expect = Expect::RootValue;
};

void JsonTokenizer::Fail(const QString& what) const
{
    int line = 1;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < pos && i < text.size(); ++i) {
        if (text[i] == u'\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    throw EJsonReaderException(QStringLiteral("JSONの読み込みエラー: %1 (%2 行 %3 文字目)")
                                   .arg(what)
                                   .arg(line)
                                   .arg(pos - lineStart + 1));
}

void JsonTokenizer::SkipWhitespace()
{
    while (pos < text.size()) {
        const char16_t c = Peek();
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            return;
        ++pos;
    }
}

// Colons and commas give no token: they move the state on and the loop reads on to the next token.
bool JsonTokenizer::Next(Token& token)
{
    for (;;) {
        SkipWhitespace();
        if (pos == text.size()) {
            // End of text is allowed only before any value or after the root has closed, so
            // whitespace-only text yields false, not an error.
            if (expect == Expect::RootValue || expect == Expect::Done)
                return false;
            Fail(QStringLiteral("JSONテキストが途中で終わっています"));
        }
        const char16_t c = Peek();
        switch (expect) {
        // Fail never returns, so the case does not fall through.
        case Expect::Done:
            Fail(QStringLiteral("JSONテキストの終わりの後に余分な文字があります"));
        case Expect::Colon:
            if (c != u':')
                Fail(QStringLiteral("メンバー名の後に ':' がありません"));
            ++pos;
            expect = Expect::Value;
            continue;
        case Expect::CommaOrEnd:
            if (c == u',') {
                ++pos;
                // A comma leads to Name rather than NameOrEnd in an object, so {"a":1,} fails. In
                // an array, "[1,]" reaches ReadValue with ']' and fails as an unexpected
                // character.
                expect = open.back() == '{' ? Expect::Name : Expect::Value;
                continue;
            }
            // Any other character is left to ReadEnd, which refuses it unless it closes the
            // innermost container.
            ReadEnd(token);
            return true;
        case Expect::NameOrEnd:
        case Expect::Name:
            if (c == u'}' && expect == Expect::NameOrEnd) {
                ReadEnd(token);
                return true;
            }
            if (c != u'"')
                Fail(QStringLiteral("二重引用符で囲まれたメンバー名がありません"));
            ++pos;
            token.Kind = TokenKind::PropertyName;
            token.Text = ReadName();
            expect = Expect::Colon;
            return true;
        case Expect::ValueOrEnd:
            if (c == u']') {
                ReadEnd(token);
                return true;
            }
            [[fallthrough]];
        case Expect::RootValue:
        case Expect::Value:
            ReadValue(token);
            return true;
        }
    }
}

// The closing character must match the innermost opening bracket, so "[1}" fails here.
void JsonTokenizer::ReadEnd(Token& token)
{
    const char16_t c = Peek();
    const char bracket = open.back();
    if (!((bracket == '{' && c == u'}') || (bracket == '[' && c == u']')))
        Fail(bracket == '{' ? QStringLiteral("オブジェクトに ',' または '}' がありません")
                            : QStringLiteral("配列に ',' または ']' がありません"));
    ++pos;
    open.pop_back();
    token.Kind = bracket == '{' ? TokenKind::EndObject : TokenKind::EndArray;
    // Closing a container completes a value in its parent, so the state then follows the same rule
    // as a scalar.
    AfterValue();
}

void JsonTokenizer::AfterValue()
{
    expect = open.empty() ? Expect::Done : Expect::CommaOrEnd;
}

void JsonTokenizer::Open(char bracket)
{
    // At most 512 containers are open at once, the root included; the 513th opening bracket fails.
    if (open.size() >= MaxNestingDepth)
        Fail(QStringLiteral("入れ子が %1 段を超えています").arg(MaxNestingDepth));
    ++pos;
    open.push_back(bracket);
    expect = bracket == '{' ? Expect::NameOrEnd : Expect::ValueOrEnd;
}

void JsonTokenizer::ReadValue(Token& token)
{
    const char16_t c = Peek();
    if (c == u'{') {
        Open('{');
        token.Kind = TokenKind::StartObject;
        return;
    }
    if (c == u'[') {
        Open('[');
        token.Kind = TokenKind::StartArray;
        return;
    }
    if (c == u'"') {
        ++pos;
        token.Kind = TokenKind::String;
        token.Text = ReadString();
    } else if (c == u'-' || (c >= u'0' && c <= u'9')) {
        ReadNumber(token);
    } else {
        ReadLiteral(token);
    }
    // Only scalars call AfterValue here; an opening bracket has already set its state through
    // Open.
    AfterValue();
}

// Entered just after the opening quote. Each run of plain characters is copied with one append,
// and the loop stops only at a quote, a backslash, a control character or the end of text.
QString JsonTokenizer::ReadString()
{
    QString result;
    for (;;) {
        const qsizetype runStart = pos;
        while (pos < text.size() && Peek() != u'"' && Peek() != u'\\' && Peek() >= 0x20)
            ++pos;
        result.append(QStringView(text).mid(runStart, pos - runStart));
        if (pos == text.size())
            Fail(QStringLiteral("文字列が閉じていません"));
        const char16_t c = Peek();
        ++pos;
        if (c == u'"')
            return result;
        // The position is stepped back so that the error points at the control character itself.
        if (c < 0x20) {
            --pos;
            Fail(QStringLiteral("文字列に制御文字があります"));
        }
        if (pos == text.size())
            Fail(QStringLiteral("文字列が閉じていません"));
        const char16_t escaped = Peek();
        ++pos;
        switch (escaped) {
        case u'"': result.append(u'"'); break;
        case u'\\': result.append(u'\\'); break;
        case u'/': result.append(u'/'); break;
        case u'b': result.append(u'\b'); break;
        case u'f': result.append(u'\f'); break;
        case u'n': result.append(u'\n'); break;
        case u'r': result.append(u'\r'); break;
        case u't': result.append(u'\t'); break;
        case u'u': result.append(QChar(ReadUnicodeEscape())); break;
        default:
            // Stepped back so that the error points at the unknown escape letter.
            --pos;
            Fail(QStringLiteral("文字列のエスケープが正しくありません"));
        }
    }
}

// The fast path covers a name with no escape: it goes through names straight from the text. A name
// with an escape, or one that does not close, is scanned again from its start by ReadString, and
// its result does not go through names.
QString JsonTokenizer::ReadName()
{
    const qsizetype start = pos;
    while (pos < text.size() && Peek() != u'"' && Peek() != u'\\' && Peek() >= 0x20)
        ++pos;
    if (pos < text.size() && Peek() == u'"') {
        ++pos;
        return names.Get(QStringView(text).sliced(start, pos - 1 - start));
    }
    // Escapes and faults take the general way.
    pos = start;
    return ReadString();
}

// Four hex digits of either letter case, most significant first; "00e9" gives 0xE9.
char16_t JsonTokenizer::ReadUnicodeEscape()
{
    char16_t value = 0;
    for (int i = 0; i < 4; ++i) {
        if (pos == text.size())
            Fail(QStringLiteral("文字列が閉じていません"));
        const char16_t c = Peek();
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            Fail(QStringLiteral("文字列の \\u エスケープが正しくありません"));
        value = static_cast<char16_t>(value * 16 + digit);
        ++pos;
    }
    return value;
}

// Follows the JSON number grammar: an optional minus, then either a single 0 or one or more
// digits, then an optional fraction and exponent. In "01" the token ends after the 0, and the 1
// then fails as a missing ',' or closing bracket.
void JsonTokenizer::ReadNumber(Token& token)
{
    const qsizetype start = pos;
    const auto skipDigits = [this]() {
        const qsizetype first = pos;
        while (pos < text.size() && Peek() >= u'0' && Peek() <= u'9')
            ++pos;
        return pos > first;
    };
    if (Peek() == u'-')
        ++pos;
    // The position may already be at the end after a lone "-"; the length check keeps Peek inside
    // the text, and skipDigits then fails it.
    if (pos < text.size() && Peek() == u'0')
        ++pos;
    else if (!skipDigits())
        Fail(QStringLiteral("数値の形式が正しくありません"));
    bool isFloat = false;
    if (pos < text.size() && Peek() == u'.') {
        ++pos;
        if (!skipDigits())
            Fail(QStringLiteral("数値の形式が正しくありません"));
        isFloat = true;
    }
    if (pos < text.size() && (Peek() == u'e' || Peek() == u'E')) {
        ++pos;
        if (pos < text.size() && (Peek() == u'+' || Peek() == u'-'))
            ++pos;
        if (!skipDigits())
            Fail(QStringLiteral("数値の形式が正しくありません"));
        isFloat = true;
    }
    // "-1.5e3" is a Float; "-15" is an Integer whose digits are converted later by
    // JsonTextToInteger.
    token.Kind = isFloat ? TokenKind::Float : TokenKind::Integer;
    token.Text = text.mid(start, pos - start);
}

void JsonTokenizer::ReadLiteral(Token& token)
{
    // Only the prefix is checked, so in "truex" the x is left to fail as the next token.
    const QStringView rest = QStringView(text).mid(pos);
    if (rest.startsWith(u"true")) {
        token.Kind = TokenKind::Boolean;
        token.Boolean = true;
        pos += 4;
    } else if (rest.startsWith(u"false")) {
        token.Kind = TokenKind::Boolean;
        token.Boolean = false;
        pos += 5;
    } else if (rest.startsWith(u"null")) {
        token.Kind = TokenKind::Null;
        pos += 4;
    } else {
        Fail(QStringLiteral("予期しない文字 '%1' があります").arg(QChar(Peek())));
    }
}

// UTF-8 unless a byte-order mark of UTF-8, UTF-16 LE or UTF-16 BE says otherwise.
QString DecodeText(const QByteArray& bytes)
{
    // Without a mark, the bytes are read as UTF-8 in full.
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    qsizetype skip = 0;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        skip = 3;
    } else if (bytes.startsWith("\xFF\xFE")) {
        encoding = QStringConverter::Utf16LE;
        skip = 2;
    } else if (bytes.startsWith("\xFE\xFF")) {
        encoding = QStringConverter::Utf16BE;
        skip = 2;
    }
    // The mark is removed above; a second one is text and fails to parse.
    QStringDecoder decoder(encoding, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(bytes).sliced(skip));
}

// The tree of the tokens after the root's "{", built under this node; the elements of a
// streamed array go to its reader as each is complete.
class TreeBuilder {
public:
    // The root's opening brace was taken before the builder was made, and the root stays at the
    // bottom of the stack for the whole read. When text is loaded into an array node, its named
    // members reach TQdJsonArray::Add, which reports each one and drops its name.
    TreeBuilder(TQdBasicJsonArray& root, TQdJsonElementReader* elements) : containers{&root}, elements(elements)
    {
        // Only an object's members have names.
        if (root.Type != TQdJsonType::Object)
            this->elements = nullptr;
    }

    void Take(Token& token);

private:
    // Counts the value the token begins, if any, and refuses the one past the cap.
    void Count(TokenKind kind);
    void Open(std::shared_ptr<TQdBasicJsonArray> node);
    void Close();
    void AddValue(std::shared_ptr<TQdBasicJsonObject> node);
    // True while the innermost open container is the streamed array itself: the next token either
    // begins an element or ends the array.
    bool InStreamed() const { return streamed && containers.back() == streamed; }
    void HandOver();

    // The whole tree in one pool; each streamed element in a pool of its own, whose pages the
    // next element takes again.
    JsonNodePoolScope treeNodes;
    // Engaged from an element's first token until it is handed over. While engaged it is the
    // current pool, so the element's inner nodes come from it.
    std::optional<JsonNodePoolScope> elementNodes;
    // The open containers, innermost at the back; the root at the front is never popped.
    std::vector<TQdBasicJsonArray*> containers;
    // The name from the last PropertyName token, used by the next value and cleared by it, so
    // array elements get empty keys.
    QString pendingName;
    TQdJsonElementReader* elements;
    // Not owning: the root owns the streamed array, which stays in the tree.
    TQdBasicJsonArray* streamed = nullptr;
    // Streamed elements count too: they cost the same to read while they last.
    std::int64_t values = 0;
};

void TreeBuilder::Count(TokenKind kind)
{
    if (kind == TokenKind::EndObject || kind == TokenKind::EndArray || kind == TokenKind::PropertyName)
        return;
    // The check comes before the node is made. With a cap of 3, the fourth value throws and
    // nothing after it is read.
    if (++values > nodeLimit)
        throw EJsonNodeLimitException(nodeLimit);
}

void TreeBuilder::Take(Token& token)
{
    Count(token.Kind);
    // Inside the streamed array each token but its end begins an element.
    const bool element = InStreamed() && token.Kind != TokenKind::EndArray;
    // A new pool scope for each element; the previous element's scope has already ended in
    // HandOver or in the Float and Null case.
    if (element)
        elementNodes.emplace();
    switch (token.Kind) {
    case TokenKind::StartObject:
        Open(MakeJsonNode<TQdJsonObject>(std::exchange(pendingName, QString())));
        break;
    case TokenKind::StartArray: {
        auto node = MakeJsonNode<TQdJsonArray>(std::exchange(pendingName, QString()));
        // Only a direct member of the root qualifies. Find runs before the new array is added, so
        // an earlier member of the same name blocks streaming, and at most one array is ever
        // streamed.
        if (elements && !streamed && containers.size() == 1 && node->Key == elements->Key
            && !containers.front()->Find(node->Key))
            streamed = node.get();
        Open(std::move(node));
        break;
    }
    case TokenKind::EndObject:
    case TokenKind::EndArray:
        Close();
        break;
    case TokenKind::PropertyName:
        pendingName = token.Text;
        break;
    case TokenKind::Integer: {
        // A number outside 32 bits raises EConvertError here and ends the read.
        const std::int32_t value = JsonTextToInteger(token.Text);
        AddValue(MakeJsonValue<TQdJsonInteger>(std::exchange(pendingName, QString()), value));
        break;
    }
    case TokenKind::String:
        // The token's text is moved out; the next string or name token assigns new text.
        AddValue(MakeJsonValue<TQdJsonString>(std::exchange(pendingName, QString()), std::move(token.Text)));
        break;
    case TokenKind::Boolean:
        AddValue(MakeJsonValue<TQdJsonBoolean>(std::exchange(pendingName, QString()), token.Boolean));
        break;
    case TokenKind::Float:
    case TokenKind::Null:
        // Not kept, not even as an element; the name goes with the value so that no later
        // node takes it.
        pendingName.clear();
        if (element)
            elementNodes.reset();
        break;
    }
}

// The node is added to its parent before it becomes innermost, so its Parent is set by the time
// Close tests it.
void TreeBuilder::Open(std::shared_ptr<TQdBasicJsonArray> node)
{
    TQdBasicJsonArray* container = node.get();
    containers.back()->Add(std::move(node));
    containers.push_back(container);
}

void TreeBuilder::Close()
{
    // This is the root's closing brace: nothing is popped, and the tokenizer moves to Done.
    if (containers.size() == 1)
        return;
    const TQdBasicJsonArray* closed = containers.back();
    containers.pop_back();
    // Only a container whose parent is the streamed array is a whole element; closing a container
    // nested deeper inside an element hands nothing over.
    if (streamed && closed->Parent == streamed)
        HandOver();
}

void TreeBuilder::AddValue(std::shared_ptr<TQdBasicJsonObject> node)
{
    containers.back()->Add(std::move(node));
    if (InStreamed())
        HandOver();
}

// The element is always the last child of the streamed array. It is removed before its scope ends,
// so the array is empty again when the next element starts.
void TreeBuilder::HandOver()
{
    // For a value element the reader gets the value node itself; for a container element it gets
    // the whole container.
    elements->ReadElement(*streamed->Children.back());
    streamed->Children.pop_back();
    elementNodes.reset();
}

} // namespace

EJsonNodeLimitException::EJsonNodeLimitException(std::int64_t limit)
    : EJsonReaderException(QStringLiteral("JSONの読み込みエラー: 値が %1 個を超えています").arg(limit)), Limit(limit)
{
}

// Saves the cap in force and installs the new one, and the destructor puts the saved cap back.
JsonNodeLimitOverride::JsonNodeLimitOverride(std::int64_t limit) : outer(std::exchange(nodeLimit, limit)) {}

JsonNodeLimitOverride::~JsonNodeLimitOverride()
{
    nodeLimit = outer;
}

std::int64_t JsonNodeLimitInForce() noexcept
{
    return nodeLimit;
}

bool TQdBasicJsonArray::LoadFromFile(const QString& fileName, TQdJsonElementReader* elements)
{
    // An empty name, a missing path or a directory gives false without an exception.
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("ファイル \"%1\" を開けません。%2")
                              .arg(QDir::toNativeSeparators(fileName), file.errorString()));
    const QByteArray bytes = file.readAll();
    // A read that fails part-way is caught here, after readAll, and raised like an open failure
    // with the file's native path.
    if (file.error() != QFileDevice::NoError)
        throw EFOpenError(QStringLiteral("ファイル \"%1\" を読み込めません。%2")
                              .arg(QDir::toNativeSeparators(fileName), file.errorString()));
    return LoadFromStream(bytes, elements);
}

// Members are added to this node as their tokens arrive, so after an exception the members read so
// far remain among its children.
bool TQdBasicJsonArray::LoadFromStream(const QByteArray& stream, TQdJsonElementReader* elements)
{
    const QString text = DecodeText(stream);
    JsonTokenizer tokenizer(text);
    Token token;
    // Text that opens with an array or a scalar returns false at once, and the rest of it is not
    // checked.
    if (!tokenizer.Next(token) || token.Kind != TokenKind::StartObject)
        return false;
    // This node stands for the text's root object; its own key stays.
    TreeBuilder builder(*this, elements);
    // The loop ends only after the root has closed and nothing but whitespace follows; any other
    // end of text raises from Next.
    while (tokenizer.Next(token))
        builder.Take(token);
    return true;
}
