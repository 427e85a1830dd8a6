/*
 * Reads named values and space-separated items out of an attribute's raw text. Both scans move a
 * QuoteTracker along the text one character at a time, so blanks and names inside quoted runs are
 * passed over. A value that is found is cut out between its quotes, and DecodeXmlEntities then
 * replaces its predefined entities using the Entities table.
 */
#include "base/QdXmlAttribute.h"

#include "base/QdXmlChars.h"

#include <array>

namespace {

// Follows the quoted runs of an attribute text from left to right. A run opens with
// ' or " and closes with the same character unless a backslash stands before it.
class QuoteTracker {
public:
    explicit QuoteTracker(const QString& text) : text(text) {}

    bool Inside() const { return closing != QChar(); }

    void Step(qsizetype pos)
    {
        const QChar c = text[pos];
        if (!Inside()) {
            if (IsXmlQuote(c))
                closing = c;
        } else if (c == closing && (pos == 0 || text[pos - 1] != u'\\')) {
            closing = QChar();
        }
    }

private:
    const QString& text;
    QChar closing;
};

// The value after a matched name (pos is just past it), or the empty text when it is
// not written as name = "value" or name = 'value'.
QString ValueAfterName(const QString& raw, qsizetype pos)
{
    const qsizetype size = raw.size();
    while (pos < size && IsXmlBlank(raw[pos]))
        ++pos;
    if (pos == size || raw[pos] != u'=')
        return {};
    ++pos;
    while (pos < size && IsXmlBlank(raw[pos]))
        ++pos;
    if (pos == size || !IsXmlQuote(raw[pos]))
        return {};
    // The value ends at the next copy of its opening quote; here a backslash before that quote
    // does not keep the value open.
    const qsizetype close = raw.indexOf(raw[pos], pos + 1);
    if (close < 0)
        return {};
    return DecodeXmlEntities(raw.sliced(pos + 1, close - pos - 1));
}

struct Entity {
    QStringView name;
    QChar replacement;
};

constexpr std::array<Entity, 5> Entities{{
    {u"amp", u'&'},
    {u"apos", u'\''},
    {u"gt", u'>'},
    {u"lt", u'<'},
    {u"quot", u'"'},
}};

} // namespace

QString TQdXmlAttribute::GetValue(const QString& name) const
{
    if (name.isEmpty())
        return {};
    const qsizetype size = RawText.size();
    QuoteTracker quotes(RawText);
    bool candidate = true;
    for (qsizetype pos = 0; pos < size; ++pos) {
        // A name can match only at the start or just after a blank outside quotes, and only when a
        // blank or "=" follows it. So in "xname=1 name='a'", "name" is found at the second word,
        // not inside the first.
        if (candidate && QStringView(RawText).sliced(pos).startsWith(name)) {
            const qsizetype after = pos + name.size();
            if (after < size && (IsXmlBlank(RawText[after]) || RawText[after] == u'='))
                return ValueAfterName(RawText, after);
        }
        quotes.Step(pos);
        candidate = IsXmlBlank(RawText[pos]) && !quotes.Inside();
    }
    return {};
}

void TQdXmlAttribute::GetItems(QStringList& items) const
{
    const qsizetype size = RawText.size();
    QuoteTracker quotes(RawText);
    qsizetype itemStart = 0;
    for (qsizetype pos = 0; pos <= size; ++pos) {
        // Only a space cuts an item; a tab does not. The cutting space is not passed to the
        // tracker, since it always lies outside quotes.
        const bool cut = pos == size || (RawText[pos] == u' ' && !quotes.Inside());
        if (cut) {
            const QStringView item = TrimControls(QStringView(RawText).sliced(itemStart, pos - itemStart));
            if (!item.isEmpty())
                items.append(item.toString());
            itemStart = pos + 1;
        } else {
            quotes.Step(pos);
        }
    }
}

QString DecodeXmlEntities(const QString& text)
{
    qsizetype pos = text.indexOf(u'&');
    // Text with no "&" is given back unchanged.
    if (pos < 0)
        return text;
    const qsizetype size = text.size();
    QString decoded;
    decoded.reserve(size);
    decoded.append(QStringView(text).first(pos));
    while (pos < size) {
        const QChar c = text[pos];
        if (c != u'&') {
            decoded.append(c);
            ++pos;
            continue;
        }
        const QStringView rest = QStringView(text).sliced(pos + 1);
        const Entity* found = nullptr;
        for (const Entity& entity : Entities) {
            // A name counts only when something follows it, normally the ";".
            if (rest.size() > entity.name.size() && rest.startsWith(entity.name)) {
                found = &entity;
                break;
            }
        }
        if (!found) {
            decoded.append(c);
            ++pos;
            continue;
        }
        decoded.append(found->replacement);
        pos += 1 + found->name.size();
        // The ";" is optional, so "&lt5" becomes "<5". Because the name had to be followed by
        // something, pos is still inside the text here.
        if (text[pos] == u';')
            ++pos;
    }
    return decoded;
}
