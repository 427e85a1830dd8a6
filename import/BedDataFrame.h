#pragma once

#include <QString>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "boring/TBoringVersion.h"
#include "boring/TExponential.h"
#include "boring/TFixFloat.h"
#include "boring/TValueObject.h"
#include "import/BoringXmlCursor.h"

// The table-driven frame on which the borehole-log readers stand.
//
// A reader describes the children of one element as a table of ChildSpec rows and hands it to
// ReadFamily (every element of a family among the children of a cursor's element, one record
// each, appended to a list) or to ReadChildren (the children of one element into one record).
// Rows run strictly in table order, and each row adds its warning when its child is looked up,
// so the order of the warnings follows the table.
//
// A short example, a family of depth-and-text records whose depth is key and whose text is
// optional, warned about when absent up to 2.01:
//
//     const ChildSpec<TDepthTextObject> rows[] = {
//         {.Name = BedText::NoteDepth, .Kind = ChildKind::Key,
//          .Read = [](const TBoringXmlCursor& c, TDepthTextObject& r) { r.Depth = DepthValue(c); }},
//         {.Name = BedText::NoteText, .Kind = ChildKind::Optional,
//          .Read = [](const TBoringXmlCursor& c, TDepthTextObject& r) { r.Text = TextValue(c); },
//          .WarnWhenAbsent = VersionAtMost<201>},
//     };
//     return ReadFamily(data, BedText::Note, records->Notes, rows, Context());
//
// Names that change with the version are chosen once per call (a small struct of names filled
// from BedText per version group), so near-twin readers share one table-building routine.
//
// One element alone (a title section): ReadSection(element, its name, record, rows, context)
// checks the element and applies the rows; a missing key or required child means the reader
// stops (a key child with its warning, a required one silently).
// A list inside a record (the blow entries of a test): a Nested row whose function calls
// ReadFamily over the element's cursor with the entries' own rows; what it drops is dropped
// alone and the record stays.
//
// Missing key children: the element lacking one is dropped with the required-element warning
// naming that child, and the walk goes on with the next element; a reader that dropped anything
// returns false. Warnings added by rows before the missing child stay.
//
// Conversions: tables read values only through the *Value getters below, which never throw: a
// text the value type cannot hold ("$1.5", a depth beyond the 32-bit count) gives not set.

// What the version rules of a table look at. version is read at each test, so a change made
// while a document is read (the agency of a title) is seen by later rows.
struct ReadContext {
    const TBoringVersion* version = nullptr;
    bool extended = false;

    std::int32_t Version() const { return version->Version; }
    std::int32_t Agency() const { return version->Agency; }
};

// A version rule, written as the rule is stated (== 200, <= 201, < 301, > 300); null never holds.
using VersionTest = bool (*)(const ReadContext&);

inline bool AnyVersion(const ReadContext&) { return true; }
template <std::int32_t Number>
bool VersionIs(const ReadContext& context) { return context.Version() == Number; }
template <std::int32_t Number>
bool VersionBelow(const ReadContext& context) { return context.Version() < Number; }
template <std::int32_t Number>
bool VersionAtMost(const ReadContext& context) { return context.Version() <= Number; }
template <std::int32_t Number>
bool VersionAbove(const ReadContext& context) { return context.Version() > Number; }
template <std::int32_t Number>
bool VersionFrom(const ReadContext& context) { return context.Version() >= Number; }

template <std::int32_t Code>
bool AgencyIs(const ReadContext& context) { return context.Agency() == Code; }

inline bool Holds(VersionTest test, const ReadContext& context)
{
    return test != nullptr && test(context);
}

// --- getters for tables: the cursor's getters on its current element, never throwing ---

QString TextValue(const TBoringXmlCursor& cursor);
// GetInt with the default, NullInt unless a rule says otherwise.
std::int32_t IntValue(const TBoringXmlCursor& cursor, std::int32_t defaultValue = NullInt);
// GetTaggedInt(NullInt, 1): the value with its owner code, tag 99 when not set.
TTaggedInt TaggedValue(const TBoringXmlCursor& cursor);
TFixFloat FixFloatValue(const TBoringXmlCursor& cursor, std::uint16_t digits);
TMeter MeterValue(const TBoringXmlCursor& cursor);
TDepth DepthValue(const TBoringXmlCursor& cursor);
TExponential ExponentialValue(const TBoringXmlCursor& cursor);

// --- tables ---

enum class ChildKind {
    // Find; absent: required-element warning, the element is dropped.
    Key,
    // Find; absent: the reading stops without a warning.
    Required,
    // FindNext; absent: the member keeps its default, warned where WarnWhenAbsent holds.
    Optional,
    // FindNext until none is left, Read once per occurrence in document order; then the
    // element cursor's Restart is set. None at all: warned where WarnWhenAbsent holds.
    Repeated,
    // No lookup by the frame: ReadNested reads its part of the element through the element
    // cursor (typically ReadFamily over that cursor for a list inside the record).
    Nested,
};

template <typename Rec>
struct ChildSpec {
    QString Name = {}; // the child's full element name
    ChildKind Kind = ChildKind::Optional;
    // One getter into one member; the cursor stands on the child found. May be empty. A row
    // whose conversion needs the document (FilterCode) captures the reader's ReadContext.
    std::function<void(const TBoringXmlCursor& found, Rec& record)> Read = {};
    // Optional and repeated rows: when an absent child is warned about.
    VersionTest WarnWhenAbsent = nullptr;
    // Optional rows: what an absent child makes of the record (a value of its own, a message
    // of its own), before any warning of WarnWhenAbsent.
    std::function<void(Rec& record)> Absent = {};
    // When a present child is "not defined": warned on every occurrence looked up, then read
    // or skipped.
    VersionTest UndefinedIn = nullptr;
    bool ReadWhenUndefined = true;
    // Optional rows: an undefined child is warned once for each of its occurrences, not only
    // for the first one read.
    bool WarnEveryUndefined = false;
    // Nested rows: false when it dropped a part (the record is kept, the reader returns false).
    std::function<bool(TBoringXmlCursor& element, Rec& record)> ReadNested = {};
};

// What reading the children of one element gave.
enum class ReadOutcome {
    Complete,
    PartDropped, // a nested part was dropped; the record stands
    KeyMissing,  // a key (warned) or required child is missing; the record must be dropped
};

// Hooks of a family walk.
template <typename Rec>
struct FamilyRules {
    // Work on a record whose children are read, before it is appended; the element cursor
    // still stands where the last row left it.
    std::function<void(const TBoringXmlCursor& element, Rec& record)> Complete;
    // Whether a completed record is appended (null: always); it sees the list as it stands.
    std::function<bool(const Rec& record)> Keep;
    // The closing warning, once after the walk: the family element is "not defined" when
    // this holds and the list is not empty.
    VersionTest UndefinedFamily = nullptr;
};

// Applies the rows in order to the children of the cursor's element. Stops at the first
// missing key child, after its warning.
template <typename Rec>
ReadOutcome ReadChildren(TBoringXmlCursor& element, Rec& record,
                         std::span<const ChildSpec<std::type_identity_t<Rec>>> children, const ReadContext& context)
{
    bool partDropped = false;
    const auto readFound = [&](const ChildSpec<Rec>& child) {
        if (Holds(child.UndefinedIn, context)) {
            ReportUndefinedInVersion(element);
            if (!child.ReadWhenUndefined)
                return;
        }
        if (child.Read)
            child.Read(element, record);
    };
    for (const ChildSpec<Rec>& child : children) {
        switch (child.Kind) {
        case ChildKind::Key:
        case ChildKind::Required:
            if (!element.Find(child.Name)) {
                if (child.Kind == ChildKind::Key)
                    ReportRequiredElement(element);
                return ReadOutcome::KeyMissing;
            }
            readFound(child);
            break;
        case ChildKind::Optional:
            if (element.FindNext(child.Name)) {
                readFound(child);
                if (child.WarnEveryUndefined && Holds(child.UndefinedIn, context)) {
                    while (element.FindNext(child.Name))
                        ReportUndefinedInVersion(element);
                    element.Restart = true;
                }
                break;
            }
            if (child.Absent)
                child.Absent(record);
            if (Holds(child.WarnWhenAbsent, context))
                ReportRequiredElement(element);
            break;
        case ChildKind::Repeated: {
            bool any = false;
            while (element.FindNext(child.Name)) {
                any = true;
                readFound(child);
            }
            if (!any && Holds(child.WarnWhenAbsent, context))
                ReportRequiredElement(element);
            element.Restart = true;
            break;
        }
        case ChildKind::Nested:
            if (child.ReadNested && !child.ReadNested(element, record))
                partDropped = true;
            break;
        }
    }
    return partDropped ? ReadOutcome::PartDropped : ReadOutcome::Complete;
}

// Reads one title section: the element must bear that name and hold child elements (warned
// otherwise: name + "がありません", name + "中にデータが存在しません"); then the rows in order.
// True when every key and required child was found.
template <typename Rec>
bool ReadSection(TQdXmlNode* element, const QString& name, Rec& record,
                 std::span<const ChildSpec<std::type_identity_t<Rec>>> children, const ReadContext& context)
{
    TBoringXmlCursor cursor(element);
    if (!cursor.CheckElement(name))
        return false;
    if (ReadChildren(cursor, record, children, context) == ReadOutcome::KeyMissing)
        return false;
    return cursor.CheckNoMoreElements();
}

// Reads every element named `family` among the children of the cursor's element, in document
// order, each on a default record and a cursor of its own, and appends one record per element
// that has all its key children and passes the Keep rule. Leaves the cursor's Restart set, so
// the next reader on the same cursor starts from the first child. True when nothing was dropped.
template <typename Rec>
bool ReadFamily(TBoringXmlCursor& data, const QString& family, std::vector<Rec>& list,
                std::span<const ChildSpec<std::type_identity_t<Rec>>> children, const ReadContext& context,
                const FamilyRules<std::type_identity_t<Rec>>& rules = {})
{
    bool nothingDropped = true;
    while (data.FindNext(family)) {
        TBoringXmlCursor element(data.Current);
        Rec record;
        const ReadOutcome outcome = ReadChildren(element, record, children, context);
        if (outcome != ReadOutcome::Complete)
            nothingDropped = false;
        if (outcome == ReadOutcome::KeyMissing)
            continue;
        if (rules.Complete)
            rules.Complete(element, record);
        if (!rules.Keep || rules.Keep(record))
            list.push_back(std::move(record));
        element.CheckNoMoreElements();
    }
    data.Restart = true;
    if (!list.empty() && Holds(rules.UndefinedFamily, context))
        ReportUndefinedInVersion(data);
    return nothingDropped;
}

// --- shared rules of the readers ---

// A range of codes that a code rule keeps: codes Low to High, in the versions where When holds
// (null: every version), stored as StoredAs when given, else as read.
struct CodeRule {
    std::int32_t Low;
    std::int32_t High;
    VersionTest When = nullptr;
    std::optional<std::int32_t> StoredAs = std::nullopt;
};

// The code as the first rule that covers it in this version stores it; -1 when none does
// (NullInt included, unless a rule names it).
std::int32_t FilterCode(std::int32_t code, std::span<const CodeRule> rules, const ReadContext& context);

struct TextCode {
    QString Text;
    std::int32_t Code;
};

// The code of the first entry equal to the whole text (exact: no trimming, case and width as
// written); nothing when none is.
std::optional<std::int32_t> MatchWholeText(const QString& text, std::span<const TextCode> table);

// Joins two depth lists into `merged` (emptied first): one new record per entry of `first`,
// given its depth and filled by takeFirst; then each entry of `second` is given to the first
// record of `merged` with the same raw depth (two not-set depths are the same), or to a new
// record of its depth appended at the end, through takeSecond. Then `merged` is ordered by depth;
// equal depths keep their order. The first record of each depth is kept by its raw value (what
// TDepth equality compares), so that a hostile log of many entries costs n log n, not n x m.
template <typename Merged, typename Entry>
void MergeByDepth(std::vector<Merged>& merged, const std::vector<Entry>& first, const std::vector<Entry>& second,
                  void (*takeFirst)(Merged&, const Entry&), void (*takeSecond)(Merged&, const Entry&))
{
    merged.clear();
    std::map<std::int32_t, std::size_t> firstOfDepth;
    const auto append = [&merged](const Entry& entry) -> Merged& {
        Merged& record = merged.emplace_back();
        record.Depth = entry.Depth;
        return record;
    };
    for (const Entry& entry : first) {
        firstOfDepth.try_emplace(entry.Depth.Value, merged.size());
        takeFirst(append(entry), entry);
    }
    for (const Entry& entry : second) {
        const auto [known, fresh] = firstOfDepth.try_emplace(entry.Depth.Value, merged.size());
        takeSecond(fresh ? append(entry) : merged[known->second], entry);
    }
    std::stable_sort(merged.begin(), merged.end());
}
