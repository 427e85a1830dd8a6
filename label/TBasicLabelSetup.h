#pragma once

#include <QString>

class TQdJsonObject;

// What both label kinds share about the items printed on a label: captions, the date
// pattern, font faces and show flags. A derived setup gives the key of its section in
// document and settings files and adds its own fields.
class TBasicLabelSetup {
public:
    TBasicLabelSetup();
    TBasicLabelSetup(const TBasicLabelSetup&) = default;
    TBasicLabelSetup& operator=(const TBasicLabelSetup&) = default;

    virtual QString GetSectionKey() const = 0;
    // The derived setup's own members, after the common ones; the results are not used.
    virtual bool DoLoadFromJson(const TQdJsonObject& section) = 0;
    virtual bool DoSaveToJson(TQdJsonObject& section) const = 0;
    virtual ~TBasicLabelSetup() = default;
    // The common defaults; derived setups call this first, then reset their own fields.
    virtual void SetDefault();

    // Reads the section named by GetSectionKey from a document or settings root. Texts and
    // flags it lacks take the common defaults. False, with nothing changed, when the section
    // is missing or is no object. An object or array under a common key throws false.
    bool LoadFromJson(const TQdJsonObject& root);
    // Appends the section to root. Always true.
    bool SaveToJson(TQdJsonObject& root) const;

    QString survey_label;
    QString site_label;
    QString depth_label;
    QString date_format;
    QString company_label;
    QString item_font_name;
    QString data_font_name;
    // The survey, site and depth items cannot be switched off for good: their flags are
    // written, but always read as true.
    bool show_survey_label = true;
    bool show_site_label = true;
    bool show_depth_label = true;
    bool show_date_label = true;
    bool show_company_label = true;
};
