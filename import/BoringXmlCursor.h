#pragma once

#include <QString>
#include <cstdint>

#include "base/QdXmlNode.h"
#include "boring/TExponential.h"
#include "boring/TFixFloat.h"
#include "boring/TValueObject.h"

// Walks the child elements of one element of a borehole-log or index document:
// finds them by name, one at a time or as a run of like-named siblings, and reads
// the found element's text as a value. The walk position is the child iteration
// of the parent node, shared by every cursor on that node. Nothing is shown or
// thrown here; missing elements give false, unusable text a default or a value
// that is not set. Errors that the value types raise pass through the getters.
class TBoringXmlCursor {
public:
    explicit TBoringXmlCursor(TQdXmlNode* parent);
    TBoringXmlCursor(const TBoringXmlCursor&) = delete;
    TBoringXmlCursor& operator=(const TBoringXmlCursor&) = delete;

    // Checks that the cursor stands on the element of that name and that it holds
    // data; warns and gives false otherwise.
    bool CheckElement(const QString& name);
    // Children that nobody asked for are accepted: always true.
    bool CheckNoMoreElements() const;

    // The message argument is not shown: a missing element is reported only by
    // the reader, through ReportRequiredElement.
    // The first child of that name.
    bool Find(const QString& name, const QString& message = QString());
    // The children of that name one per call; the first one again after a Find,
    // after a change of name, or when Restart was set.
    bool FindNext(const QString& name, const QString& message = QString());

    QString GetText() const;
    std::int32_t GetInt(std::int32_t defaultValue) const;
    // The value as GetInt; the tag is the owner code, 99 when the value is not set.
    TTaggedInt GetTaggedInt(std::int32_t defaultValue, std::int32_t defaultOwner) const;
    TFixFloat GetFixFloat(std::uint16_t digits) const;
    TMeter GetMeter() const;
    TDepth GetDepth() const;
    TExponential GetExponential() const;

    TQdXmlNode* Parent;
    // The element the last successful Find or FindNext found; a failed search keeps it.
    TQdXmlNode* Current = nullptr;
    QString LastName;
    // Readers set it when a run of FindNext has ended.
    bool Restart = true;
    // The name most recently sought, found or not; the required-element report names it.
    QString SoughtName;

private:
    bool Settle(TQdXmlNode* found, const QString& name, bool restart);
};

// Warn that the element most recently sought through the cursor is required, or
// that the element it found last is not defined in the version being read. Both
// give false.
bool ReportRequiredElement(const TBoringXmlCursor& cursor);
bool ReportUndefinedInVersion(const TBoringXmlCursor& cursor);

// A decimal number as the fixed-point getters accept it: an integer, or two
// integers around the first point.
bool IsDecimalText(const QString& text);
// Owner code of an element: 99 without element, 1 for an OWNER attribute that is
// absent, empty or "USER", 0 for any other owner.
std::int32_t ReadOwnerAttribute(const TQdXmlNode* node);
