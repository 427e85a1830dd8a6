// Writing a node tree as indented JSON text: UTF-8 without a byte-order mark, CR LF
// line ends, two spaces per level, members in the order they were added.

#include "base/QdJson.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {

constexpr char LineBreak[] = "\r\n";
constexpr int IndentWidth = 2;

// Writes c as UTF-8 at out and returns the end.
char* PutUtf8(char* out, char32_t c)
{
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (c >> 18));
        *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

char* PutUnicodeEscape(char* out, char16_t c)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    *out++ = '\\';
    *out++ = 'u';
    for (int shift = 12; shift >= 0; shift -= 4)
        *out++ = hex[(c >> shift) & 0xF];
    return out;
}

// The escape of a character that JSON text must not hold as it is; null for others.
const char* ShortEscape(char16_t c)
{
    switch (c) {
    case u'"': return "\\\"";
    case u'\\': return "\\\\";
    case u'\b': return "\\b";
    case u'\t': return "\\t";
    case u'\n': return "\\n";
    case u'\f': return "\\f";
    case u'\r': return "\\r";
    default: return nullptr;
    }
}

// The text in double quotes with JSON escapes; a lone surrogate becomes U+FFFD.
// Written at put, which has room for the longest form, six bytes per unit; gives the end.
char* WriteQuoted(char* put, const QString& text)
{
    *put++ = '"';
    const char16_t* units = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = units[i];
        if (c >= 0x20 && c < 0x80 && c != u'"' && c != u'\\') {
            *put++ = static_cast<char>(c);
        } else if (const char* escape = ShortEscape(c)) {
            *put++ = escape[0];
            *put++ = escape[1];
        } else if (c < 0x20 || c == 0x0085 || c == 0x2028 || c == 0x2029) {
            put = PutUnicodeEscape(put, c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(units[i + 1])) {
            put = PutUtf8(put, QChar::surrogateToUcs4(c, units[i + 1]));
            ++i;
        } else if (QChar::isSurrogate(c)) {
            put = PutUtf8(put, 0xFFFD);
        } else {
            put = PutUtf8(put, c);
        }
    }
    *put++ = '"';
    return put;
}

// Lays out tokens as indented text and refuses sequences that are not valid JSON.
class JsonTextWriter {
public:
    void WritePropertyName(const QString& name)
    {
        if (levels.empty() || !levels.back().IsObject || levels.back().HasName)
            Fail(QStringLiteral("オブジェクトの外に名前があります"));
        StartLine();
        PutQuoted(name);
        Put(": ", 2);
        levels.back().HasName = true;
    }
    void WriteStart(bool isObject)
    {
        BeginValue();
        Put(isObject ? '{' : '[');
        levels.push_back({isObject, 0, false});
    }
    void WriteEnd()
    {
        const Level level = levels.back();
        levels.pop_back();
        if (level.Count > 0)
            NewLine();
        Put(level.IsObject ? '}' : ']');
    }
    void WriteString(const QString& text)
    {
        BeginValue();
        PutQuoted(text);
    }
    void WriteInteger(int value)
    {
        BeginValue();
        char digits[16];
        Put(digits, std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
    }
    void WriteBoolean(bool value)
    {
        BeginValue();
        if (value)
            Put("true", 4);
        else
            Put("false", 5);
    }

    QByteArray TakeText()
    {
        out.truncate(used);
        return std::move(out);
    }

private:
    struct Level {
        bool IsObject;
        int Count;
        bool HasName; // a member name waits for its value
    };

    [[noreturn]] static void Fail(const QString& what)
    {
        throw EJsonWriterException(QStringLiteral("JSONを書き出せません: %1").arg(what));
    }
    void NewLine()
    {
        const qsizetype indent = static_cast<qsizetype>(levels.size()) * IndentWidth;
        char* put = Room(2 + indent);
        put[0] = LineBreak[0];
        put[1] = LineBreak[1];
        std::memset(put + 2, ' ', static_cast<std::size_t>(indent));
        used += 2 + indent;
    }
    // Each member and element begins a line of its own, after a comma for the earlier one.
    void StartLine()
    {
        Level& level = levels.back();
        if (level.Count++ > 0)
            Put(',');
        NewLine();
    }
    void BeginValue()
    {
        if (levels.empty())
            return; // the root
        Level& level = levels.back();
        if (!level.IsObject) {
            StartLine();
        } else if (level.HasName) {
            level.HasName = false;
        } else {
            Fail(QStringLiteral("名前のないメンバーがあります"));
        }
    }

    // The text is written at used, in room made ahead and cut to size at the end.
    char* Room(qsizetype count)
    {
        if (out.size() - used < count)
            out.resize(std::max(out.size() * 2, used + count + 4096));
        return out.data() + used;
    }
    void Put(const char* text, qsizetype count)
    {
        std::memcpy(Room(count), text, static_cast<std::size_t>(count));
        used += count;
    }
    void Put(char c)
    {
        *Room(1) = c;
        ++used;
    }
    void PutQuoted(const QString& text)
    {
        char* start = Room(2 + 6 * text.size());
        used += WriteQuoted(start, text) - start;
    }

    QByteArray out;
    qsizetype used = 0;
    std::vector<Level> levels;
};

void WriteNode(JsonTextWriter& writer, const TQdBasicJsonArray& node)
{
    if (!node.Key.isEmpty())
        writer.WritePropertyName(node.Key);
    writer.WriteStart(node.Type == TQdJsonType::Object);
    for (const auto& child : node.Children) {
        if (!child->IsData) {
            WriteNode(writer, static_cast<const TQdBasicJsonArray&>(*child));
            continue;
        }
        if (!child->Key.isEmpty())
            writer.WritePropertyName(child->Key);
        switch (child->Type) {
        case TQdJsonType::Boolean:
            writer.WriteBoolean(child->AsBoolean());
            break;
        case TQdJsonType::Integer:
            writer.WriteInteger(child->AsInteger());
            break;
        default:
            writer.WriteString(child->AsString());
            break;
        }
    }
    writer.WriteEnd();
}

} // namespace

bool TQdBasicJsonArray::SaveToStream(QByteArray& stream) const
{
    stream.clear();
    JsonTextWriter writer;
    WriteNode(writer, *this);
    stream = writer.TakeText();
    return true;
}
