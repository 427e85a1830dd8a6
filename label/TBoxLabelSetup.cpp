/*
 * Holds the keys, defaults and style texts of the "box_label_setup" section and moves the box
 * members between a setup and that section. The constructor, SetDefault and DoLoadFromJson all
 * take their defaults from the same constants, so a section that lacks a key yields the same value
 * SetDefault gives. The common members are left to TBasicLabelSetup, and GetSectionKey names the
 * section that is read and written. HasUsablePointSizes is the check on what a read may leave
 * behind, since point sizes are stored unchecked.
 */
#include "label/TBoxLabelSetup.h"

#include "base/QdJson.h"
#include "label/LabelOptionTexts.h"

namespace {

const QString SectionKey = QStringLiteral("box_label_setup");
const QString TitleKey = QStringLiteral("title");
const QString TitleFontPointKey = QStringLiteral("title_font_point");
const QString SurveyFontPointKey = QStringLiteral("survey_font_point");
const QString OtherFontPointKey = QStringLiteral("other_font_point");
const QString PageNumberLabelKey = QStringLiteral("page_number_label");
const QString DatesLabelKey = QStringLiteral("dates_label");
const QString StyleKey = QStringLiteral("style");
const QString ShowTitleKey = QStringLiteral("show_title");
const QString ShowNumberKey = QStringLiteral("show_number");
const QString ShowTombowKey = QStringLiteral("show_tombow");

const QString DefaultTitle = QStringLiteral("土　質　標　本");
const QString DefaultDatesLabel = QStringLiteral("調査期間");
const QString DefaultPageNumberLabel = QStringLiteral("ページ番号");
// What a new setup captions the depth item.
const QString NewDepthLabel = QStringLiteral("深度範囲");
constexpr std::int32_t DefaultTitleFontPoint = 18;
constexpr std::int32_t DefaultSurveyFontPoint = 14;
constexpr std::int32_t DefaultOtherFontPoint = 12;
constexpr bool DefaultShowTitle = false;
constexpr bool DefaultShowNumber = true;
constexpr bool DefaultShowTombow = false;

// Maps each style to its exact file text. Its defaultValue, Box1, is what SetDefault gives and
// what a section without "style" reads as.
constexpr OptionTexts<TBoxLabelStyle, 4> StyleTexts{
    {{{TBoxLabelStyle::Box1, "box1"},
      {TBoxLabelStyle::Box2, "box2"},
      {TBoxLabelStyle::Free1, "free1"},
      {TBoxLabelStyle::Free2, "free2"}}},
    TBoxLabelStyle::Box1,
    TBoxLabelStyle::Box1,
    "box1"};

} // namespace

TBoxLabelSetup::TBoxLabelSetup()
{
    // The qualified call runs this class's reset. The depth caption is overwritten right after, so
    // a new setup differs from a reset one only in depth_label.
    TBoxLabelSetup::SetDefault();
    depth_label = NewDepthLabel;
}

QString TBoxLabelSetup::GetSectionKey() const
{
    return SectionKey;
}

void TBoxLabelSetup::SetDefault()
{
    // The common reset comes first. It gives the depth caption its common value, which only the
    // constructor replaces.
    TBasicLabelSetup::SetDefault();
    title = DefaultTitle;
    title_font_point = DefaultTitleFontPoint;
    survey_font_point = DefaultSurveyFontPoint;
    other_font_point = DefaultOtherFontPoint;
    dates_label = DefaultDatesLabel;
    page_number_label = DefaultPageNumberLabel;
    style = StyleTexts.defaultValue;
    show_title = DefaultShowTitle;
    show_number = DefaultShowNumber;
    show_tombow = DefaultShowTombow;
}

// A read stores point sizes as they stand, so 0 or -5 can reach this point. One value at or below
// 0 makes the whole setup unusable for drawing.
bool TBoxLabelSetup::HasUsablePointSizes() const
{
    return title_font_point > 0 && survey_font_point > 0 && other_font_point > 0;
}

// Each member falls back to the same constant SetDefault uses. The result therefore does not
// depend on what the setup held before, as reading a settings file into a new document requires.
bool TBoxLabelSetup::DoLoadFromJson(const TQdJsonObject& section)
{
    title = section.GetString(TitleKey, DefaultTitle);
    title_font_point = section.GetInteger(TitleFontPointKey, DefaultTitleFontPoint);
    survey_font_point = section.GetInteger(SurveyFontPointKey, DefaultSurveyFontPoint);
    other_font_point = section.GetInteger(OtherFontPointKey, DefaultOtherFontPoint);
    page_number_label = section.GetString(PageNumberLabelKey, DefaultPageNumberLabel);
    dates_label = section.GetString(DatesLabelKey, DefaultDatesLabel);
    style = StyleTexts.Read(section, StyleKey, StyleTexts.defaultValue);
    show_title = section.GetBoolean(ShowTitleKey, DefaultShowTitle);
    show_number = section.GetBoolean(ShowNumberKey, DefaultShowNumber);
    show_tombow = section.GetBoolean(ShowTombowKey, DefaultShowTombow);
    return true;
}

// The keys are written in the same order as DoLoadFromJson reads them, and this order is the order
// they take in the file's text.
bool TBoxLabelSetup::DoSaveToJson(TQdJsonObject& section) const
{
    section.Add(NewJsonString(TitleKey, title));
    section.Add(NewJsonInteger(TitleFontPointKey, title_font_point));
    section.Add(NewJsonInteger(SurveyFontPointKey, survey_font_point));
    section.Add(NewJsonInteger(OtherFontPointKey, other_font_point));
    section.Add(NewJsonString(PageNumberLabelKey, page_number_label));
    section.Add(NewJsonString(DatesLabelKey, dates_label));
    section.Add(StyleTexts.ToJson(StyleKey, style));
    section.Add(NewJsonBoolean(ShowTitleKey, show_title));
    section.Add(NewJsonBoolean(ShowNumberKey, show_number));
    section.Add(NewJsonBoolean(ShowTombowKey, show_tombow));
    return true;
}
