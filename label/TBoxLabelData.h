#pragma once

#include <QString>

#include "base/ZelvoNumUtil.h"
#include "label/TBasicLabelData.h"

// One row of a soil-specimen-box label document: the label of the box that holds the cores of
// one borehole. Besides the common members (print flag, survey name, site as the borehole name,
// the depth range held in the box, company) it has the survey period and a free number text.
//
// Texts are kept as read or typed, line breaks and other control characters included; the
// renderer decides how to draw them.
//
// In a file the row is one object of the "labels" array: the common keys, then "date_from",
// "date_to" (texts "yyyy/mm/dd"; no date is written as "1899/12/30") and "number".
class TBoxLabelData : public TBasicLabelData {
public:
    TBoxLabelData() = default;
    TBoxLabelData(const TBoxLabelData&) = default;
    TBoxLabelData& operator=(const TBoxLabelData&) = default;
    bool operator==(const TBoxLabelData&) const = default;

    // Reads "date_from", "date_to" and "number"; a member the object lacks takes the value of a
    // new row, and so does an empty date. A date text of another form raises EConvertError; an
    // object or array under a key throws false. Always true.
    bool DoLoadFromJson(const TQdJsonObject& row) override;
    // Appends "date_from", "date_to" and "number" after the common keys. Always true.
    bool DoSaveToJson(TQdJsonObject& row) const override;
    // True when the row holds nothing worth saving: no survey, site, company or number and
    // neither date. The print flag and the depths do not count, so a row that holds only a
    // depth range is empty (and is left out of the file).
    bool IsEmpty() const override;
    ~TBoxLabelData() override = default;

    // The survey period: first and last day, in days since 1899-12-30; 0 is no date.
    TDateTime date_from = 0;
    TDateTime date_to = 0;
    // The text of the number item (captioned by TBoxLabelSetup::page_number_label).
    QString number;
};
