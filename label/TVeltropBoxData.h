#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "label/TBasicVeltropData.h"
#include "label/TBoxLabelData.h"
#include "label/TBoxLabelSetup.h"

class TQdJsonObject;
class TQdJsonArray;

// The soil-specimen-box label document (kind SpecimenBoxLabels): one label per borehole, in the
// box setup's style. The base holds the paper setup and the sheets and reads and writes the files;
// this document adds the item setup and the rows.
//
// Files: a box document (".slb") holds "paper_setup", "box_label_setup", "sheets" and "labels";
// a box settings file (".slbs", and the last box layout "setting_b.slm") holds "paper_setup" and
// "box_label_setup" only. Use the base's LoadFromFile / SaveToFile and LoadSettingsFromFile /
// SaveSettingsToFile; open a file into NewDocument() and keep it only when the load succeeds.
//
// Paper: a new box document has labels 8500 wide (1/100 mm), 2 across; Clear(true), and a file
// whose "paper_setup" lacks these keys, give the common 6000 and 3 instead.
//
// For the renderer and the data window: the rows to print are those whose print flag is set, in
// row order (GetPrintLabelCount, GetPrintLabelIndex, and the base's GetSheetFirstLabel for the
// first row of a sheet). A label shows the row's survey, site, company and number as stored and
// the two texts GetDepthRangeText and GetDatesText.
class TVeltropBoxData : public TBasicVeltropData {
public:
    TVeltropBoxData();

    // Appends the row of one element of the "labels" array. A date text that is no date raises
    // EConvertError (see TBoxLabelData).
    bool ReadLabel(const TQdJsonObject& label) override;
    // Appends one object per row that is not empty (TBoxLabelData::IsEmpty), in row order; the
    // empty rows stay in the document.
    bool WriteLabels(TQdJsonArray& labels) const override;
    // The paper setup and "box_label_setup". False when either is missing, is no object or is
    // unusable (a point size of 0 or below included).
    bool ReadSetup(const TQdJsonObject& root) override;
    bool WriteSetup(TQdJsonObject& root) const override;
    int GetPrintLabelCount() const override;
    int GetPrintLabelIndex(int n) const override;
    ~TVeltropBoxData() override = default;
    // Drops the rows and the sheets; with resetSetup, the paper setup returns to the common
    // defaults (6000 wide, 3 across: not those of a new box document) and the item setup to its
    // defaults (depth caption "採取深度").
    void Clear(bool resetSetup) override;
    std::unique_ptr<TBasicVeltropData> NewDocument() const override;
    std::unique_ptr<TBasicVeltropData> CopyDocument() const override;

    // Appends a copy of the row after the others.
    void AddLabel(const TBoxLabelData& row);

    // "0.00 ～ 15.45m": the row's depths with two decimals cut; a depth that is not set leaves
    // its place empty (" ～ m" for none).
    QString GetDepthRangeText(const TBoxLabelData& row) const;
    // The survey period in the setup's date pattern: "2019年04月01日 ～ 2019年04月12日", the
    // first day alone when there is no last day, and the empty text when there is no first day.
    // An empty pattern gives "yyyy/mm/dd".
    QString GetDatesText(const TBoxLabelData& row) const;

    TBoxLabelSetup Setup;
    // A row's index is its identity for printing, the sheets and the data window.
    std::vector<TBoxLabelData> Labels;

protected:
    TVeltropBoxData(const TVeltropBoxData&) = default;
    bool WritesSameRowsAs(const TBasicVeltropData& other) const override;
};
