/*
 * Tests the label setup section: its captions, font names and show flags, plus the test setup's
 * font_point. These start at and reset to common defaults, are written under the section name
 * given to the constructor, and are read back with rules of their own. A section that is missing
 * or not an object reports failure and leaves the fields as they were. An empty object resets them
 * to their defaults. ChangedSetup differs from the defaults in each field checked here, so every
 * comparison proves a field was really written, read or reset.
 */
#include <gtest/gtest.h>

#include "LabelTestSupport.h"
#include "TestLabelDocument.h"

namespace {

TestLabelSetup ChangedSetup()
{
    TestLabelSetup setup(QStringLiteral("label_setup"));
    setup.survey_label = QString();
    setup.site_label = QStringLiteral("孔番");
    setup.depth_label = QStringLiteral("深度");
    setup.date_format = QStringLiteral("gg E年m月d日");
    setup.company_label = QStringLiteral("会社");
    setup.item_font_name = QStringLiteral("IPAGothic");
    setup.data_font_name = QStringLiteral("@ＭＳ 明朝");
    setup.show_survey_label = false;
    setup.show_site_label = false;
    setup.show_depth_label = false;
    setup.show_date_label = false;
    setup.show_company_label = false;
    setup.font_point = 11;
    return setup;
}

void ExpectDefaults(const TestLabelSetup& setup)
{
    EXPECT_EQ(setup.survey_label, QStringLiteral("調 査 名"));
    EXPECT_EQ(setup.site_label, QStringLiteral("孔\u3000\u3000番"));
    EXPECT_EQ(setup.depth_label, QStringLiteral("採取深度"));
    EXPECT_EQ(setup.date_format, QStringLiteral("yyyy年mm月dd日"));
    EXPECT_EQ(setup.company_label, QStringLiteral("調 査 者"));
    EXPECT_EQ(setup.item_font_name, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(setup.data_font_name, QStringLiteral("ＭＳ 明朝"));
    EXPECT_TRUE(setup.show_survey_label && setup.show_site_label && setup.show_depth_label
                && setup.show_date_label && setup.show_company_label);
}

} // namespace

TEST(BasicLabelSetup, StartsAndResetsWithTheCommonDefaults)
{
    // A fresh setup and one reset by SetDefault must both match the defaults. SetDefault also
    // brings the derived font_point back to 9.
    ExpectDefaults(TestLabelSetup(QStringLiteral("label_setup")));
    TestLabelSetup setup = ChangedSetup();
    setup.SetDefault();
    ExpectDefaults(setup);
    EXPECT_EQ(setup.font_point, 9);
}

TEST(BasicLabelSetup, WritesTwelveCommonMembersThenItsOwn)
{
    TQdJsonObject root;
    ASSERT_TRUE(ChangedSetup().SaveToJson(root));
    // The date pattern is stored under a key that is itself the default pattern text, not under
    // date_format. An empty survey caption is still written as an empty string.
    EXPECT_EQ(TextOf(root), "{\r\n  \"label_setup\": {\r\n    \"survey_label\": \"\",\r\n    \"site_label\": \"孔番\",\r\n"
                    "    \"depth_label\": \"深度\",\r\n    \"yyyy年mm月dd日\": \"gg E年m月d日\",\r\n"
                    "    \"company_label\": \"会社\",\r\n    \"item_font_name\": \"IPAGothic\",\r\n"
                    "    \"data_font_name\": \"@ＭＳ 明朝\",\r\n    \"show_survey_label\": false,\r\n"
                    "    \"show_site_label\": false,\r\n    \"show_depth_label\": false,\r\n"
                    "    \"show_date_label\": false,\r\n    \"show_company_label\": false,\r\n"
                    "    \"font_point\": 11\r\n  }\r\n}");

    TestLabelSetup read(QStringLiteral("label_setup"));
    ASSERT_TRUE(read.LoadFromJson(root));
    const TestLabelSetup written = ChangedSetup();
    for (QString TBasicLabelSetup::*text :
         {&TBasicLabelSetup::survey_label, &TBasicLabelSetup::site_label, &TBasicLabelSetup::depth_label,
          &TBasicLabelSetup::date_format, &TBasicLabelSetup::company_label, &TBasicLabelSetup::item_font_name,
          &TBasicLabelSetup::data_font_name})
        EXPECT_EQ(read.*text, written.*text);
    // Survey, site and depth items cannot stay switched off; date and company can.
    EXPECT_TRUE(read.show_survey_label && read.show_site_label && read.show_depth_label);
    EXPECT_FALSE(read.show_date_label);
    EXPECT_FALSE(read.show_company_label);
    EXPECT_EQ(read.font_point, 11);
}

TEST(BasicLabelSetup, AnEmptySectionReadsTheDefaultsAndStillTheDerivedPart)
{
    TestLabelSetup setup = ChangedSetup();
    // An empty object still counts as a present section, so the load succeeds and every member
    // falls back to its default, font_point included.
    ASSERT_TRUE(setup.LoadFromJson(ParseJson(R"({"label_setup": {}})")));
    ExpectDefaults(setup);
    EXPECT_EQ(setup.font_point, 9);
}

TEST(BasicLabelSetup, TheDatePatternIsReadOnlyUnderItsOwnKey)
{
    TestLabelSetup setup(QStringLiteral("label_setup"));
    // A date_format key is ignored and the default stays. Under the pattern key an empty text is
    // taken as it is, so a blank pattern survives a round trip.
    ASSERT_TRUE(setup.LoadFromJson(ParseJson(R"({"label_setup": {"date_format": "yy/m/d"}})")));
    EXPECT_EQ(setup.date_format, QStringLiteral("yyyy年mm月dd日"));
    ASSERT_TRUE(setup.LoadFromJson(ParseJson(R"({"label_setup": {"yyyy年mm月dd日": ""}})")));
    EXPECT_EQ(setup.date_format, QString());
}

TEST(BasicLabelSetup, AMissingOrMistypedSectionChangesNothing)
{
    // These cases are an absent section, a section that is a string, and a section under another
    // name. Each one returns false and leaves every changed value untouched.
    for (const char* text : {R"({})", R"({"label_setup": "x"})", R"({"box_label_setup": {}})"}) {
        SCOPED_TRACE(text);
        TestLabelSetup setup = ChangedSetup();
        EXPECT_FALSE(setup.LoadFromJson(ParseJson(text)));
        EXPECT_FALSE(setup.show_survey_label);
        EXPECT_EQ(setup.site_label, QStringLiteral("孔番"));
        EXPECT_EQ(setup.font_point, 11);
    }
    TestLabelSetup setup(QStringLiteral("label_setup"));
    // A caption holding an object is refused by throwing a bool instead of returning false.
    EXPECT_THROW(setup.LoadFromJson(ParseJson(R"({"label_setup": {"site_label": {}}})")), bool);
}
