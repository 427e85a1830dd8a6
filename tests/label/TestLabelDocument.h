/*
 * Provides a minimal concrete label document for tests of the document base. TestLabelDocument
 * keeps its rows as TestLabelRow values and its setup as a TestLabelSetup whose section key
 * follows the label kind. Loading calls ReadLabel once per label object and ReadSetup on the root.
 * Saving writes only non-empty rows, and the base setup goes before the test setup. The Refreshed
 * counter and the print-row queries let tests see their effects, and ParseJson turns a text into a
 * root object or throws.
 */
#pragma once

// A small concrete label document for the tests and benchmarks of the document base:
// rows with one text of their own, a label setup with one field of its own, and a settings
// section key chosen per kind as the real documents do.

#include <QByteArray>
#include <QString>
#include <memory>
#include <stdexcept>
#include <vector>

#include "base/QdJson.h"
#include "label/TBasicLabelData.h"
#include "label/TBasicLabelSetup.h"
#include "label/TBasicVeltropData.h"

// The root object of a JSON text; fails the test when the text does not begin with an object.
inline TQdJsonObject ParseJson(const QByteArray& text)
{
    TQdJsonObject root;
    // The exception message carries the whole text, so the input that failed shows in the test
    // log.
    if (!root.LoadFromStream(text))
        throw std::runtime_error("not a JSON object: " + text.toStdString());
    return root;
}

class TestLabelRow : public TBasicLabelData {
public:
    bool operator==(const TestLabelRow&) const = default;
    bool DoLoadFromJson(const TQdJsonObject& row) override
    {
        // A row without "note" loads an empty note, so IsEmpty can still hold for it.
        note = row.GetString(QStringLiteral("note"), QString());
        return true;
    }
    bool DoSaveToJson(TQdJsonObject& row) const override
    {
        row.Add(NewJsonString(QStringLiteral("note"), note));
        return true;
    }
    // A row counts as empty only when the base fields and the note are both empty, and WriteLabels
    // leaves such rows out.
    bool IsEmpty() const override { return TBasicLabelData::IsEmpty() && note.isEmpty(); }

    QString note;
};

class TestLabelSetup : public TBasicLabelSetup {
public:
    // The key is fixed at construction; TestLabelDocument picks it from the label kind.
    explicit TestLabelSetup(QString key) : sectionKey(std::move(key)) {}

    QString GetSectionKey() const override { return sectionKey; }
    bool DoLoadFromJson(const TQdJsonObject& section) override
    {
        // A missing field falls back to 9, the same value SetDefault restores.
        font_point = section.GetInteger(QStringLiteral("font_point"), 9);
        return true;
    }
    bool DoSaveToJson(TQdJsonObject& section) const override
    {
        section.Add(NewJsonInteger(QStringLiteral("font_point"), font_point));
        return true;
    }
    void SetDefault() override
    {
        TBasicLabelSetup::SetDefault();
        font_point = 9;
    }

    int font_point = 9;

private:
    QString sectionKey;
};

class TestLabelDocument : public TBasicVeltropData {
public:
    // SpecimenBoxLabels documents keep their setup under "box_label_setup", and every other kind
    // uses "label_setup".
    explicit TestLabelDocument(TLabelKind kind = SampleBottleLabels)
        : TBasicVeltropData(kind),
          Setup(kind == SpecimenBoxLabels ? QStringLiteral("box_label_setup") : QStringLiteral("label_setup"))
    {
    }

    bool ReadLabel(const TQdJsonObject& label) override
    {
        TestLabelRow row;
        // The result of LoadFromJson is not checked, so a label that fails to load is still
        // appended.
        row.LoadFromJson(label);
        Rows.push_back(row);
        return true;
    }
    bool WriteLabels(TQdJsonArray& labels) const override
    {
        for (const TestLabelRow& row : Rows) {
            if (!row.IsEmpty())
                row.SaveToJson(labels);
        }
        return true;
    }
    bool ReadSetup(const TQdJsonObject& root) override
    {
        // The test setup is loaded only when the base setup loaded, because && stops at the first
        // false.
        return TBasicVeltropData::ReadSetup(root) && Setup.LoadFromJson(root);
    }
    bool WriteSetup(TQdJsonObject& root) const override
    {
        // The base result is not used; only the test setup's save decides the return value.
        TBasicVeltropData::WriteSetup(root);
        return Setup.SaveToJson(root);
    }
    int GetPrintLabelCount() const override
    {
        int count = 0;
        for (const TestLabelRow& row : Rows)
            count += row.print ? 1 : 0;
        return count;
    }
    // Maps n, counted from 0 over rows with print set, to a row index, and k advances only on
    // printing rows. With print flags true, false, true, n = 1 returns 2. A negative n, or one at
    // or past GetPrintLabelCount(), gives NullInt.
    int GetPrintLabelIndex(int n) const override
    {
        int k = 0;
        for (std::size_t i = 0; i < Rows.size(); ++i) {
            if (Rows[i].print && k++ == n)
                return static_cast<int>(i);
        }
        return NullInt;
    }
    void Clear(bool resetSetup) override
    {
        TBasicVeltropData::Clear(resetSetup);
        // Rows are always dropped, but the setup returns to its defaults only when resetSetup is
        // set.
        if (resetSetup)
            Setup.SetDefault();
        Rows.clear();
    }
    // Counts calls so tests can check how often the texts were refreshed.
    void RefreshLabelTexts() override { ++Refreshed; }
    std::unique_ptr<TBasicVeltropData> NewDocument() const override
    {
        // Gives a new document of the same kind, with no rows and the default setup.
        return std::make_unique<TestLabelDocument>(GetKind());
    }
    std::unique_ptr<TBasicVeltropData> CopyDocument() const override
    {
        // Copies every member, Rows and Refreshed included.
        return std::make_unique<TestLabelDocument>(*this);
    }

    // Appends `count` rows with the given print flags repeated in turn.
    void AddRows(int count, const std::vector<bool>& printFlags = {true})
    {
        for (int i = 0; i < count; ++i) {
            TestLabelRow row;
            row.site = QStringLiteral("B-%1").arg(i + 1);
            // Flags repeat by index modulo their count, so five rows with {true, false} get true,
            // false, true, false, true. Sites are numbered from B-1.
            row.print = printFlags[static_cast<std::size_t>(i) % printFlags.size()];
            Rows.push_back(row);
        }
    }

    TestLabelSetup Setup;
    std::vector<TestLabelRow> Rows;
    int Refreshed = 0;

protected:
    bool WritesSameRowsAs(const TBasicVeltropData& other) const override
    {
        // Only another TestLabelDocument can match; any other document type compares unequal.
        const auto* test = dynamic_cast<const TestLabelDocument*>(&other);
        return test && SameRowTexts(Rows, test->Rows);
    }
};
