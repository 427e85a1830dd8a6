#include "rockname/SoilNameClassification.h"

#include <QStringView>
#include <utility>

#include "rockname/SoilNameCoding.h"
#include "rockname/Userrockformdata.h"

namespace {

struct Spelling {
    QStringView Written;
    QStringView Short;
};

// Common spellings to the short forms the soil coding reads, applied in this order over
// the whole text; a later rule sees what the earlier ones wrote (れき質土 → 礫質土 → 礫土).
// The admixture marks (まじり …) are shortened first; they share no character with these.
constexpr Spelling ShortSpellings[] = {
    {u"れき", u"礫"},
    {u"レキ", u"礫"},
    {u"かいがら", u"貝"},
    {u"カイガラ", u"貝"},
    {u"貝ガラ", u"貝"},
    {u"貝殻", u"貝"},
    {u"さんご", u"珊"},
    {u"サンゴ", u"珊"},
    {u"珊瑚", u"珊"},
    {u"礫質土", u"礫土"},
    {u"砂質土", u"砂土"},
    {u"有機質土", u"有土"},
    {u"有機質粘土", u"有粘"},
    {u"有機質火山灰土", u"有火"},
    {u"火山灰質土", u"火土"},
    {u"火山灰質粘性土", u"火土"},
};

void ShortenSpellings(QString& text)
{
    ShortenAdmixtureMarks(text);
    for (const Spelling& spelling : ShortSpellings)
        ReplaceEvery(text, spelling.Written, spelling.Short);
}

// The roundness of a gravel (円, 角, 亜円, 亜角) says nothing about its code: dropped in
// front of a final 礫, but only when that is the text's only 礫.
void RemoveGravelRoundness(QString& text)
{
    const qsizetype gravel = text.indexOf(u'礫');
    if (text.size() < 2 || gravel != text.size() - 1)
        return;
    if (text[gravel - 1] != u'円' && text[gravel - 1] != u'角')
        return;
    const qsizetype length = text.size() >= 3 && text[gravel - 2] == u'亜' ? 2 : 1;
    text.remove(gravel - length, length);
}

// Stones are coded here, from 510000000: a size (巨, 粗; 玉 for boulders, which ends the
// coding) and a roundness in front of it.
int StoneCode(QStringView word)
{
    int code = 510000000;
    qsizetype roundness = word.size() - 2;
    if (roundness < 0)
        return code;
    switch (word[roundness].unicode()) {
    case u'巨':
        code += 100;
        --roundness;
        break;
    case u'粗':
        code += 200;
        --roundness;
        break;
    case u'玉':
        return code + 10;
    default:
        break;
    }
    if (roundness < 0)
        return code;
    const bool sub = roundness > 0 && word[roundness - 1] == u'亜';
    if (word[roundness] == u'円')
        code += sub ? 20 : 10;
    else if (word[roundness] == u'角')
        code += sub ? 30 : 40;
    return code;
}

} // namespace

SoilNameCut CutSoilName(QString text)
{
    SoilNameCut cut;
    ShortenSpellings(text);
    RemoveGravelRoundness(text);
    const qsizetype baseLength = CutSoilWords(text, cut.Admixtures, cut.Qualities).size();
    cut.Text = std::move(text);
    cut.BaseStart = cut.Text.size() - baseLength;
    cut.BoulderAdmixture = RemoveWordWithEnding(BoulderWord, cut.Admixtures, false);
    return cut;
}

bool ClassifySoilCut(const SoilNameCut& cut, qsizetype baseEnd, int& kind, int& code)
{
    const QStringView base = QStringView(cut.Text).sliced(cut.BaseStart, baseEnd - cut.BaseStart);
    if (base.isEmpty())
        return false;
    kind = RockFormRock;
    if (base.back() == u'岩')
        return false;
    if (base.back() == u'石') {
        code = StoneCode(base);
        return true;
    }
    if (!ClassifySoilBase(base, code))
        return false;
    if (code == VolcanicAshCode)
        return true;
    // A refused code is known without copying the words, however many there are.
    if (!RefinesSoilGroup(code)) {
        if (cut.BoulderAdmixture)
            code = LowerForBoulders(code);
        return false;
    }
    SoilWords admixtures = cut.Admixtures;
    SoilWords qualities = cut.Qualities;
    return RefineSoilCode(code, admixtures, qualities);
}

bool ClassifySoilName(QString text, int& kind, int& code)
{
    const SoilNameCut cut = CutSoilName(std::move(text));
    return ClassifySoilCut(cut, cut.Text.size(), kind, code);
}
