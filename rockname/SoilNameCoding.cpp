#include "rockname/SoilNameCoding.h"

#include <QtGlobal>
#include <algorithm>
#include <optional>
#include <span>

namespace {

// Codes from outside (a user entry, a caller's start value) may lie anywhere in int:
// adding to them wraps like the 32-bit field instead of overflowing. Such codes are in
// no soil group, so the operation refuses them anyway.
int AddToCode(int code, int amount)
{
    return static_cast<int>(static_cast<unsigned>(code) + static_cast<unsigned>(amount));
}

// The word of a silt or clay that repeats the base soil; none for the bare 粘性土, which names
// no soil to code.
std::optional<QStringView> CohesiveSoilOwnWord(int code)
{
    switch ((code / 10000) % 10) {
    case 1:
        return u"シルト";
    case 2:
        return u"粘土";
    default:
        return std::nullopt;
    }
}

// --- base words ---

constexpr QStringView LowLiquidLimit = u"低液性限界";
constexpr QStringView HighLiquidLimit = u"高液性限界";

// Whether the word has the length and carries the note at the 0-based position.
bool HasNoteAt(QStringView word, qsizetype length, qsizetype at, QStringView note)
{
    return word.size() == length && word.sliced(at, note.size()) == note;
}

// Drops a grain-size prefix (粗, 中, 細) in the forms 細, 細砂 and 細粒…; false for any other form.
bool RemoveGrainSizePrefix(QStringView& word)
{
    if (word.size() == 1)
        return true;
    if (word.size() == 2) {
        if (word[1] != u'礫' && word[1] != u'砂')
            return false;
        word = word.sliced(1);
        return true;
    }
    if (word[1] != u'粒')
        return false;
    word = word.sliced(2);
    return true;
}

// The grain-size weight of the word's prefix (0 for none); the 微 or 極 in front of 細 is
// dropped. False for 微 or 極 before anything but 細.
bool TakeGrainSizeWeight(QStringView& word, int& weight)
{
    weight = 0;
    switch (word.front().unicode()) {
    case u'粗':
        weight = 100;
        break;
    case u'中':
        weight = 200;
        break;
    case u'細':
        weight = 300;
        break;
    case u'微':
    case u'極':
        // Two characters (微細, 極細) are no prefix.
        if (word.size() >= 3) {
            if (word[1] != u'細')
                return false;
            word = word.sliced(1);
            weight = 300;
        }
        break;
    default:
        break;
    }
    return true;
}

// The code of a base word without its prefix, with the weight added where the group takes one.
bool CodeBaseWord(QStringView word, int weight, int& code)
{
    const auto set = [&code, weight](int value) {
        code = value + weight;
        return true;
    };
    const QChar second = word.size() >= 2 ? word[1] : QChar();
    switch (word.front().unicode()) {
    case u'シ':
        if (word == u"シルト")
            return set(532110000);
        if (!word.startsWith(u"シルト"))
            return false;
        if (HasNoteAt(word, 10, 4, LowLiquidLimit))
            return set(532111000);
        if (HasNoteAt(word, 10, 4, HighLiquidLimit))
            return set(532112000);
        return false;
    case u'有':
        if (second == u'土')
            return set(532200000);
        if (word == u"有粘")
            return set(532120050);
        if (second == u'粘' && HasNoteAt(word, 9, 3, LowLiquidLimit))
            return set(532201000);
        if (second == u'粘' && HasNoteAt(word, 9, 3, HighLiquidLimit))
            return set(532202000);
        if (second == u'火')
            return set(532203000);
        return false;
    case u'高':
        return word == u"高有土" && set(533100000);
    case u'火':
        // Volcanic ash and the plain volcanic cohesive soil take no grain size.
        if (word == u"火山灰") {
            code = VolcanicAshCode;
            return true;
        }
        if (word == u"火土") {
            code = 532300000;
            return true;
        }
        if (second != u'土')
            return false;
        if (HasNoteAt(word, 6, 3, u"I型") || HasNoteAt(word, 6, 3, u"Ⅰ型"))
            return set(532302000);
        if (HasNoteAt(word, 6, 3, u"Ⅱ型") || HasNoteAt(word, 7, 3, u"II型"))
            return set(532303000);
        if (HasNoteAt(word, 9, 3, LowLiquidLimit))
            return set(532301000);
        return false;
    case u'砂':
        if (word == u"砂" || word == u"砂土")
            return set(531200000);
        return word == u"砂礫" && set(531120000);
    case u'礫':
        return (word == u"礫" || word == u"礫土") && set(531100000);
    case u'粘':
        if (word == u"粘性土")
            return set(532100000);
        if (word == u"粘土")
            return set(532120000);
        if (second == u'土' && HasNoteAt(word, 9, 3, LowLiquidLimit))
            return set(532121000);
        if (second == u'土' && HasNoteAt(word, 9, 3, HighLiquidLimit))
            return set(532122000);
        return false;
    default:
        code = AddToCode(code, weight);
        return true;
    }
}

// --- component vocabularies ---

struct SoilComponent {
    QStringView Keyword;
    int Value;
};

// In the order the keywords are tried; the first one a word ends with counts.
constexpr SoilComponent FullAdmixtures[] = {
    {u"礫", 1},     {u"砂", 2},     {u"シルト", 3}, {u"粘土", 4}, {u"腐植物", 5},
    {u"有機物", 5}, {u"火山灰", 6}, {u"貝", 7},     {u"珊", 8},
};
constexpr SoilComponent FineAdmixtures[] = {
    {u"細粒分", 0}, {u"シルト", 3}, {u"粘土", 4}, {u"腐植物", 5},
    {u"有機物", 5}, {u"火山灰", 6}, {u"貝", 7},   {u"珊", 8},
};
constexpr SoilComponent FullQualities[] = {
    {u"礫", 10}, {u"砂", 20}, {u"シルト", 30}, {u"粘土", 40}, {u"有機", 50}, {u"火山灰", 60},
};
constexpr SoilComponent FineQualities[] = {
    {u"細粒分", 0}, {u"シルト", 30}, {u"粘土", 40}, {u"有機", 50}, {u"火山灰", 60},
};

// place is 1 for the units digit, 10 for the tens digit.
bool TakeComponent(int& code, SoilWords& words, int base, std::span<const SoilComponent> vocabulary,
                   int place)
{
    if (code % (place * 10) >= place)
        return false;
    // The last word that names a component counts.
    for (auto word = words.end(); word != words.begin();) {
        --word;
        for (const SoilComponent& component : vocabulary) {
            if (word->endsWith(component.Keyword)) {
                code += base + component.Value;
                words.erase(word);
                return true;
            }
        }
    }
    return false;
}

// The four takers that end every organic and volcanic refinement; their results do not count.
void TakeAllComponents(int& code, SoilWords& admixtures, SoilWords& qualities)
{
    TakeQualityComponent(code, qualities, 0);
    TakeAdmixtureComponent(code, admixtures, 0);
    TakeQualityFines(code, qualities, 0);
    TakeAdmixtureFines(code, admixtures, 0);
}

} // namespace

// --- cutting a soil name into words ---

void ReplaceEvery(QString& text, QStringView written, QStringView replacement)
{
    // Most names hold none of the spellings; a plain search is far cheaper than a replace.
    if (text.contains(written))
        text.replace(written.data(), written.size(), replacement.data(), replacement.size());
}

void ShortenAdmixtureMarks(QString& text)
{
    for (QStringView mark : {u"まじり", u"混じり", u"混り"})
        ReplaceEvery(text, mark, u"混");
}

QString CutSoilWords(QStringView text, SoilWords& admixtures, SoilWords& qualities)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'混')
            admixtures.push_back(text.sliced(start, i - start).toString());
        else if (text[i] == u'質')
            qualities.push_back(text.sliced(start, i - start).toString());
        else
            continue;
        start = i + 1;
    }
    return text.sliced(start).toString();
}

// --- coding ---

bool ClassifySoilBase(QStringView word, int& code)
{
    Q_ASSERT_X(!word.isEmpty(), "ClassifySoilBase", "callers refuse an empty base word first");
    if (word.isEmpty())
        return false;
    int weight = 0;
    if (!TakeGrainSizeWeight(word, weight))
        return false;
    if (weight != 0 && !RemoveGrainSizePrefix(word))
        return false;
    return CodeBaseWord(word, weight, code);
}

bool RefinesSoilGroup(int code)
{
    switch (code / 100000) {
    case 5311:
    case 5312:
    case 5322:
    case 5323:
    case 5331:
        return true;
    case 5321:
        return CohesiveSoilOwnWord(code).has_value();
    default:
        return false;
    }
}

int LowerForBoulders(int code)
{
    return AddToCode(code, -10000000);
}

bool RefineSoilCode(int& code, SoilWords& admixtures, SoilWords& qualities)
{
    const int group = code / 100000;
    // Boulders among the admixtures lower the second digit (53… becomes 52…).
    if (RemoveWordWithEnding(BoulderWord, admixtures, true))
        code = LowerForBoulders(code);
    switch (group) {
    case 5311:
        return RefineGravelCode(code, admixtures, qualities);
    case 5312:
        return RefineCoarseSoilCode(u"礫", code, admixtures, qualities);
    case 5321:
        return RefineCohesiveSoilCode(code, admixtures, qualities);
    case 5322:
    case 5331:
        return RefineOrganicSoilCode(code, admixtures, qualities);
    case 5323:
        return RefineVolcanicSoilCode(code, admixtures, qualities);
    default:
        return false;
    }
}

// --- steps of RefineSoilCode ---

bool RefineGravelCode(int& code, SoilWords& admixtures, SoilWords& qualities)
{
    // Sandy gravel (砂礫) names its sand already: only its fines count.
    if ((code / 10000) % 10 == 2) {
        if (!TakeQualityFines(code, qualities, 0))
            TakeAdmixtureFines(code, admixtures, 0);
        return true;
    }
    return RefineCoarseSoilCode(u"砂", code, admixtures, qualities);
}

bool RefineCoarseSoilCode(QStringView key, int& code, SoilWords& admixtures, SoilWords& qualities)
{
    // Class bases by where the second fraction stood: fines as a quality word, fines as
    // an admixture word, no fines.
    struct ClassBases {
        int QualityFines;
        int AdmixtureFines;
        int NoFines;
    };
    ClassBases bases{31000, 13000, 11000};
    if (RemoveWordWithEnding(key, qualities, true))
        bases = {33000, 22000, 21000};
    else if (RemoveWordWithEnding(key, admixtures, true))
        bases = {32000, 14000, 12000};

    if (!TakeQualityFines(code, qualities, bases.QualityFines)
        && !TakeAdmixtureFines(code, admixtures, bases.AdmixtureFines))
        code += bases.NoFines;
    if (!TakeQualityFines(code, qualities, 0))
        TakeAdmixtureFines(code, admixtures, 0);
    return true;
}

bool RefineCohesiveSoilCode(int& code, SoilWords& admixtures, SoilWords& qualities)
{
    const std::optional<QStringView> own = CohesiveSoilOwnWord(code);
    if (!own)
        return false;
    // A word repeating the base soil adds nothing.
    RemoveWordWithEnding(*own, qualities, true);
    RemoveWordWithEnding(*own, admixtures, true);
    TakeQualityComponent(code, qualities, 0);
    TakeAdmixtureComponent(code, admixtures, 0);
    return true;
}

bool RefineOrganicSoilCode(int& code, SoilWords& admixtures, SoilWords& qualities)
{
    RemoveWordWithEnding(u"有機", qualities, true);
    RemoveWordWithEnding(u"腐植物", admixtures, true);
    RemoveWordWithEnding(u"有機物", admixtures, true);
    TakeAllComponents(code, admixtures, qualities);
    return true;
}

bool RefineVolcanicSoilCode(int& code, SoilWords& admixtures, SoilWords& qualities)
{
    RemoveWordWithEnding(u"火山灰", qualities, true);
    RemoveWordWithEnding(u"火山灰", admixtures, true);
    TakeAllComponents(code, admixtures, qualities);
    return true;
}

bool TakeAdmixtureComponent(int& code, SoilWords& words, int base)
{
    return TakeComponent(code, words, base, FullAdmixtures, 1);
}

bool TakeAdmixtureFines(int& code, SoilWords& words, int base)
{
    return TakeComponent(code, words, base, FineAdmixtures, 1);
}

bool TakeQualityComponent(int& code, SoilWords& words, int base)
{
    return TakeComponent(code, words, base, FullQualities, 10);
}

bool TakeQualityFines(int& code, SoilWords& words, int base)
{
    return TakeComponent(code, words, base, FineQualities, 10);
}

bool RemoveWordWithEnding(QStringView ending, SoilWords& words, bool remove)
{
    const auto word = std::find_if(words.begin(), words.end(),
                                   [ending](const QString& w) { return w.endsWith(ending); });
    if (word == words.end())
        return false;
    if (remove)
        words.erase(word);
    return true;
}
