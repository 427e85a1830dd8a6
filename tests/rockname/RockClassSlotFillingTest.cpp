/*
 * Tests the helpers that place codes into the four slots of a TRockClass. SetRockClassSlot writes
 * a tagged code into the slot chosen by a kind. HasFormCodeOnly tells apart a class holding only
 * form codes. CompleteFormOnlyLayer turns a list's single form-only class into rock classes built
 * from the note parts of a name, starting at a given part index. Classes are built from Slot and
 * Slots values and compared back as slot vectors. Parts that cannot be placed come back as
 * TUnplacedNamePart records, and the FormOnlyLayer fixture holds a FakeRockDictionary member for
 * the duration of each completion test.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "FakeRockDictionary.h"
#include "rockname/RockClassSlotFilling.h"

namespace {

using D = FakeRockDictionary;

TEST(RockClassSlot, OnlyAnEmptySlotOfAKnownKindTakesTheCode)
{
    // The code carries tag 1, so the filled slot also shows that the tag was written along with
    // the value.
    const TTaggedInt code(D::Sandstone, 1);
    // Kinds 0, 5 and -1 are not slot kinds: the call returns false, leaves taken at the true it
    // had, and writes no slot.
    for (int kind : {0, 5, -1}) {
        TRockClass rockClass;
        bool taken = true;
        EXPECT_FALSE(SetRockClassSlot(&rockClass, kind, code, taken)) << kind;
        EXPECT_TRUE(taken);
        EXPECT_EQ(SlotsOf(rockClass), Slots{});
    }

    TRockClass rockClass;
    bool taken = true;
    // RockFormMRock selects the third slot, MetamorphicRock; taken comes back false because that
    // slot was empty.
    ASSERT_TRUE(SetRockClassSlot(&rockClass, RockFormMRock, code, taken));
    EXPECT_FALSE(taken);
    EXPECT_EQ(SlotsOf(rockClass), (Slots{Slot{}, Slot{}, Slot{D::Sandstone, 1}, Slot{}}));

    // A second code for a filled slot still returns true but sets taken, and the first code and
    // its tag 1 stay in place.
    ASSERT_TRUE(SetRockClassSlot(&rockClass, RockFormMRock, TTaggedInt(D::Shale, 0), taken));
    EXPECT_TRUE(taken);
    EXPECT_EQ(rockClass.MetamorphicRock.Value, D::Sandstone);
    EXPECT_EQ(rockClass.MetamorphicRock.Tag, 1);
}

TEST(RockClassSlot, FormCodeOnlyMeansNoRockCodeAndSomeFormCode)
{
    const Slot set{D::Banded, 0};
    // A tag alone does not set a slot.
    const Slot tagged{NullInt, 0};
    // Slots 1 and 3 hold rock codes and slots 2 and 4 form codes: a value in slot 2 or 4 alone
    // gives true, even beside tagged empty rock slots, while a value in slot 1 or 3 gives false
    // whatever else is set, and a class with no value gives false.
    const struct {
        Slots Codes;
        bool FormOnly;
    } cases[] = {
        {{}, false},
        {{Slot{}, set, Slot{}, Slot{}}, true},
        {{Slot{}, Slot{}, Slot{}, set}, true},
        {{tagged, set, tagged, set}, true},
        {{set, set, Slot{}, Slot{}}, false},
        {{Slot{}, Slot{}, set, set}, false},
    };
    for (const auto& c : cases) {
        const TRockClass rockClass = RockClassOf(c.Codes);
        EXPECT_EQ(HasFormCodeOnly(&rockClass), c.FormOnly) << ::testing::PrintToString(c.Codes);
    }
}

// One completion case: the name parts, the classes expected in the list afterwards, and the parts
// expected to be reported as unplaced.
struct CompletionCase {
    const char* Name;
    QStringList Parts;
    std::vector<Slots> After;
    std::vector<TUnplacedNamePart> Unplaced;
};

class FormOnlyLayer : public ::testing::Test {
protected:
    // The starting list is of kind AlternatingBeds and holds one class with no rock code, the
    // banded form in slot 2, and the code after Banded with tag 1 in slot 4.
    static TRockClassList FormOnly()
    {
        TRockClassList list;
        list.Kind = TRockClassList::AlternatingBeds;
        list.Add(RockClassOf({Slot{}, banded, Slot{}, Slot{D::Banded + 1, 1}}));
        return list;
    }

    static constexpr Slot banded{D::Banded, 0};
    FakeRockDictionary fake;
};

TEST_F(FormOnlyLayer, NoteRocksFillTheFormOnlyLayerAndOneMoreRockClass)
{
    const Slot mform{D::Banded + 1, 1};
    const Slot sandstone{D::Sandstone, 0};
    const Slot mudstone{D::Mudstone, 0};
    // Every call starts at part 1, which skips the form word 縞 at index 0. The first rock fills
    // the form-only class itself, and a second rock adds one more class carrying the same form
    // slots. From the third rock on, parts are reported as unplaced with -1, -1, as are forms and
    // unknown words met after the start. A metamorphic rock fills slot 3 of the current class
    // instead of opening a new one.
    const CompletionCase cases[] = {
        {"two rocks", {u"縞"_qs, u"砂岩"_qs, u"泥岩"_qs},
         {{sandstone, banded, Slot{}, mform}, {mudstone, banded, Slot{}, mform}}, {}},
        {"three rocks and more", {u"縞"_qs, u"砂岩"_qs, u"泥岩"_qs, u"頁岩"_qs, u"赤縞"_qs, u"礫岩"_qs},
         {{sandstone, banded, Slot{}, mform}, {mudstone, banded, Slot{}, mform}},
         {{u"頁岩"_qs, u"頁岩"_qs, -1, -1}, {u"赤縞"_qs, u"赤縞"_qs, -1, -1}, {u"礫岩"_qs, u"礫岩"_qs, -1, -1}}},
        {"forms and unknown parts are recorded", {u"縞"_qs, u"縞"_qs, u"赤い縞"_qs, u"砂岩"_qs},
         {{sandstone, banded, Slot{}, mform}}, {{u"縞"_qs, u"縞"_qs, -1, -1}, {u"赤い縞"_qs, u"い縞"_qs, -1, -1}}},
        // No counterpart check here: a metamorphic rock stands beside a rock.
        {"a metamorphic rock beside a rock", {u"縞"_qs, u"礫岩"_qs, u"片岩"_qs, u"砂岩"_qs},
         {{Slot{D::Conglomerate, 1}, banded, Slot{D::Schist, 0}, mform}, {sandstone, banded, Slot{}, mform}}, {}},
        {"no note parts", {u"縞"_qs}, {{Slot{}, banded, Slot{}, mform}}, {}},
    };
    for (const CompletionCase& c : cases) {
        TRockClassList list = FormOnly();
        std::vector<TUnplacedNamePart> unplaced;
        // Each of these lists is a single form-only class, so the call returns true even when no
        // part follows the start, and the list keeps its AlternatingBeds kind.
        EXPECT_TRUE(CompleteFormOnlyLayer(&list, c.Parts, 1, unplaced)) << c.Name;
        EXPECT_EQ(SlotsIn(list), c.After) << c.Name;
        EXPECT_EQ(list.Kind, TRockClassList::AlternatingBeds) << c.Name;
        EXPECT_EQ(unplaced, c.Unplaced) << c.Name;
    }
}

TEST_F(FormOnlyLayer, EachNotePartStartsFromTheCodeThePartBeforeLeft)
{
    // A word the soil classification does not know keeps the code it is given: after the gravel
    // 礫 it is taken for gravel too, on its own it is not recognised.
    TRockClassList list = FormOnly();
    std::vector<TUnplacedNamePart> unplaced;
    ASSERT_TRUE(CompleteFormOnlyLayer(&list, {u"礫"_qs, u"未知語"_qs}, 0, unplaced));
    EXPECT_TRUE(unplaced.empty());
    ASSERT_EQ(list.GetCount(), 2);
    // Integer division by 100000 keeps the leading four digits, for example 531120000 / 100000 =
    // 5311.
    EXPECT_EQ(list.Classes[1].Rock.Value / 100000, 5311); // the gravel group

    TRockClassList alone = FormOnly();
    // The same unplaced vector is reused; it was asserted empty, so afterwards it holds only this
    // call's record.
    ASSERT_TRUE(CompleteFormOnlyLayer(&alone, {u"未知語"_qs}, 0, unplaced));
    EXPECT_EQ(unplaced, (std::vector<TUnplacedNamePart>{{u"未知語"_qs, u"知語"_qs, -1, -1}}));
}

TEST_F(FormOnlyLayer, OtherLayersAndPartsBeyondTheEndChangeNothing)
{
    // Three lists that are not a single form-only class: two classes, one class that already has a
    // rock code, and no class. Each call returns false and leaves both the list and unplaced as
    // they were.
    TRockClassList two = FormOnly();
    two.Add(two.Classes.front());
    TRockClassList withRock;
    withRock.Add(RockClassOf({Slot{D::Shale, 0}, banded, Slot{}, Slot{}}));
    TRockClassList empty;
    const QStringList parts{u"縞"_qs, u"砂岩"_qs, u"赤縞"_qs};
    for (TRockClassList* list : {&two, &withRock, &empty}) {
        const std::vector<Slots> before = SlotsIn(*list);
        std::vector<TUnplacedNamePart> unplaced;
        EXPECT_FALSE(CompleteFormOnlyLayer(list, parts, 1, unplaced));
        EXPECT_EQ(SlotsIn(*list), before);
        EXPECT_TRUE(unplaced.empty());
    }
    // A start of 3 equals the number of parts and 4 lies past it; both return true and change
    // nothing.
    for (int start : {3, 4}) {
        TRockClassList list = FormOnly();
        std::vector<TUnplacedNamePart> unplaced;
        EXPECT_TRUE(CompleteFormOnlyLayer(&list, parts, start, unplaced));
        EXPECT_EQ(SlotsIn(list), SlotsIn(FormOnly()));
        EXPECT_TRUE(unplaced.empty());
    }
}

} // namespace
