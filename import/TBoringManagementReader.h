#pragma once

#include <QString>
#include <span>
#include <type_traits>
#include <cstdint>
#include <vector>

#include "base/QdXmlNode.h"
#include "boring/TBoringManagementData.h"
#include "boring/TBoringVersion.h"
#include "import/BedDataFrame.h"

// The state of the boring-information index readers for one document: the index to fill, the
// raw version (120, 130, 140, 150 or 200 from the DTD name, or whatever an extended root's
// "version" gave) and whether the index is extended (from a ".bmf" container, or its root says
// expand="true"). Built on the stack for one document; owns nothing.
//
// Every reader is given one element and looks up its children by name, wherever they stand; of
// two children of one name the first counts unless the element repeats. A missing element
// leaves its field as it was. The readers report nothing, except that the core tables warn
// about a class or judgement they drop; nothing throws out of them but memory exhaustion.
class TBoringManagementReader {
public:
    TBoringManagementReader(TBoringManagementData* data, std::int32_t version, bool extended);

    TBoringManagementData* Data;
    std::int32_t Version;
    bool Extended;

    // The version rules of the frame, on the raw version.
    ReadContext Context() const { return ReadContext{&RawVersion, Extended}; }

    // The root's children in their fixed order; always true.
    bool ReadAll(TQdXmlNode* root);

    // "基礎情報": the guideline decides 210 or 300 in 1.50; the public flag when extended.
    bool ReadBasicInfo(TQdXmlNode* element);
    // The header groups of the root, extended only.
    bool ReadSurveyHeader(TQdXmlNode* root);
    // "ローカル座標定義", extended only.
    bool ReadLocalCoordinateDefinitions(TQdXmlNode* element);
    // One "ボーリング情報": appends one record.
    bool ReadBoringEntry(TQdXmlNode* element);

    // The groups of an entry in the extended form, each into the entry's record.
    bool ReadEntrySurveyInfo(TQdXmlNode* group, TBoringManagementRecord& record);
    bool ReadEntrySurveyPeriod(TQdXmlNode* group, TBoringManagementRecord& record);
    bool ReadEntrySurveyPosition(TQdXmlNode* group, TBoringManagementRecord& record);
    bool ReadEntryLonLatInfo(TQdXmlNode* group, TBoringManagementRecord& record);
    bool ReadEntryBoringBasics(TQdXmlNode* group, TBoringManagementRecord& record);
    bool ReadEntryCompanyStaff(TQdXmlNode* group, TBoringManagementRecord& record);
    bool ReadEntryHammerTool(TQdXmlNode* group, TBoringManagementRecord& record);
    bool ReadEntryNValueTool(TQdXmlNode* group, TBoringManagementRecord& record);
    bool ReadEntryDrillingMachine(TQdXmlNode* group, TBoringManagementRecord& record);
    bool ReadEntryEngine(TQdXmlNode* group, TBoringManagementRecord& record);
    bool ReadEntryPump(TQdXmlNode* group, TBoringManagementRecord& record);
    bool ReadEntryDerrickType(TQdXmlNode* group, TBoringManagementRecord& record);

    // "コア情報": the seven judgement tables, extended only (the caller decides); always true.
    bool ReadCoreInformation(TQdXmlNode* element);
    // Every class element of that name among the parent's children; false when one was dropped.
    bool ReadJudgementTable(TQdXmlNode* parent, const QString& name, std::vector<TBoringLogTable>& list);
    // Every item-table element of that name; false when a judgement was dropped.
    bool ReadItemJudgementTable(TQdXmlNode* parent, const QString& name, std::vector<TBoringLogItemTable>& list);

private:
    TBoringVersion RawVersion;
};

// Applies the rows to the children of one element on a cursor of its own (the frame's
// ReadChildren). False when a required child is missing; the rows before it have been applied.
template <typename Rec>
bool ReadIndexElement(TQdXmlNode* element, Rec& record, std::span<const ChildSpec<std::type_identity_t<Rec>>> rows,
                      const ReadContext& context)
{
    TBoringXmlCursor cursor(element);
    return ReadChildren(cursor, record, rows, context) == ReadOutcome::Complete;
}

// A row that hands the child of that name, a group, to rows of its own.
template <typename Rec>
ChildSpec<Rec> GroupRow(const QString& name, std::span<const ChildSpec<Rec>> rows, const ReadContext& context)
{
    return {.Name = name, .Kind = ChildKind::Optional,
            .Read = [rows, context](const TBoringXmlCursor& found, Rec& record) {
                ReadIndexElement(found.Current, record, rows, context);
            }};
}

// Reads the root "BORING" into result with the raw version and the extended flag; always true.
bool ReadBoringManagementData(TQdXmlNode* root, TBoringManagementData* result, std::int32_t version, bool extended);
