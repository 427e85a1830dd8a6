#include "label/TBasicVeltropData.h"

#include <QFileInfo>
#include <exception>
#include <optional>
#include <utility>

#include "base/FileFailure.h"
#include "base/LoadLimits.h"
#include "base/QdJson.h"
#include "base/Zelvosaveutil.h"
#include "label/LabelFileReasons.h"
#include "label/TBasicLabelData.h"

namespace {

const QString SheetsKey = QStringLiteral("sheets");
const QString LabelsKey = QStringLiteral("labels");

bool HoldsOnlyObjects(const TQdJsonArray& array)
{
    for (int i = 0; i < array.GetCount(); ++i) {
        if (!array.GetObject(i))
            return false;
    }
    return true;
}

// The sheets of a "sheets" array; nothing when an element is no object or no usable sheet.
std::optional<std::vector<TLabelSheet>> ReadSheets(const TQdJsonArray& array)
{
    if (!HoldsOnlyObjects(array))
        return std::nullopt;
    std::vector<TLabelSheet> sheets(static_cast<std::size_t>(array.GetCount()));
    for (int i = 0; i < array.GetCount(); ++i) {
        if (!sheets[static_cast<std::size_t>(i)].LoadFromJson(*array.GetObject(i)))
            return std::nullopt;
    }
    return sheets;
}

// A label document or settings file larger than the byte cap is refused before it is read, one
// holding more values than the node cap at the first value past it.
bool LoadLabelFile(TQdJsonObject& root, const QString& fileName, const FileFailure& failure,
    TQdJsonElementReader* labels = nullptr)
{
    if (!QFileInfo(fileName).isFile())
        return failure.Fail(NoSuchFileReason);
    const std::int64_t limit = LabelFileLimit();
    if (!FileWithinLimit(fileName, limit))
        return failure.Refuse(OversizedFileReason(limit), [&] { return RefuseOversizedFile(fileName, limit); });
    try {
        return root.LoadFromFile(fileName, labels) || failure.Fail(NotLabelFileReason);
    } catch (const EJsonNodeLimitException& error) {
        return failure.Refuse(TooManyElementsReason(error.Limit),
            [&] { return RefuseTooManyElements(fileName, error.Limit); });
    }
}

// The rows of "labels", read as the file is parsed. What becomes of them is decided where a
// whole array would have been read, after the setup and the sheets: an element that is no
// object refuses the rows wherever it stands, else the first row that fails decides.
class LabelRowsReader : public TQdJsonElementReader {
public:
    explicit LabelRowsReader(TBasicVeltropData& document) : TQdJsonElementReader(LabelsKey), document(document) {}

    void ReadElement(const TQdBasicJsonObject& element) override
    {
        const auto* row = dynamic_cast<const TQdJsonObject*>(&element);
        if (!row)
            notAllObjects = true;
        if (notAllObjects || failure || refused)
            return;
        try {
            refused = !document.ReadLabel(*row);
        } catch (...) {
            failure = std::current_exception();
        }
    }

    // Raises what the failed row raised.
    bool Result() const
    {
        if (notAllObjects)
            return false;
        if (failure)
            std::rethrow_exception(failure);
        return !refused;
    }

private:
    TBasicVeltropData& document;
    bool notAllObjects = false;
    bool refused = false;
    std::exception_ptr failure;
};

// The text is built whole first: one that opening would refuse is not written.
bool SaveLabelFile(const TQdJsonObject& root, const QString& fileName, QString* whyNot)
{
    const FileFailure failure(whyNot);
    const std::int64_t nodeLimit = JsonNodeLimitInForce();
    if (CountJsonValues(root) > nodeLimit)
        return failure.Refuse(TooManyElementsToSaveReason(nodeLimit),
            [&] { return RefuseTooManyElementsToSave(fileName, nodeLimit); });
    QByteArray text;
    root.SaveToStream(text);
    const std::int64_t limit = LabelFileLimit();
    if (text.size() > limit)
        return failure.Refuse(OversizedSaveReason(limit), [&] { return RefuseOversizedSave(fileName, limit); });
    return SaveBytesByTempFile(fileName, text, whyNot);
}

} // namespace

TBasicVeltropData::TBasicVeltropData(TLabelKind kind) : Kind(kind) {}

bool TBasicVeltropData::ReadSetup(const TQdJsonObject& root)
{
    if (!PaperSetup.LoadFromJson(root))
        return false;
    LastTurn.reset();
    return true;
}

bool TBasicVeltropData::WriteSetup(TQdJsonObject& root) const
{
    return PaperSetup.SaveToJson(root);
}

void TBasicVeltropData::Clear(bool resetSetup)
{
    if (resetSetup) {
        PaperSetup = TPaperSetup();
        LastTurn.reset();
    }
    Sheets.clear();
}

bool TBasicVeltropData::LoadFromFile(const QString& fileName, QString* whyNot)
{
    Clear(true);
    const FileFailure failure(whyNot);
    return FailingWhenMemoryRunsOut(failure, [&] {
        TQdJsonObject root;
        LabelRowsReader rows(*this);
        if (!LoadLabelFile(root, fileName, failure, &rows))
            return false;
        if (!ReadSetup(root))
            return failure.Fail(WhySetupUnread(root, Kind));
        // A "sheets" member that is no array leaves the document without sheets.
        if (const TQdJsonArray* sheetArray = root.GetArray(SheetsKey)) {
            auto sheets = ReadSheets(*sheetArray);
            if (!sheets)
                return failure.Fail(BadSheetsReason);
            Sheets = std::move(*sheets);
        }
        // The array the rows were read from, when the first "labels" member is one.
        if (!root.GetArray(LabelsKey))
            return true;
        return rows.Result() || failure.Fail(BadRowsReason);
    });
}

bool TBasicVeltropData::WriteDocument(TQdJsonObject& root) const
{
    if (!WriteSetup(root))
        return false;
    auto sheets = std::make_shared<TQdJsonArray>(SheetsKey);
    for (const TLabelSheet& sheet : Sheets)
        sheet.SaveToJson(*sheets);
    root.Add(std::move(sheets));
    auto labels = std::make_shared<TQdJsonArray>(LabelsKey);
    if (!WriteLabels(*labels))
        return false;
    root.Add(std::move(labels));
    return true;
}

bool TBasicVeltropData::SaveToFile(const QString& fileName, QString* whyNot) const
{
    return FailingWhenMemoryRunsOut(FileFailure(whyNot), [&] {
        const JsonNodePoolScope rowValues;
        TQdJsonObject root;
        return WriteDocument(root) && SaveLabelFile(root, fileName, whyNot);
    });
}

bool TBasicVeltropData::SaveToStream(QByteArray& text) const
{
    return FailingOnMemoryExhaustion([&] {
        const JsonNodePoolScope rowValues;
        TQdJsonObject root;
        return WriteDocument(root) && root.SaveToStream(text);
    });
}

bool TBasicVeltropData::WritesSameTextAs(const TBasicVeltropData& other) const
{
    // The file is the setup, the sheets and the rows in this order, each written from its values
    // alone; the cheap comparisons come first.
    if (Kind != other.Kind || Sheets != other.Sheets)
        return false;
    const QByteArray setup = SetupText();
    return !setup.isEmpty() && setup == other.SetupText() && WritesSameRowsAs(other);
}

QByteArray TBasicVeltropData::SetupText() const
{
    TQdJsonObject root;
    QByteArray text;
    if (!WriteSetup(root))
        return {};
    root.SaveToStream(text);
    return text;
}

bool TBasicVeltropData::SameRowText(const TBasicLabelData& row, const TBasicLabelData& other)
{
    // Rows that differ only where the file does not look (a date's time of day, say) write the same.
    const auto text = [](const TBasicLabelData& written) {
        TQdJsonArray labels;
        written.SaveToJson(labels);
        QByteArray bytes;
        labels.SaveToStream(bytes);
        return bytes;
    };
    return text(row) == text(other);
}

bool TBasicVeltropData::LoadSettingsFromFile(const QString& fileName, QString* whyNot)
{
    const FileFailure failure(whyNot);
    return FailingWhenMemoryRunsOut(failure, [&] {
        TQdJsonObject root;
        if (!LoadLabelFile(root, fileName, failure))
            return false;
        // Tried on a new document first: a refused file, or one whose values raise an error,
        // must not leave this setup half replaced.
        if (!NewDocument()->ReadSetup(root) || !ReadSetup(root))
            return failure.Fail(WhySetupUnread(root, Kind));
        RefreshLabelTexts();
        return true;
    });
}

bool TBasicVeltropData::SaveSettingsToFile(const QString& fileName, QString* whyNot) const
{
    return SaveSettingsToFile(fileName, PaperSetup, whyNot);
}

bool TBasicVeltropData::SaveSettingsToFile(const QString& fileName, const TPaperSetup& paper, QString* whyNot) const
{
    return FailingWhenMemoryRunsOut(FileFailure(whyNot), [&] {
        TQdJsonObject setup;
        if (!WriteSetup(setup))
            return false;
        // WriteSetup begins with the document's own paper setup; the given one takes its place.
        TQdJsonObject root;
        paper.SaveToJson(root);
        for (std::size_t i = 1; i < setup.Children.size(); ++i)
            root.Add(setup.Children[i]);
        return SaveLabelFile(root, fileName, whyNot);
    });
}

QString TBasicVeltropData::FixFloatToText(TFixFloat value)
{
    const QString text = value.ToText();
    return text.endsWith(u'0') ? text.chopped(2) : text;
}

QString TBasicVeltropData::RangeText(const QString& from, const QString& to)
{
    return from + QStringLiteral(" \uFF5E ") + to;
}

QString TBasicVeltropData::DepthRangeText(const TDepth& start, const TDepth& end)
{
    return RangeText(start.ToText(), end.ToText()) + QLatin1Char('m');
}

void TBasicVeltropData::UpdateSheets()
{
    const std::int64_t toPrint = GetPrintLabelCount();
    std::int64_t positions = 0;
    for (std::size_t i = 0; i < Sheets.size(); ++i) {
        positions += Sheets[i].GetPrintableCount();
        if (positions >= toPrint) {
            Sheets.erase(Sheets.begin() + static_cast<std::ptrdiff_t>(i) + 1, Sheets.end());
            return;
        }
    }
    // Every new sheet has at least one position, so this ends.
    while (positions < toPrint || Sheets.empty()) {
        Sheets.emplace_back(PaperSetup.horz_labels, PaperSetup.vert_labels);
        positions += Sheets.back().GetPrintableCount();
    }
}

void TBasicVeltropData::ResetSheets()
{
    Sheets.clear();
    UpdateSheets();
}

bool TBasicVeltropData::HasRowsToPrintOn(int first, int last) const
{
    const std::int64_t toPrint = GetPrintLabelCount();
    std::int64_t before = 0;
    for (std::size_t i = 0; i < Sheets.size() && before < toPrint; ++i) {
        const int positions = Sheets[i].GetPrintableCount();
        const auto sheet = static_cast<std::int64_t>(i);
        if (sheet >= first && sheet <= last && positions > 0)
            return true;
        before += positions;
    }
    return false;
}

int TBasicVeltropData::GetSheetFirstLabel(int sheet) const
{
    if (sheet < 0 || static_cast<std::size_t>(sheet) >= Sheets.size())
        return NullInt;
    std::int64_t before = 0;
    for (int i = 0; i < sheet; ++i)
        before += Sheets[static_cast<std::size_t>(i)].GetPrintableCount();
    if (before > INT32_MAX)
        return NullInt;
    return GetPrintLabelIndex(static_cast<int>(before));
}
