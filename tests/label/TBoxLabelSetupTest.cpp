/*
 * Checks the box label setup section: its defaults after construction and after SetDefault, how it
 * finds and parses its own section of a JSON document, how the style enum maps to fixed lower-case
 * texts, and the order in which it writes its members. ReadSection first moves several members off
 * their defaults, so each read shows which values come from the file and which from defaults. A
 * constructed setup and a reset one share most defaults but differ in their depth caption.
 */
#include <gtest/gtest.h>

#include "LabelTestSupport.h"
#include "TestLabelDocument.h"
#include "label/TBoxLabelSetup.h"

namespace {

// Looks up the section stored under the box_label_setup key; the cast yields null unless the value
// found is a JSON object.
const TQdJsonObject* SectionOf(const TQdJsonObject& root)
{
    return dynamic_cast<const TQdJsonObject*>(root.Find(QStringLiteral("box_label_setup")));
}

// Wraps the member text in a box_label_setup section and loads it into a setup whose style, title,
// font size and flags were first moved off their defaults. The load must report success.
TBoxLabelSetup ReadSection(const QByteArray& members)
{
    TBoxLabelSetup setup;
    setup.style = TBoxLabelStyle::Box2;
    setup.title.clear();
    setup.other_font_point = 1;
    setup.show_number = false;
    setup.show_title = setup.show_tombow = true;
    EXPECT_TRUE(setup.LoadFromJson(ParseJson("{\"box_label_setup\": {" + members + "}}")));
    return setup;
}

// Holds the defaults shared by a constructed setup and a reset one; the depth caption differs
// between the two and is checked separately.
void ExpectOwnDefaults(const TBoxLabelSetup& setup)
{
    EXPECT_EQ(setup.title, QString::fromUtf16(u"土\u3000質\u3000標\u3000本"));
    EXPECT_EQ(setup.title_font_point, 18);
    EXPECT_EQ(setup.survey_font_point, 14);
    EXPECT_EQ(setup.other_font_point, 12);
    EXPECT_EQ(setup.dates_label, QStringLiteral("調査期間"));
    EXPECT_EQ(setup.page_number_label, QStringLiteral("ページ番号"));
    EXPECT_EQ(setup.style, TBoxLabelStyle::Box1);
    EXPECT_FALSE(setup.show_title);
    EXPECT_TRUE(setup.show_number);
    EXPECT_FALSE(setup.show_tombow);
}

} // namespace

TEST(TBoxLabelSetup, ANewSetupCaptionsTheDepthRangeAResetOneTheSamplingDepth)
{
    TBoxLabelSetup setup;
    EXPECT_EQ(setup.GetSectionKey(), QStringLiteral("box_label_setup"));
    ExpectOwnDefaults(setup);
    EXPECT_EQ(setup.depth_label, QStringLiteral("深度範囲"));
    EXPECT_EQ(setup.survey_label, QStringLiteral("調 査 名"));
    EXPECT_EQ(setup.date_format, QStringLiteral("yyyy年mm月dd日"));

    setup.title = QStringLiteral("x");
    setup.survey_font_point = 30;
    setup.style = TBoxLabelStyle::Free2;
    setup.show_tombow = true;
    setup.company_label.clear();
    // SetDefault must overwrite every member changed just above, including the emptied company
    // caption.
    setup.SetDefault();
    ExpectOwnDefaults(setup);
    EXPECT_EQ(setup.depth_label, QStringLiteral("採取深度"));
    EXPECT_EQ(setup.company_label, QStringLiteral("調 査 者"));

    // A section without a depth caption reads the common one too.
    EXPECT_EQ(ReadSection("").depth_label, QStringLiteral("採取深度"));
    EXPECT_EQ(ReadSection(R"("depth_label": "深度範囲")").depth_label, QStringLiteral("深度範囲"));
}

TEST(TBoxLabelSetup, MissingMembersTakeTheDefaults)
{
    // Both show flags are false in the file, but after loading only the date flag stays false.
    const TBoxLabelSetup setup = ReadSection(R"("show_depth_label": false, "show_date_label": false)");
    ExpectOwnDefaults(setup);
    // The depth item cannot be switched off for good; the date item can.
    EXPECT_TRUE(setup.show_depth_label);
    EXPECT_FALSE(setup.show_date_label);

    TBoxLabelSetup untouched;
    untouched.style = TBoxLabelStyle::Free1;
    // A document without the section, or with a non-object under its key, makes LoadFromJson
    // return false and leaves the preset style unchanged.
    EXPECT_FALSE(untouched.LoadFromJson(ParseJson(R"({"label_setup": {}})")));
    EXPECT_FALSE(untouched.LoadFromJson(ParseJson(R"({"box_label_setup": "box1"})")));
    EXPECT_EQ(untouched.style, TBoxLabelStyle::Free1);
}

TEST(TBoxLabelSetup, StyleTexts)
{
    // Only the four exact lower-case texts select a style. Wrong case, an unknown or space-padded
    // text, an empty text, a number, or no style member at all each fall back to Box1.
    const std::pair<const char*, TBoxLabelStyle> reads[] = {
        {R"("style": "box1")", TBoxLabelStyle::Box1},
        {R"("style": "box2")", TBoxLabelStyle::Box2},
        {R"("style": "free1")", TBoxLabelStyle::Free1},
        {R"("style": "free2")", TBoxLabelStyle::Free2},
        {R"("style": "Free2")", TBoxLabelStyle::Box1},
        {R"("style": "box3")", TBoxLabelStyle::Box1},
        {R"("style": " box2")", TBoxLabelStyle::Box1},
        {R"("style": "")", TBoxLabelStyle::Box1},
        {R"("style": 1)", TBoxLabelStyle::Box1},
        {"", TBoxLabelStyle::Box1},
    };
    for (const auto& [members, style] : reads)
        EXPECT_EQ(ReadSection(members).style, style) << members;

    // Values outside the enumerators, here 7 and -1, are written as box1, which is also what
    // reading an unknown text gives.
    const std::pair<int, const char*> writes[] = {{0, "box1"}, {1, "box2"}, {2, "free1"}, {3, "free2"},
                                                  {7, "box1"}, {-1, "box1"}};
    for (const auto& [value, text] : writes) {
        TBoxLabelSetup setup;
        setup.style = static_cast<TBoxLabelStyle>(value);
        TQdJsonObject root;
        setup.SaveToJson(root);
        EXPECT_EQ(SectionOf(root)->GetString(QStringLiteral("style"), QString()), QLatin1String(text)) << value;
    }
}

TEST(TBoxLabelSetup, WrittenAfterTheCommonMembersAndReadBack)
{
    TBoxLabelSetup setup;
    setup.title = QStringLiteral("土質標本箱");
    setup.title_font_point = 20;
    setup.survey_font_point = 16;
    setup.other_font_point = 10;
    setup.dates_label = QStringLiteral("期間");
    // An empty page number caption must survive the round trip as empty rather than falling back
    // to its default.
    setup.page_number_label = QString();
    setup.style = TBoxLabelStyle::Box2;
    setup.show_title = true;
    setup.show_number = false;
    setup.show_tombow = true;
    setup.date_format = QStringLiteral("yyyy/mm/dd");
    TQdJsonObject root;
    setup.SaveToJson(root);
    const TQdJsonObject* section = SectionOf(root);
    ASSERT_NE(section, nullptr);
    // The first twelve keys belong to the members common to every setup; mid(12) checks only the
    // keys this class adds, in written order, with page_number_label before dates_label.
    EXPECT_EQ(KeysOf(*section).mid(12),
              QStringList({"title", "title_font_point", "survey_font_point", "other_font_point", "page_number_label",
                           "dates_label", "style", "show_title", "show_number", "show_tombow"}));

    TBoxLabelSetup read;
    ASSERT_TRUE(read.LoadFromJson(root));
    EXPECT_EQ(read.title, setup.title);
    EXPECT_EQ(read.title_font_point, 20);
    EXPECT_EQ(read.survey_font_point, 16);
    EXPECT_EQ(read.other_font_point, 10);
    EXPECT_EQ(read.dates_label, setup.dates_label);
    EXPECT_EQ(read.page_number_label, QString());
    EXPECT_EQ(read.style, TBoxLabelStyle::Box2);
    EXPECT_TRUE(read.show_title);
    EXPECT_FALSE(read.show_number);
    EXPECT_TRUE(read.show_tombow);
    // date_format is not among the keys listed above, so it travels within the first twelve common
    // members.
    EXPECT_EQ(read.date_format, setup.date_format);
    // Written as constructed, read as the file says.
    EXPECT_EQ(read.depth_label, QStringLiteral("深度範囲"));
}
