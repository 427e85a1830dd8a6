/*
 * Reads, writes and resets the setup fields both label kinds share through two tables of member
 * pointers, one for captions, the date pattern and fonts, one for show flags, so all three
 * operations walk the same keys in the same order. LoadFromJson and SaveToJson work inside the
 * section named by the derived GetSectionKey and call the derived hooks after the common fields.
 */
#include "label/TBasicLabelSetup.h"

#include <array>

#include "base/QdJson.h"

namespace {

struct TextField {
    const char16_t* key;
    // The member the loops read and assign; fallback is both the default value and the value for a
    // missing key.
    QString TBasicLabelSetup::*field;
    const char16_t* fallback;
};

// In the order they are written. The date pattern is stored under a key that is its own
// default pattern.
constexpr std::array<TextField, 7> TextFields = {{
    {u"survey_label", &TBasicLabelSetup::survey_label, u"調 査 名"},
    {u"site_label", &TBasicLabelSetup::site_label, u"孔　　番"},
    {u"depth_label", &TBasicLabelSetup::depth_label, u"採取深度"},
    {u"yyyy年mm月dd日", &TBasicLabelSetup::date_format, u"yyyy年mm月dd日"},
    {u"company_label", &TBasicLabelSetup::company_label, u"調 査 者"},
    {u"item_font_name", &TBasicLabelSetup::item_font_name, u"ＭＳ ゴシック"},
    {u"data_font_name", &TBasicLabelSetup::data_font_name, u"ＭＳ 明朝"},
}};

struct FlagField {
    const char16_t* key;
    bool TBasicLabelSetup::*field;
    // false: written, but always read as true
    bool readBack;
};

constexpr std::array<FlagField, 5> FlagFields = {{
    {u"show_survey_label", &TBasicLabelSetup::show_survey_label, false},
    {u"show_site_label", &TBasicLabelSetup::show_site_label, false},
    {u"show_depth_label", &TBasicLabelSetup::show_depth_label, false},
    {u"show_date_label", &TBasicLabelSetup::show_date_label, true},
    {u"show_company_label", &TBasicLabelSetup::show_company_label, true},
}};

} // namespace

TBasicLabelSetup::TBasicLabelSetup()
{
    // The call is qualified, and a constructor would reach only this class's version anyway, so
    // only the common fields are set here.
    TBasicLabelSetup::SetDefault();
}

void TBasicLabelSetup::SetDefault()
{
    for (const TextField& item : TextFields)
        this->*item.field = QString::fromUtf16(item.fallback);
    for (const FlagField& item : FlagFields)
        this->*item.field = true;
}

bool TBasicLabelSetup::LoadFromJson(const TQdJsonObject& root)
{
    const auto* section = dynamic_cast<const TQdJsonObject*>(root.Find(GetSectionKey()));
    if (!section)
        return false;
    for (const TextField& item : TextFields)
        this->*item.field = section->GetString(QString::fromUtf16(item.key), QString::fromUtf16(item.fallback));
    // A flag with readBack false ignores the stored value: show_survey_label written as false
    // still reads as true.
    for (const FlagField& item : FlagFields)
        this->*item.field = !item.readBack || section->GetBoolean(QString::fromUtf16(item.key), true);
    DoLoadFromJson(*section);
    return true;
}

bool TBasicLabelSetup::SaveToJson(TQdJsonObject& root) const
{
    // The section object carries its own key and is appended to root whole, after the derived
    // fields are added.
    auto section = std::make_shared<TQdJsonObject>(GetSectionKey());
    for (const TextField& item : TextFields)
        section->Add(NewJsonString(QString::fromUtf16(item.key), this->*item.field));
    for (const FlagField& item : FlagFields)
        section->Add(NewJsonBoolean(QString::fromUtf16(item.key), this->*item.field));
    DoSaveToJson(*section);
    root.Add(std::move(section));
    return true;
}
