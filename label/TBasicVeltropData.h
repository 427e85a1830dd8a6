#pragma once

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/QdJson.h"
#include "boring/TFixFloat.h"
#include "label/TLabelSheet.h"
#include "label/TPaperSetup.h"

class TBasicLabelData;

// The label kind of a document; neither file records it.
using TLabelKind = std::int32_t;
inline constexpr TLabelKind SampleBottleLabels = 0;
inline constexpr TLabelKind SpecimenBoxLabels = 1;

// The label document that both label kinds share: its kind, the paper setup and the printed
// sheets, the pagination of the rows to print onto the sheets, and the document and settings
// files. The concrete documents add their label-item setup, options and rows.
//
// A label document file is a JSON root with, in this order: "paper_setup", the concrete
// document's options and label-setup section, "sheets" and "labels". A settings file holds the
// same root without "sheets" and "labels".
//
// What a concrete document must keep to:
// - ReadSetup and WriteSetup begin with the base operation, so that the paper setup comes first;
//   what ReadSetup reads must not depend on the setup held before (a member the file lacks
//   takes its default), because a settings file is tried on a new document first.
// - ReadLabel appends the row of one element of "labels" to the rows, which LoadFromFile has
//   emptied; it is given the elements in order while the file is read.
// - GetPrintLabelCount and GetPrintLabelIndex count only rows whose print flag is set, in row
//   order: pagination and drawing place exactly those rows on the printable positions.
class TBasicVeltropData {
public:
    explicit TBasicVeltropData(TLabelKind kind);
    TBasicVeltropData& operator=(const TBasicVeltropData&) = delete;

    virtual bool ReadLabel(const TQdJsonObject& label) = 0;
    // Appends one object per row that is not empty, in row order.
    virtual bool WriteLabels(TQdJsonArray& labels) const = 0;
    // False when "paper_setup" is missing, is no object or holds an unusable layout.
    virtual bool ReadSetup(const TQdJsonObject& root);
    virtual bool WriteSetup(TQdJsonObject& root) const;
    virtual int GetPrintLabelCount() const = 0;
    // The row index of the n-th row to print (from 0); NullInt when there is none.
    virtual int GetPrintLabelIndex(int n) const = 0;
    virtual ~TBasicVeltropData() = default;
    // Empties the sheets; with resetSetup, the paper setup returns to its defaults.
    // Concrete documents also drop their rows and, with resetSetup, reset setup and options.
    virtual void Clear(bool resetSetup);
    virtual void ApplyDataSetup() {}
    virtual void RefreshLabelTexts() {}
    // A new document of the same kind, as its constructor makes it. Opening a file reads into
    // such a document, which replaces the open one only when the load succeeds.
    virtual std::unique_ptr<TBasicVeltropData> NewDocument() const = 0;
    // A copy of the document as it is now, to tell later whether its text has changed
    // (WritesSameTextAs); the rows' texts are shared until either side changes them.
    virtual std::unique_ptr<TBasicVeltropData> CopyDocument() const = 0;

    TLabelKind GetKind() const { return Kind; }

    // Replaces the whole document by a label document file; call it on a new document (see
    // NewDocument). False when the file is missing, does not hold a JSON object, or its setup,
    // sheets or rows cannot be read; malformed JSON and values that cannot be converted raise
    // the reader's errors. A file over LabelFileLimit, one of more values than JsonNodeLimit and
    // memory running out are shown and give false. Does not paginate: callers run UpdateSheets.
    // With whyNot, nothing is shown: a false result leaves there why, as one line for a message
    // that names the file (LabelFileReasons.h, the refusals of LoadLimits.h), or nothing when no
    // more is known.
    bool LoadFromFile(const QString& fileName, QString* whyNot = nullptr);
    // Writes the whole document through a temporary file, the previous file kept as ".bak". A text
    // that opening would refuse (over LabelFileLimit, more values than JsonNodeLimit) is shown
    // and not written, as is memory running out. A file the user may not write is not replaced.
    // With whyNot, nothing is shown: a false result leaves there why, as one line for a message
    // that names the file, or nothing when no more is known.
    bool SaveToFile(const QString& fileName, QString* whyNot = nullptr) const;
    // The text SaveToFile would write now; false when the document cannot be written. Raises
    // EJsonWriterException as SaveToFile does.
    bool SaveToStream(QByteArray& text) const;
    // Whether SaveToFile would write the same text for the other document as for this one. Rows
    // that compare equal write the same; only the setup and rows that differ are written out, so
    // the cost is a walk over the rows. Memory running out raises std::bad_alloc.
    bool WritesSameTextAs(const TBasicVeltropData& other) const;
    // Takes the setup (paper, options, label items) from a settings or document file; sheets and
    // rows stay. A file that cannot be read or holds no usable setup of this kind (a settings
    // file of the other label kind, say) changes nothing, and neither does a raised error.
    // Failures are shown or told through whyNot as by LoadFromFile.
    bool LoadSettingsFromFile(const QString& fileName, QString* whyNot = nullptr);
    // Writes the setup alone as a settings file; failures as by SaveToFile.
    bool SaveSettingsToFile(const QString& fileName, QString* whyNot = nullptr) const;
    // The same with another paper setup in place of the document's own.
    bool SaveSettingsToFile(const QString& fileName, const TPaperSetup& paper, QString* whyNot = nullptr) const;

    // The value's text without a trailing ".0" (30.0 gives "30", 30.5 stays "30.5"); empty for a
    // value that is not set.
    static QString FixFloatToText(TFixFloat value);
    // The two ends of a range on a label, joined by " ～ " (a blank, U+FF5E, a blank): the
    // depths with two decimals cut, then "m" ("0.00 ～ 15.45m"); a depth that is not set
    // leaves its place empty.
    static QString RangeText(const QString& from, const QString& to);
    static QString DepthRangeText(const TDepth& start, const TDepth& end);

    // Fits the sheet list to the rows to print: existing sheets stay as they are as far as they
    // are needed, sheets after the one that receives the last row are dropped, and fully
    // printable sheets of the current paper setup are appended until every row has a position.
    // A document always keeps at least one sheet.
    void UpdateSheets();
    // Forgets every switched-off position: new sheets of the current paper setup.
    void ResetSheets();
    // The row index of the first row that the sheet receives; NullInt when there is no such
    // sheet or no row is left for it.
    int GetSheetFirstLabel(int sheet) const;
    // Whether a row to print falls on any of the sheets first to last (0-based, both included);
    // sheets outside the list receive none.
    bool HasRowsToPrintOn(int first, int last) const;

    TPaperSetup PaperSetup;
    // The last turn of the sheet in the page setup, kept while the program runs and forgotten
    // with the paper setup (Clear, reading a setup); no file holds it.
    std::optional<TPaperTurn> LastTurn;
    // One sheet per printed page, page 0 first.
    std::vector<TLabelSheet> Sheets;

protected:
    // For CopyDocument alone: a copy is never made by accident of the base.
    TBasicVeltropData(const TBasicVeltropData&) = default;

    // Whether the rows write the same "labels" as those of the other document; false when it is
    // of another class.
    virtual bool WritesSameRowsAs(const TBasicVeltropData& other) const = 0;

    // What the concrete documents do with their rows (derived from TBasicLabelData, kept by
    // value in row order).
    // Appends the row that the object holds.
    template <class Row>
    static bool ReadRow(const TQdJsonObject& object, std::vector<Row>& rows);
    // Appends the rows that are not empty.
    template <class Row>
    static bool WriteRows(const std::vector<Row>& rows, TQdJsonArray& array);
    // Whether the rows that are not empty write the same objects as the others, in order.
    template <class Row>
    static bool SameRowTexts(const std::vector<Row>& rows, const std::vector<Row>& others);
    template <class Row>
    static int CountRowsToPrint(const std::vector<Row>& rows);
    template <class Row>
    static int IndexOfRowToPrint(const std::vector<Row>& rows, int n);

private:
    // The whole document as the JSON root of its file.
    bool WriteDocument(TQdJsonObject& root) const;
    // The text of the setup as the file begins with it; empty when it cannot be written.
    QByteArray SetupText() const;
    // Whether the two rows write the same object: equal rows do without writing.
    static bool SameRowText(const TBasicLabelData& row, const TBasicLabelData& other);

    TLabelKind Kind;
};

template <class Row>
bool TBasicVeltropData::ReadRow(const TQdJsonObject& object, std::vector<Row>& rows)
{
    Row row;
    if (!row.LoadFromJson(object))
        return false;
    rows.push_back(row);
    return true;
}

template <class Row>
bool TBasicVeltropData::WriteRows(const std::vector<Row>& rows, TQdJsonArray& array)
{
    for (const Row& row : rows) {
        if (!row.IsEmpty() && !row.SaveToJson(array))
            return false;
    }
    return true;
}

template <class Row>
bool TBasicVeltropData::SameRowTexts(const std::vector<Row>& rows, const std::vector<Row>& others)
{
    const auto written = [](const Row& row) { return !row.IsEmpty(); };
    auto row = rows.begin();
    auto other = others.begin();
    for (;;) {
        row = std::find_if(row, rows.end(), written);
        other = std::find_if(other, others.end(), written);
        if (row == rows.end() || other == others.end())
            return row == rows.end() && other == others.end();
        if (!(*row == *other) && !SameRowText(*row, *other))
            return false;
        ++row;
        ++other;
    }
}

template <class Row>
int TBasicVeltropData::CountRowsToPrint(const std::vector<Row>& rows)
{
    int count = 0;
    for (const Row& row : rows)
        count += row.print ? 1 : 0;
    return count;
}

template <class Row>
int TBasicVeltropData::IndexOfRowToPrint(const std::vector<Row>& rows, int n)
{
    int printed = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].print && printed++ == n)
            return static_cast<int>(i);
    }
    return NullInt;
}
