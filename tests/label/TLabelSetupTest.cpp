/*
 * Checks the label setup section of a bottle document: its constructor defaults, what SetDefault
 * restores, the order in which SaveToJson writes its own members after the common ones under the
 * label_setup key, and how LoadFromJson reads them back. SectionOf lets a test inspect the written
 * section directly. A load replaces every member, takes the default for any key the section lacks,
 * and fails when the root has no label_setup object.
 */
#include <gtest/gtest.h>

#include "LabelTestSupport.h"
#include "TestLabelDocument.h"
#include "label/TLabelSetup.h"

namespace {

const TQdJsonObject* SectionOf(const TQdJsonObject& root)
{
    // dynamic_cast yields null both when the key is absent and when it holds something other than
    // an object, so the caller's ASSERT catches either case.
    return dynamic_cast<const TQdJsonObject*>(root.Find(QStringLiteral("label_setup")));
}

} // namespace

TEST(TLabelSetup, Defaults)
{
    TLabelSetup setup;
    EXPECT_EQ(setup.GetSectionKey(), QStringLiteral("label_setup"));
    EXPECT_EQ(setup.layer_label, QStringLiteral("試料土質"));
    EXPECT_EQ(setup.n_value_label, QString::fromUtf16(u"\uFF2E\u3000値"));
    EXPECT_EQ(setup.date_label, QStringLiteral("採取年月日"));
    EXPECT_EQ(setup.font_point, 9);
    EXPECT_EQ(setup.depth_label, QStringLiteral("採取深度"));

    setup.layer_label.clear();
    setup.survey_label.clear();
    setup.font_point = 12;
    setup.show_layer_label = false;
    // SetDefault has to restore the cleared strings as well as the changed number and flag,
    // including survey_label, which the constructor checks above do not cover.
    setup.SetDefault();
    EXPECT_EQ(setup.layer_label, QStringLiteral("試料土質"));
    EXPECT_EQ(setup.survey_label, QStringLiteral("調 査 名"));
    EXPECT_EQ(setup.font_point, 9);
    EXPECT_TRUE(setup.show_layer_label);
}

TEST(TLabelSetup, WrittenAfterTheCommonMembersAndReadBack)
{
    TLabelSetup setup;
    setup.layer_label = QStringLiteral("土質");
    setup.n_value_label = QStringLiteral("N値");
    setup.date_label = QString();
    setup.font_point = 11;
    setup.show_layer_label = false;
    setup.show_n_value_label = false;
    TQdJsonObject root;
    setup.SaveToJson(root);
    const TQdJsonObject* section = SectionOf(root);
    ASSERT_NE(section, nullptr);
    // mid(12) skips the first twelve keys, the ones written before this setup's own members; the
    // six that follow must come in exactly this order.
    EXPECT_EQ(KeysOf(*section).mid(12), QStringList({"n_value_label", "layer_label", "date_label", "font_point",
                                         "show_n_value_label", "show_layer_label"}));
    // The fallback is true, so a false result can only come from the member that was written.
    EXPECT_FALSE(section->GetBoolean(QStringLiteral("show_n_value_label"), true));

    TLabelSetup read;
    ASSERT_TRUE(read.LoadFromJson(root));
    EXPECT_EQ(read.layer_label, setup.layer_label);
    EXPECT_EQ(read.n_value_label, setup.n_value_label);
    EXPECT_EQ(read.date_label, QString());
    EXPECT_EQ(read.font_point, 11);
    EXPECT_FALSE(read.show_layer_label);
    // The N-value item cannot be switched off for good.
    EXPECT_TRUE(read.show_n_value_label);
}

TEST(TLabelSetup, MissingMembersTakeTheDefaults)
{
    TLabelSetup setup;
    setup.layer_label = QStringLiteral("x");
    setup.n_value_label = QStringLiteral("x");
    setup.date_label = QStringLiteral("x");
    setup.font_point = 20;
    setup.show_layer_label = false;
    // Every member was moved off its default first, so each check shows a missing key being reset
    // rather than kept, while an empty string that is present stays empty.
    ASSERT_TRUE(setup.LoadFromJson(ParseJson(R"({"label_setup": {"layer_label": ""}})")));
    EXPECT_EQ(setup.layer_label, QString());
    EXPECT_EQ(setup.n_value_label, TLabelSetup().n_value_label);
    EXPECT_EQ(setup.date_label, QStringLiteral("採取年月日"));
    EXPECT_EQ(setup.font_point, 9);
    EXPECT_TRUE(setup.show_layer_label);

    // A root whose only section has a different key is refused.
    EXPECT_FALSE(setup.LoadFromJson(ParseJson(R"({"box_label_setup": {}})")));
}
