#include "base/QdXmlDocument.h"

#include "base/LoadLimits.h"
#include "base/PagedPool.h"
#include "base/QdErrorList.h"
#include "base/QdXmlChars.h"
#include "base/SharedTexts.h"

#include <algorithm>
#include <memory>
#include <optional>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

constexpr QStringView NestingMessage = u"XMLのネスト構造が異常です";

// Character data as it joins an element's text: runs of blanks cut down to their
// first character, trimmed, entities decoded.
QString PrepareCharacterData(QStringView data)
{
    const QStringView trimmed = TrimControls(data);
    if (trimmed.isEmpty())
        return {};
    QString prepared(trimmed.size(), Qt::Uninitialized);
    QChar* out = prepared.data();
    bool entities = false;
    bool blankBefore = false;
    for (const QChar c : trimmed) {
        const bool blank = IsXmlBlank(c);
        if (blank && blankBefore)
            continue;
        blankBefore = blank;
        entities |= c == u'&';
        *out++ = c;
    }
    prepared.truncate(out - prepared.constData());
    // Most values hold no entity: they keep the string made here.
    if (entities)
        return DecodeXmlEntities(prepared);
    return prepared;
}

// An element's text grows by each run of character data; it stays null until one holds
// more than blanks.
void AppendText(QString& text, QString more)
{
    if (text.isNull())
        text = std::move(more);
    else
        text.append(more);
}

// Index of the first unit from pos on that is a, b or c; the size of the text when
// there is none. Eight units at a time where the processor allows.
qsizetype FindFirstOf(QStringView text, qsizetype pos, char16_t a, char16_t b, char16_t c)
{
    const char16_t* units = text.utf16();
    const qsizetype size = text.size();
#ifdef __SSE2__
    const __m128i wantedA = _mm_set1_epi16(static_cast<short>(a));
    const __m128i wantedB = _mm_set1_epi16(static_cast<short>(b));
    const __m128i wantedC = _mm_set1_epi16(static_cast<short>(c));
    for (; pos + 8 <= size; pos += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + pos));
        const __m128i found = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(chunk, wantedA), _mm_cmpeq_epi16(chunk, wantedB)),
                                           _mm_cmpeq_epi16(chunk, wantedC));
        if (const int mask = _mm_movemask_epi8(found))
            return pos + __builtin_ctz(static_cast<unsigned>(mask)) / 2;
    }
#endif
    for (; pos < size; ++pos) {
        const char16_t unit = units[pos];
        if (unit == a || unit == b || unit == c)
            return pos;
    }
    return size;
}

// Index of the ">" that closes the tag opened at start, or -1 when the text ends first.
// Quoted parts may hold ">"; a comment also ends at "-->" inside a quoted part.
qsizetype FindTagEnd(QStringView text, qsizetype start)
{
    const bool comment = start + 3 < text.size() && text[start + 1] == u'!'
                         && text[start + 2] == u'-' && text[start + 3] == u'-';
    qsizetype pos = start;
    for (;;) {
        pos = FindFirstOf(text, pos, u'>', u'"', u'\'');
        if (pos == text.size())
            return -1;
        if (text[pos] == u'>')
            return pos;
        const char16_t closing = text[pos].unicode();
        for (;;) {
            pos = FindFirstOf(text, pos + 1, u'>', closing, closing);
            if (pos == text.size())
                return -1;
            if (text[pos] == closing)
                break;
            if (comment && pos - start >= 6 && text[pos - 1] == u'-' && text[pos - 2] == u'-')
                return pos;
        }
        ++pos;
    }
}

struct TagParts {
    QStringView name;
    QStringView attributes;
};

// The tag's name from nameStart up to nameEnd, and the trimmed attribute part after it.
TagParts SplitAt(QStringView tag, qsizetype nameStart, qsizetype nameEnd)
{
    const qsizetype last = tag.size() - 2; // the character before the ">"
    const QStringView name = tag.sliced(nameStart, nameEnd - nameStart);
    if (nameEnd > last)
        return {name, {}};
    return {name, TrimControls(tag.sliced(nameEnd, last + 1 - nameEnd))};
}

// Where the target of an instruction tag ends. The target is a name as XML has it: a line
// break or the "?" of "?>" ends it as a blank does, so that "<?xml?>" and a declaration
// broken after "xml" are named "xml".
qsizetype InstructionTargetEnd(QStringView tag, qsizetype nameStart)
{
    const auto end = std::find_if(tag.begin() + nameStart, tag.end() - 1, [](QChar c) {
        return IsXmlBlank(c) || c == u'\r' || c == u'\n' || c == u'?';
    });
    return end - tag.begin();
}

// Splits a whole tag ("<" to ">") into its name and its trimmed attribute part. Only
// a tab or a space ends an element's or a declaration's name. The tag begins the text
// from, which the search for the name's end may read on in, eight characters at a time.
TagParts SplitTag(QStringView tag, QStringView from)
{
    const qsizetype last = tag.size() - 2; // the character before the ">"
    const QChar second = tag[1];
    const qsizetype nameStart = (second == u'!' || second == u'/' || second == u'?') ? 2 : 1;
    if (nameStart > last)
        return {};
    if (second == u'?')
        return SplitAt(tag, nameStart, InstructionTargetEnd(tag, nameStart));
    // A ">" before the tag's end stands in quotes, where a blank still ends the name.
    for (qsizetype pos = FindFirstOf(from, nameStart, u' ', u'\t', u'>'); pos <= last;
         pos = FindFirstOf(from, pos + 1, u' ', u'\t', u'>')) {
        if (from[pos] != u'>')
            return SplitAt(tag, nameStart, pos);
    }
    return SplitAt(tag, nameStart, last + 1);
}

bool IsComment(QStringView tag)
{
    return tag.size() >= 5 && tag[1] == u'!' && tag[2] == u'-' && tag[3] == u'-';
}

// One pass over the text, which may come in pieces; the innermost open element is the
// only state besides the position, so nesting depth costs heap, never stack. A syntax
// error is kept for the caller to report, and ends the parse.
class XmlParser {
public:
    explicit XmlParser(TQdXmlNode& root) : current(&root) { openStarts.push_back(0); }
    XmlParser(const XmlParser&) = delete;
    XmlParser& operator=(const XmlParser&) = delete;
    bool OverElementLimit() const { return overElementLimit; }
    // Whatever way the parse ended, the elements still open get the children made so
    // far. A child list that cannot be had is freed with its nodes instead.
    ~XmlParser()
    {
        for (TQdXmlNode* node = current; node && !openStarts.empty(); node = node->Parent) {
            try {
                TakeOpenChildren(*node);
            } catch (...) {
                openChildren.resize(openStarts.back());
            }
            openStarts.pop_back();
        }
    }

    // Parses the complete tags at the front of the text and gives the units used; the
    // rest, character data and an unfinished tag, must lead the next piece.
    qsizetype Take(QStringView piece)
    {
        used = piece.size();
        if (!Ended())
            Run(piece, false);
        return used;
    }
    // Parses the text's last piece; false after a syntax error or past the element cap.
    bool Finish(QStringView piece)
    {
        return !Ended() && Run(piece, true);
    }
    // The message of the syntax error that ended the parse; null when there was none.
    const QString& Error() const { return error; }

private:
    bool Ended() const { return !error.isNull() || overElementLimit; }

    bool Run(QStringView piece, bool last)
    {
        text = piece;
        qsizetype dataStart = 0;
        qsizetype pos = scanned;
        for (;;) {
            pos = FindFirstOf(text, pos, u'<', u'>', u'>');
            if (pos == text.size())
                break;
            if (text[pos] == u'>')
                return Fail(QStringLiteral("予期しない位置に>が存在します"));
            const qsizetype end = FindTagEnd(text, pos);
            if (end < 0 && !last)
                return Pause(dataStart, pos);
            AppendCharacterData(text.sliced(dataStart, pos - dataStart));
            if (end < 0)
                return Fail(QStringLiteral("タグが閉じていません"));
            if (!HandleTag(text.sliced(pos, end + 1 - pos), text.sliced(pos)))
                return false;
            pos = dataStart = end + 1;
        }
        if (!last)
            return Pause(dataStart, pos);
        // Elements still open mean the text was cut short.
        if (current->Parent)
            return Fail(NestingMessage.toString());
        return true;
    }

    // Leaves the character data from dataStart on for the next piece, whose scan
    // resumes where this one stopped, at pos.
    bool Pause(qsizetype dataStart, qsizetype pos)
    {
        scanned = pos - dataStart;
        used = dataStart;
        return true;
    }

    bool Fail(QString message)
    {
        error = std::move(message);
        return false;
    }

    void AppendCharacterData(QStringView data) { AppendText(current->Text, PrepareCharacterData(data)); }

    bool HandleTag(QStringView tag, QStringView from)
    {
        const QChar second = tag[1];
        const TagParts parts = SplitTag(tag, from);
        if (second == u'/')
            return CloseElement(parts.name);
        if (IsComment(tag))
            return true;

        QStringView name = parts.name;
        QStringView attributes = parts.attributes;
        int kind = TQdXmlNode::KindElement;
        bool opens = false;
        if (second == u'?') {
            kind = TQdXmlNode::KindInstruction;
            attributes = TrimControls(attributes.chopped(attributes.isEmpty() ? 0 : 1));
        } else if (second == u'!') {
            kind = TQdXmlNode::KindDeclaration;
        } else if (tag[tag.size() - 2] == u'/') {
            if (!attributes.isEmpty())
                attributes = TrimControls(attributes.chopped(1));
            else if (name.endsWith(u'/'))
                name.chop(1);
        } else {
            opens = true;
        }
        if (++nodes > XmlElementLimit) {
            overElementLimit = true;
            return false;
        }
        TQdXmlNode* node = openChildren
                               .emplace_back(std::allocate_shared<TQdXmlNode>(
                                   PoolAllocator<TQdXmlNode>(*pool.Pool), current))
                               .get();
        node->Name = names.Get(name);
        node->Kind = kind;
        node->Attributes.RawText = attributes.toString();
        if (opens) {
            openStarts.push_back(openChildren.size());
            current = node;
        }
        return true;
    }

    bool CloseElement(QStringView name)
    {
        if (name != current->Name)
            return Fail(QStringLiteral("終了タグが一致しません(") + name.toString() + u')');
        if (!current->Parent)
            return Fail(NestingMessage.toString());
        TakeOpenChildren(*current);
        openStarts.pop_back();
        current = current->Parent;
        return true;
    }

    // Moves the children made under the innermost open element into its own list, sized
    // once; its cursor is reset, as appending leaves it.
    void TakeOpenChildren(TQdXmlNode& node)
    {
        // Most elements hold only text: their list and cursor stay as they were made.
        if (openChildren.size() == openStarts.back())
            return;
        const auto first = openChildren.begin() + static_cast<std::ptrdiff_t>(openStarts.back());
        node.Children.assign(std::make_move_iterator(first), std::make_move_iterator(openChildren.end()));
        openChildren.erase(first, openChildren.end());
        node.ResetCursor();
    }

    QStringView text;
    // Units of the piece that Take used, and where the next piece's scan for a tag
    // resumes: the character data before that holds none.
    qsizetype used = 0;
    qsizetype scanned = 0;
    QString error;
    TQdXmlNode* current;
    std::int64_t nodes = 0;
    bool overElementLimit = false;
    // The children of the open elements, outermost first, each element's from its start
    // in openStarts on: a child list is made once, at its full size, when it is complete.
    std::vector<std::shared_ptr<TQdXmlNode>> openChildren;
    std::vector<std::size_t> openStarts;
    // A log repeats a few hundred names: each is made once and shared by its nodes.
    SharedTexts names;
    // Nodes come from pages shared by the whole tree, so that a log of a hundred
    // thousand elements does not ask the general allocator for each; the pages stay
    // while any node does.
    struct PoolHandle {
        PagedPool* Pool = PagedPool::Create();
        PoolHandle() = default;
        PoolHandle(const PoolHandle&) = delete;
        PoolHandle& operator=(const PoolHandle&) = delete;
        ~PoolHandle() { Pool->Release(); }
    } pool;
};

// A syntax error's message reaches the error list only here, where the parse's result
// is handed on.
bool ReportParse(const XmlParser& parser)
{
    // The cap's refusal is the loader's to word.
    if (parser.OverElementLimit())
        return false;
    if (parser.Error().isNull())
        return true;
    AddError(parser.Error(), {}, {});
    return false;
}

} // namespace

TQdXmlDocument::TQdXmlDocument() : Root(nullptr) {}

bool TQdXmlDocument::Parse(const QString& text, int encodingCode) noexcept
{
    try {
        Root.Children.clear();
        Root.ResetCursor();
        EncodingCode = encodingCode;
        OverElementLimit = false;
        XmlParser parser(Root);
        parser.Finish(text);
        OverElementLimit = parser.OverElementLimit();
        return ReportParse(parser);
    } catch (...) {
        return false;
    }
}

struct TQdXmlPieceParser::State {
    // The tree grows apart from the document, which keeps its nodes until the hand-over.
    TQdXmlNode Root{nullptr};
    std::optional<XmlParser> Parser{std::in_place, Root};
    bool Failed = false;
};

TQdXmlPieceParser::TQdXmlPieceParser() : state(std::make_unique<State>()) {}

TQdXmlPieceParser::~TQdXmlPieceParser() = default;

qsizetype TQdXmlPieceParser::Take(QStringView piece) noexcept
{
    try {
        if (!state->Failed)
            return state->Parser->Take(piece);
    } catch (...) {
        state->Failed = true;
    }
    return piece.size();
}

void TQdXmlPieceParser::Finish(QStringView piece) noexcept
{
    try {
        if (!state->Failed)
            state->Parser->Finish(piece);
    } catch (...) {
        state->Failed = true;
    }
}

bool TQdXmlPieceParser::HandTo(TQdXmlDocument& document, int encodingCode) noexcept
{
    bool parsed = false;
    try {
        parsed = !state->Failed && state->Parser && ReportParse(*state->Parser);
        document.OverElementLimit = state->Parser && state->Parser->OverElementLimit();
        AppendText(document.Root.Text, std::move(state->Root.Text));
    } catch (...) {
        parsed = false;
    }
    // Ends the parser, which gives the elements still open their children.
    state->Parser.reset();
    document.Root.Children = std::move(state->Root.Children);
    for (const auto& node : document.Root.Children)
        node->Parent = &document.Root;
    document.Root.ResetCursor();
    document.EncodingCode = encodingCode;
    return parsed;
}
