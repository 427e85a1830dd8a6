// Writing a node tree as indented JSON text: UTF-8 without a byte-order mark, CR LF
// line ends, two spaces per level, members in the order they were added.

#include "base/QdJson.h"

#include "base/LoadLimits.h"
#include "base/Zelvosaveutil.h"

#include <QFile>

namespace {

constexpr char LineBreak[] = "\r\n";
constexpr int IndentWidth = 2;

void AppendUtf8(QByteArray& out, char32_t c)
{
    if (c < 0x80) {
        out.append(static_cast<char>(c));
    } else if (c < 0x800) {
        out.append(static_cast<char>(0xC0 | (c >> 6)));
        out.append(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.append(static_cast<char>(0xE0 | (c >> 12)));
        out.append(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.append(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.append(static_cast<char>(0xF0 | (c >> 18)));
        out.append(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.append(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.append(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

void AppendUnicodeEscape(QByteArray& out, char16_t c)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    out.append("\\u");
    for (int shift = 12; shift >= 0; shift -= 4)
        out.append(hex[(c >> shift) & 0xF]);
}

// The text in double quotes with JSON escapes; a lone surrogate becomes U+FFFD.
void AppendQuoted(QByteArray& out, const QString& text)
{
    out.append('"');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        switch (c) {
        case u'"': out.append("\\\""); continue;
        case u'\\': out.append("\\\\"); continue;
        case u'\b': out.append("\\b"); continue;
        case u'\t': out.append("\\t"); continue;
        case u'\n': out.append("\\n"); continue;
        case u'\f': out.append("\\f"); continue;
        case u'\r': out.append("\\r"); continue;
        case 0x0085:
        case 0x2028:
        case 0x2029:
            AppendUnicodeEscape(out, c);
            continue;
        default:
            break;
        }
        if (c < 0x20) {
            AppendUnicodeEscape(out, c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            AppendUtf8(out, QChar::surrogateToUcs4(c, text[i + 1].unicode()));
            ++i;
        } else if (QChar::isSurrogate(c)) {
            AppendUtf8(out, 0xFFFD);
        } else {
            AppendUtf8(out, c);
        }
    }
    out.append('"');
}

// Lays out tokens as indented text and refuses sequences that are not valid JSON.
class JsonTextWriter {
public:
    void WritePropertyName(const QString& name)
    {
        if (levels.empty() || !levels.back().IsObject || levels.back().HasName)
            Fail(QStringLiteral("オブジェクトの外に名前があります"));
        StartLine();
        AppendQuoted(out, name);
        out.append(": ");
        levels.back().HasName = true;
    }
    void WriteStart(bool isObject)
    {
        BeginValue();
        out.append(isObject ? '{' : '[');
        levels.push_back({isObject, 0, false});
    }
    void WriteEnd()
    {
        const Level level = levels.back();
        levels.pop_back();
        if (level.Count > 0)
            NewLine();
        out.append(level.IsObject ? '}' : ']');
    }
    void WriteString(const QString& text)
    {
        BeginValue();
        AppendQuoted(out, text);
    }
    void WriteInteger(int value)
    {
        BeginValue();
        out.append(QByteArray::number(value));
    }
    void WriteBoolean(bool value)
    {
        BeginValue();
        out.append(value ? "true" : "false");
    }

    QByteArray Text() const { return out; }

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
        out.append(LineBreak);
        out.append(QByteArray(static_cast<qsizetype>(levels.size()) * IndentWidth, ' '));
    }
    // Each member and element begins a line of its own, after a comma for the earlier one.
    void StartLine()
    {
        Level& level = levels.back();
        if (level.Count++ > 0)
            out.append(',');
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

    QByteArray out;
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

// Truncates the existing file and writes the bytes; false on any failure.
bool WriteExistingFile(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::ExistingOnly))
        return false;
    if (file.write(bytes) != bytes.size() || !file.flush())
        return false;
    file.close();
    return file.error() == QFileDevice::NoError;
}

} // namespace

bool TQdBasicJsonArray::SaveToStream(QByteArray& stream) const
{
    stream.clear();
    JsonTextWriter writer;
    WriteNode(writer, *this);
    stream = writer.Text();
    return true;
}

bool TQdBasicJsonArray::SaveToFile(const QString& fileName) const
{
    // Built whole before any file is touched, so that a failed build changes nothing.
    QByteArray text;
    if (!FailingOnMemoryExhaustion([&] { return SaveToStream(text); }))
        return false;
    TSaveByTempFile save;
    if (!FailingOnMemoryExhaustion([&] { return save.Begin(fileName, false) && WriteExistingFile(save.TempFileName, text); })) {
        save.Discard();
        return false;
    }
    return save.Commit(true);
}
