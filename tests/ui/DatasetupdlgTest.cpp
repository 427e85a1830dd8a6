/*
 * Tests the data setup dialog. Most tests write options into a TVeltropData, run the dialog
 * through ExecuteDataSetupDialog with an AnsweredDialogs object pressing its buttons, and compare
 * the options read back. Other tests call LoadOptions on a dialog they build themselves, to check
 * which layer item and unit radio are checked and which sample captions are shown. The rest check
 * that Cancel leaves the document as it was, and check the dialog's title, fixed size and place
 * over its owner.
 */
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "ui/Datasetupdlg.h"
#include "AnsweredDialogs.h"
#include "ui/DialogRunner.h"

namespace {

// The six settings the dialog edits, gathered so that a single EXPECT_EQ checks all of them; the
// defaulted == compares them field by field.
struct Options {
    TProcMultiLayer proc;
    bool merge;
    TUnitType unit;
    TDisplayNValue display;
    bool omit;
    bool reject;
    bool operator==(const Options&) const = default;
};

// Reads the six settings back out of the document, in the same order as Options declares them.
Options OptionsOf(const TVeltropData& document)
{
    return {document.proc_m_layer, document.merge_soil_names, document.unit_type, document.display_nvalue,
            document.omit_denominator, document.reject_after};
}

void SetOptions(TVeltropData& document, const Options& o)
{
    document.proc_m_layer = o.proc;
    document.merge_soil_names = o.merge;
    document.unit_type = o.unit;
    document.display_nvalue = o.display;
    document.omit_denominator = o.omit;
    document.reject_after = o.reject;
}

using Answers = AnsweredDialogs<TDataSetupDialog>;

void PressOk(TDataSetupDialog& dialog)
{
    dialog.OkButton->click();
}

TEST(DataSetupDialog, EveryOptionRoundTripsThroughTheControls)
{
    // PressOk is handed to Answers once and serves every run in the loop below: 3 × 2 × 3 × 2 × 2
    // × 2 = 144 combinations.
    Answers answers(PressOk);
    for (TProcMultiLayer proc : {TProcMultiLayer::Single, TProcMultiLayer::Without, TProcMultiLayer::Within})
        for (bool merge : {false, true})
            for (TUnitType unit : {TUnitType::Auto, TUnitType::Mm, TUnitType::Cm})
                for (TDisplayNValue display : {TDisplayNValue::Simple, TDisplayNValue::WithText})
                    for (bool omit : {false, true})
                        for (bool reject : {false, true}) {
                            const Options before{proc, merge, unit, display, omit, reject};
                            TVeltropData document;
                            SetOptions(document, before);
                            document.display_coef = true;
                            ASSERT_TRUE(ExecuteDataSetupDialog(nullptr, document));
                            // Only the unit may differ from what was stored; the other five fields
                            // must come back unchanged.
                            Options expected = before;
                            if (unit == TUnitType::Auto)
                                expected.unit = TUnitType::Cm;  // "auto" is shown and stored as cm
                            EXPECT_EQ(OptionsOf(document), expected)
                                << int(proc) << merge << int(unit) << int(display) << omit << reject;
                            EXPECT_TRUE(document.display_coef);
                        }
}

TEST(DataSetupDialog, TheLayerItemFollowsTreatmentAndMerging)
{
    struct Case {
        TProcMultiLayer proc;
        bool merge;
        int item;
    };
    // Single is split by merge into item 0 or 1, Without maps to item 2 and Within to item 3. The
    // out-of-range value 7 also lands on item 2.
    const Case cases[] = {
        {TProcMultiLayer::Single, false, 0},
        {TProcMultiLayer::Single, true, 1},
        {TProcMultiLayer::Without, true, 2},
        {TProcMultiLayer::Within, false, 3},
        {static_cast<TProcMultiLayer>(7), false, 2},
    };
    for (const Case& c : cases) {
        TVeltropData document;
        document.proc_m_layer = c.proc;
        document.merge_soil_names = c.merge;
        TDataSetupDialog dialog(nullptr);
        TDataSetupDialog::LoadOptions(dialog, document);
        EXPECT_EQ(dialog.ProcMultiLayerItems->checkedId(), c.item) << int(c.proc) << c.merge;
    }
}

TEST(DataSetupDialog, ChosenItemsSetTreatmentAndMergingAsTheyStandFor)
{
    struct Case {
        int item;
        bool mergeBefore;
        TProcMultiLayer proc;
        bool merge;
    };
    // Items 0 and 1 both mean Single and set merge to false or true. Items 2 and 3 keep merge as
    // it was before, so item 3 with mergeBefore true gives Within and true.
    const Case cases[] = {
        {0, true, TProcMultiLayer::Single, false},   {1, false, TProcMultiLayer::Single, true},
        {2, true, TProcMultiLayer::Without, true},   {2, false, TProcMultiLayer::Without, false},
        {3, true, TProcMultiLayer::Within, true},    {3, false, TProcMultiLayer::Within, false},
    };
    for (const Case& c : cases) {
        Answers answers([&c](TDataSetupDialog& dialog) {
            dialog.ProcMultiLayerItems->button(c.item)->click();
            dialog.OkButton->click();
        });
        TVeltropData document;
        document.proc_m_layer = TProcMultiLayer::Single;
        document.merge_soil_names = c.mergeBefore;
        ASSERT_TRUE(ExecuteDataSetupDialog(nullptr, document));
        EXPECT_EQ(document.proc_m_layer, c.proc) << c.item;
        EXPECT_EQ(document.merge_soil_names, c.merge) << c.item;
    }
}

TEST(DataSetupDialog, SampleCaptionsFollowTheUnit)
{
    struct Case {
        TUnitType unit;
        bool mm;
        const char* simple;
        const char* withText;
        const char* omit;
    };
    // Auto gets the same captions as Cm, and the mm captions show 300 in place of 30.
    const Case cases[] = {
        {TUnitType::Auto, false, " 30 / 30", " 30回 / 30cm", "貫入量が30cmの場合は貫入量を省略する"},
        {TUnitType::Cm, false, " 30 / 30", " 30回 / 30cm", "貫入量が30cmの場合は貫入量を省略する"},
        {TUnitType::Mm, true, "30 / 300", " 30回 / 300mm", "貫入量が300mmの場合は貫入量を省略する"},
    };
    for (const Case& c : cases) {
        TVeltropData document;
        document.unit_type = c.unit;
        TDataSetupDialog dialog(nullptr);
        TDataSetupDialog::LoadOptions(dialog, document);
        EXPECT_EQ(dialog.UnitMMRadio->isChecked(), c.mm);
        EXPECT_EQ(dialog.UnitCMRadio->isChecked(), !c.mm);
        EXPECT_EQ(dialog.SimpleRadio->text(), QString::fromUtf8(c.simple));
        EXPECT_EQ(dialog.WithTextRadio->text(), QString::fromUtf8(c.withText));
        EXPECT_EQ(dialog.OmitDenominatorCheck->text(), QString::fromUtf8(c.omit));
    }

    // The captions must follow clicks on the radios themselves, not only LoadOptions: mm and then
    // cm are clicked on a fresh dialog.
    TDataSetupDialog dialog(nullptr);
    dialog.UnitMMRadio->click();
    dialog.UnitCMRadio->click();
    EXPECT_EQ(dialog.SimpleRadio->text(), QStringLiteral("30 / 30"));
    EXPECT_EQ(dialog.WithTextRadio->text(), QStringLiteral(" 30回 / 30cm"));
    EXPECT_EQ(dialog.OmitDenominatorCheck->text(), QStringLiteral("貫入量が30cmの場合は貫入量を省略する"));
}

TEST(DataSetupDialog, CancelChangesNothing)
{
    Answers answers([](TDataSetupDialog& dialog) {
        dialog.ProcMultiLayerItems->button(0)->click();
        dialog.UnitMMRadio->click();
        dialog.WithTextRadio->click();
        dialog.OmitDenominatorCheck->click();
        dialog.RejectAfterCheck->click();
        dialog.CancelButton->click();
    });
    TVeltropData document;
    // Within with merge true, which differs from item 0's Single and false, so the click on item 0
    // would change both fields if it were kept.
    const Options before{TProcMultiLayer::Within, true, TUnitType::Auto, TDisplayNValue::Simple, false, false};
    SetOptions(document, before);
    EXPECT_FALSE(ExecuteDataSetupDialog(nullptr, document));
    EXPECT_EQ(OptionsOf(document), before);
}

TEST(DataSetupDialog, AFixedDialogCentredOverItsOwner)
{
    QWidget owner;
    owner.setGeometry(100, 100, 640, 480);
    owner.show();
    // The owner is shown at 100,100 and sized 640×480. The dialog's centre may lie at most 40
    // pixels (Manhattan distance) from the owner's centre, and equal minimum and maximum sizes
    // keep it at 514×374.
    TDataSetupDialog dialog(&owner);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("データ設定"));
    EXPECT_EQ(dialog.size(), QSize(514, 374));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    dialog.show();
    EXPECT_LE((dialog.geometry().center() - owner.geometry().center()).manhattanLength(), 40);
}

}  // namespace
