#include <gtest/gtest.h>

#include <QStringList>
#include <optional>
#include <vector>

#include "FakeRockDictionary.h"
#include "rockname/NamePartRecognition.h"

namespace {

using D = FakeRockDictionary;

struct Recognised {
    int Kind;
    int Code;
    bool FromUser;
    bool operator==(const Recognised&) const = default;
};

void PrintTo(const Recognised& r, std::ostream* out)
{
    *out << "kind " << r.Kind << " code " << r.Code << (r.FromUser ? " user" : "");
}

struct RecognitionCase {
    QString Part;
    std::optional<Recognised> Result;
    QString MatchedText;
};

class NamePartRecognition : public ::testing::Test {
protected:
    FakeRockDictionary fake;
};

TEST_F(NamePartRecognition, PartsAreTriedWholeThenWithoutLayerMarksThenByTheirTails)
{
    const RecognitionCase cases[] = {
        // Nothing left after trimming.
        {QString(), std::nullopt, QString()},
        {u" \t "_qs, std::nullopt, QString()},
        // The built-in dictionary: the primary node, else the first.
        {u" 砂岩\t"_qs, Recognised{RockFormRock, D::Sandstone, false}, u"砂岩"_qs},
        {u"泥岩"_qs, Recognised{RockFormRock, D::Mudstone, false}, u"泥岩"_qs},
        {u"頁岩"_qs, Recognised{RockFormRock, D::Shale, false}, u"頁岩"_qs},
        {u"縞"_qs, Recognised{RockFormForm, D::Banded, false}, u"縞"_qs},
        {u"片岩"_qs, Recognised{RockFormMRock, D::Schist, false}, u"片岩"_qs},
        // User entries for the whole part, enabled or not, whatever their code.
        {u"礫岩"_qs, Recognised{RockFormRock, D::Conglomerate, true}, u"礫岩"_qs},
        {u"チャート"_qs, Recognised{RockFormRock, D::Chert, true}, u"チャート"_qs},
        {u"マサ"_qs, Recognised{RockFormRock, D::Masa, true}, u"マサ"_qs},
        // The soil classification.
        {u"礫"_qs, Recognised{RockFormRock, 531111000, false}, u"礫"_qs},
        // Trailing 層, each one trimmed again.
        {u"砂岩層"_qs, Recognised{RockFormRock, D::Sandstone, false}, u"砂岩"_qs},
        {u"砂岩 層層"_qs, Recognised{RockFormRock, D::Sandstone, false}, u"砂岩"_qs},
        // Tails: the longest first; a full-width space is no blank.
        {u"砂岩泥岩"_qs, Recognised{RockFormRock, D::Mudstone, false}, u"泥岩"_qs},
        {u"　砂岩"_qs, Recognised{RockFormRock, D::Sandstone, false}, u"砂岩"_qs},
        {u"黒チャート"_qs, Recognised{RockFormRock, D::Chert, true}, u"チャート"_qs},
        {u"砂質礫岩"_qs, Recognised{RockFormRock, D::Conglomerate, true}, u"礫岩"_qs},
        // A user soil code is not taken from a tail.
        {u"黒マサ"_qs, std::nullopt, u"マサ"_qs},
        // Single characters are never tried as tails.
        {u"赤縞"_qs, std::nullopt, u"赤縞"_qs},
        {u"赤い縞"_qs, std::nullopt, u"い縞"_qs},
        {u"赤い縞層"_qs, std::nullopt, u"い縞"_qs},
        {u"層"_qs, std::nullopt, QString()},
    };
    for (const RecognitionCase& c : cases) {
        int kind = 0;
        int code = 0;
        QString matched = u"before"_qs;
        bool fromUser = true;
        const bool ok = RecognizeNamePart(c.Part, kind, code, TRockFormDatas::GetInstance(), matched, fromUser);
        const std::optional<Recognised> result =
            ok ? std::optional<Recognised>(Recognised{kind, code, fromUser}) : std::nullopt;
        EXPECT_EQ(result, c.Result) << c.Part.toStdString();
        EXPECT_EQ(matched, c.MatchedText) << c.Part.toStdString();
    }
}

TEST_F(NamePartRecognition, EachTrailingLayerMarkIsOneTryThatLeavesItsCodeForTheNext)
{
    // Every try without one more 層 sees the kind and code the try before it left, and the last
    // try (without any 層) is the only one whose final 礫 may lose its roundness.
    const struct {
        QString part;
        int startCode;
        std::optional<Recognised> result;
        int codeLeft; // the code after a refusal
        QString matchedText;
    } cases[] = {
        {u"砂岩"_qs + QString(3000, u'層'), 0, Recognised{RockFormRock, D::Sandstone, false}, 0, u"砂岩"_qs},
        {QString(20000, u'x'), 0, std::nullopt, 0, u"xx"_qs},
        {u"砂円礫層"_qs, 0, Recognised{RockFormRock, 531120000, false}, 0, u"砂円礫"_qs},
        {u"礫混じり粘土 層"_qs, 0, Recognised{RockFormRock, 532120001, false}, 0, u"礫混じり粘土"_qs},
        {u"有土層 層"_qs, 0, Recognised{RockFormRock, 532200000, false}, 0, u"有土層 層"_qs},
        // The base word 泥層層 keeps the code it is given: no soil group is refused, and the
        // boulders lower it once for every try.
        {u"玉石混じり泥層層"_qs, 0, std::nullopt, -30000000, u"り泥"_qs},
        {u"玉石混じり泥層層"_qs, 531100000, Recognised{RockFormRock, 521111000, false}, 0, u"玉石混じり泥層層"_qs},
        {u"砂質盛土層層"_qs, 0, std::nullopt, D::Fill, u"盛土"_qs},
        // A user form that ends only the last try.
        {u"盛土 層\t層 層"_qs, 0, Recognised{RockFormRock, D::Fill, true}, 0, u"盛土"_qs},
    };
    for (const auto& c : cases) {
        int kind = 0;
        int code = c.startCode;
        QString matched;
        bool fromUser = true;
        const bool ok = RecognizeNamePart(c.part, kind, code, TRockFormDatas::GetInstance(), matched, fromUser);
        const std::optional<Recognised> result =
            ok ? std::optional<Recognised>(Recognised{kind, code, fromUser}) : std::nullopt;
        const std::string what = c.part.left(12).toStdString();
        EXPECT_EQ(result, c.result) << what;
        if (!ok) {
            EXPECT_EQ(code, c.codeLeft) << what;
        }
        EXPECT_EQ(matched, c.matchedText) << what;
    }
}

TEST_F(NamePartRecognition, AUserSoilFormThatIsRefusedLeavesItsCodeBehind)
{
    // 盛土 ends the part but its code is no soil group the words in front could refine.
    int kind = -7;
    int code = -7;
    QString matched;
    bool fromUser = false;
    EXPECT_FALSE(RecognizeNamePart(u"砂質盛土"_qs, kind, code, TRockFormDatas::GetInstance(), matched, fromUser));
    EXPECT_EQ(kind, RockFormRock);
    EXPECT_EQ(code, D::Fill);
    EXPECT_EQ(matched, u"盛土"_qs);
}

struct Placement {
    QString Part;
    int Result;
};

struct PlacementCase {
    const char* Name;
    Slots Start;
    std::vector<Placement> Steps;
    Slots End;
};

TEST_F(NamePartRecognition, EachSlotIsFilledOnceAndNeverBesideItsCounterpart)
{
    const Slot none;
    const Slot sandstone{D::Sandstone, 0};
    const PlacementCase cases[] = {
        {"a second rock", {}, {{u"砂岩"_qs, 0}, {u"頁岩"_qs, 1}}, {sandstone, none, none, none}},
        {"a metamorphic rock after a rock", {}, {{u"砂岩"_qs, 0}, {u"片岩"_qs, 1}}, {sandstone, none, none, none}},
        {"a rock after a metamorphic rock", {}, {{u"片岩"_qs, 0}, {u"砂岩"_qs, 1}},
         {none, none, Slot{D::Schist, 0}, none}},
        {"a form beside a rock", {}, {{u"砂岩"_qs, 0}, {u"縞"_qs, 0}}, {sandstone, Slot{D::Banded, 0}, none, none}},
        {"user entries are tagged 1", {}, {{u"礫岩"_qs, 0}}, {Slot{D::Conglomerate, 1}, none, none, none}},
        {"user entries through a tail", {}, {{u"黒チャート"_qs, 0}}, {Slot{D::Chert, 1}, none, none, none}},
        {"not recognised", {}, {{u"赤縞"_qs, -1}, {u" "_qs, -1}}, {none, none, none, none}},
        // A slot whose tag says it was given already is not filled, even without a value.
        {"a slot given already", {Slot{NullInt, 0}, none, none, none}, {{u"砂岩"_qs, 1}},
         {Slot{NullInt, 0}, none, none, none}},
    };
    for (const PlacementCase& c : cases) {
        TRockClass rockClass = RockClassOf(c.Start);
        for (const Placement& step : c.Steps) {
            QString matched;
            EXPECT_EQ(PlaceNamePart(step.Part, &rockClass, TRockFormDatas::GetInstance(), matched), step.Result)
                << c.Name << ": " << step.Part.toStdString();
        }
        EXPECT_EQ(SlotsOf(rockClass), c.End) << c.Name;
    }
}

struct FillCase {
    const char* Name;
    QStringList Parts;
    int Start;
    QString MatchedBefore;
    Slots Before;
    int Result;
    Slots After;
    QString MatchedAfter;
};

TEST_F(NamePartRecognition, FillRockClassRunsUntilASlotIsTaken)
{
    const Slot none;
    const Slot sandstone{D::Sandstone, 0};
    const Slots empty{};
    const QStringList three{u"砂岩"_qs, u"頁岩"_qs, u"泥岩"_qs};
    const FillCase cases[] = {
        {"from the first", three, 0, QString(), empty, 1, {sandstone, none, none, none}, u"頁岩"_qs},
        {"from the second", three, 1, QString(), empty, 2, {Slot{D::Shale, 0}, none, none, none}, u"泥岩"_qs},
        {"unrecognised parts do not end the run", {u"赤縞"_qs, u"砂岩"_qs, QString(), u"縞"_qs}, 0, QString(),
         empty, 4, {sandstone, Slot{D::Banded, 0}, none, none}, u"縞"_qs},
        {"two names without a separator", {u"砂岩泥岩"_qs}, 0, QString(), empty, 1,
         {Slot{D::Mudstone, 0}, none, none, none}, u"泥岩"_qs},
        // All parts used: the head of the last part in front of the text recognised in it.
        {"the head placed", {u"砂岩泥岩"_qs}, 1, u"泥岩"_qs, empty, 99, {sandstone, none, none, none},
         u"泥岩"_qs},
        {"the head's slot taken", {u"砂岩泥岩"_qs}, 1, u"泥岩"_qs, {Slot{D::Shale, 0}, none, none, none}, 1,
         {Slot{D::Shale, 0}, none, none, none}, u"泥岩"_qs},
        {"a head cut by length", {u"砂岩層"_qs}, 1, u"砂岩"_qs, empty, 99, {Slot{531211000, 0}, none, none, none},
         u"砂岩"_qs},
        {"a head not recognised", {u"頁岩層"_qs}, 1, u"頁岩"_qs, empty, 99, empty, u"頁岩"_qs},
        {"the whole last part recognised", {u"砂岩"_qs}, 1, u"砂岩"_qs, empty, 1, empty, u"砂岩"_qs},
        {"nothing recognised before", {u"砂岩泥岩"_qs}, 1, QString(), empty, 1, empty, QString()},
        {"beyond the parts", {u"砂岩泥岩"_qs}, 2, u"泥岩"_qs, empty, 1, empty, u"泥岩"_qs},
        {"no parts", {}, 0, u"泥岩"_qs, empty, 0, empty, u"泥岩"_qs},
    };
    for (const FillCase& c : cases) {
        TRockClass rockClass = RockClassOf(c.Before);
        QString matched = c.MatchedBefore;
        EXPECT_EQ(FillRockClass(c.Parts, c.Start, &rockClass, matched), c.Result) << c.Name;
        EXPECT_EQ(SlotsOf(rockClass), c.After) << c.Name;
        EXPECT_EQ(matched, c.MatchedAfter) << c.Name;
    }
}

TEST_F(NamePartRecognition, TwoRunsSplitTwoNamesWithoutASeparator)
{
    const QStringList parts{u"砂岩泥岩"_qs};
    QString matched;
    TRockClass first;
    TRockClass second;
    EXPECT_EQ(FillRockClass(parts, 0, &first, matched), 1);
    EXPECT_EQ(FillRockClass(parts, 1, &second, matched), 99);
    EXPECT_EQ(first.Rock.Value, D::Mudstone);
    EXPECT_EQ(second.Rock.Value, D::Sandstone);
}

} // namespace
