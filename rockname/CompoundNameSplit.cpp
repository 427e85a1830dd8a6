/*
 * Splits a stratum name into its body, its bracket note and its layer kind, and then into the
 * parts separated by "・". CutRockSoilName removes the note and the layer word. SplitRockSoilName
 * puts the note's parts after the body's parts and works out the index where they begin.
 */
#include "rockname/CompoundNameSplit.h"

#include "base/TextTrim.h"

namespace {

const QChar PartSeparator(u'・');

// Removes the word from the end of the name when the name is at least minimumSize long.
bool CutEnding(QString& name, QStringView word, qsizetype minimumSize)
{
    // The length counts the word itself, so at least one character stays in front of it: 砂互層 (3)
    // becomes 砂, while 互層 alone stays as it is.
    if (name.size() < minimumSize || !name.endsWith(word))
        return false;
    name.chop(word.size());
    return true;
}

} // namespace

RockSoilNameBody CutRockSoilName(const QString& name)
{
    RockSoilNameBody result;
    result.Body = name;
    const qsizetype open = name.indexOf(u'(');
    if (open >= 0) {
        const qsizetype close = name.indexOf(u')', open + 1);
        // Requiring close > open + 1 keeps an empty "()" from giving a note; the body is cut at
        // the "(" in either case.
        if (close > open + 1)
            result.Note = TrimControls(QStringView(name).sliced(open + 1, close - open - 1)).toString();
        result.Body.truncate(open);
    }
    if (CutEnding(result.Body, u"互層", 3)) {
        result.LayerKind = 2;
    } else if (CutEnding(result.Body, u"混在層", 4)) {
        result.LayerKind = 3;
    } else {
        // 混在岩 is removed, but the layer kind stays 1.
        CutEnding(result.Body, u"混在岩", 4);
    }
    // The predominant member is a constituent of its own only in layered names.
    if (result.LayerKind != 1)
        result.Body.replace(QStringLiteral("優勢"), QString(PartSeparator));
    return result;
}

QStringList SplitNameParts(const QString& text, QStringView separators)
{
    QStringList parts;
    if (text.isEmpty())
        return parts;
    qsizetype begin = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (separators.contains(text[i])) {
            parts.append(text.sliced(begin, i - begin));
            begin = i + 1;
        }
    }
    // The last piece, which is empty when the text ends with a separator.
    parts.append(text.sliced(begin));
    return parts;
}

bool SplitRockSoilName(QString name, int& layerKind, QStringList& parts, int& notePartIndex)
{
    if (name.isEmpty())
        return false;
    RockSoilNameBody cut = CutRockSoilName(name);
    const QStringView separator(&PartSeparator, 1);
    notePartIndex = -1;
    if (!cut.Note.isEmpty()) {
        // Starts as minus the number of note parts: with the note "A・B" it is -2, and after the
        // body "C・D・E" is joined the 5 parts give -2 + 5 = 3, which is the index of A.
        notePartIndex = -static_cast<int>(SplitNameParts(cut.Note, separator).size());
        cut.Body += PartSeparator + cut.Note;
    }
    layerKind = cut.LayerKind;
    parts = SplitNameParts(cut.Body, separator);
    if (!cut.Note.isEmpty())
        notePartIndex += static_cast<int>(parts.size());
    return true;
}
