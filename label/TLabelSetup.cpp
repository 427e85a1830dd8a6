/*
 * Holds the soil, N-value and date captions, the point size and the show flags of bottle labels,
 * and maps them to and from the "label_setup" section. The constructor calls SetDefault, which
 * first restores the base items and then these members. Loading assigns every own member, from the
 * section or from the default, so no earlier value survives a load. Saving appends the members in
 * a fixed order.
 */
#include "label/TLabelSetup.h"

#include "base/QdJson.h"

namespace {

const QString SectionKey = QStringLiteral("label_setup");
const QString LayerLabelKey = QStringLiteral("layer_label");
const QString NValueLabelKey = QStringLiteral("n_value_label");
const QString DateLabelKey = QStringLiteral("date_label");
const QString FontPointKey = QStringLiteral("font_point");
const QString ShowLayerLabelKey = QStringLiteral("show_layer_label");
const QString ShowNValueLabelKey = QStringLiteral("show_n_value_label");

const QString DefaultLayerLabel = QStringLiteral("試料土質");
const QString DefaultNValueLabel = QStringLiteral("Ｎ　値");
const QString DefaultDateLabel = QStringLiteral("採取年月日");
constexpr std::int32_t DefaultFontPoint = 9;

} // namespace

TLabelSetup::TLabelSetup()
{
    // Qualified, so the call is not virtual: a new object starts from the same values as a reset.
    TLabelSetup::SetDefault();
}

QString TLabelSetup::GetSectionKey() const
{
    return SectionKey;
}

void TLabelSetup::SetDefault()
{
    TBasicLabelSetup::SetDefault();
    layer_label = DefaultLayerLabel;
    n_value_label = DefaultNValueLabel;
    date_label = DefaultDateLabel;
    font_point = DefaultFontPoint;
    show_layer_label = true;
    show_n_value_label = true;
}

bool TLabelSetup::DoLoadFromJson(const TQdJsonObject& section)
{
    // The fallbacks are the same constants SetDefault uses, so a section that lacks a key reads
    // like a fresh setup.
    n_value_label = section.GetString(NValueLabelKey, DefaultNValueLabel);
    layer_label = section.GetString(LayerLabelKey, DefaultLayerLabel);
    date_label = section.GetString(DateLabelKey, DefaultDateLabel);
    font_point = section.GetInteger(FontPointKey, DefaultFontPoint);
    // ShowNValueLabelKey is written by DoSaveToJson but never read here, so a stored false comes
    // back as true.
    show_n_value_label = true;
    show_layer_label = section.GetBoolean(ShowLayerLabelKey, true);
    return true;
}

bool TLabelSetup::DoSaveToJson(TQdJsonObject& section) const
{
    section.Add(NewJsonString(NValueLabelKey, n_value_label));
    section.Add(NewJsonString(LayerLabelKey, layer_label));
    section.Add(NewJsonString(DateLabelKey, date_label));
    section.Add(NewJsonInteger(FontPointKey, font_point));
    section.Add(NewJsonBoolean(ShowNValueLabelKey, show_n_value_label));
    section.Add(NewJsonBoolean(ShowLayerLabelKey, show_layer_label));
    return true;
}
