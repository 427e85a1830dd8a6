#pragma once

#include <QStringList>
#include <vector>

#include "rockname/UnplacedNamePart.h"

class TRockClass;
class TRockClassList;
class TTaggedInt;

// Puts a copy of code into the slot of kind (TRockFormType) when that slot is not set
// (slotTaken false); a set slot stays as it is (slotTaken true). False, nothing written, for a
// kind outside 1 to 4.
bool SetRockClassSlot(TRockClass* rockClass, int kind, const TTaggedInt& code, bool& slotTaken);

// Whether the rock class holds form codes only: neither rock code is set, a form code is.
// rockClass must not be null.
bool HasFormCodeOnly(const TRockClass* rockClass);

// Whether none of the four codes is set.
bool HasNoCodeSet(const TRockClass& rockClass);

// For a layer whose only rock class holds form codes only: the parts from startIndex on (the
// bracket note) supply its rock codes. A rock or metamorphic rock fills the empty slot of the
// current rock class; when that slot is taken, a second rock class with the first one's form codes
// is opened for it, and from a second taken slot on every part is recorded in unplaced with its own
// text as matched text. Parts that are no rock or not recognised are recorded with the text the
// recognition left. False, nothing changed, when the list does not hold exactly one rock class or
// that one holds more than form codes.
bool CompleteFormOnlyLayer(TRockClassList* list, const QStringList& parts, int startIndex,
                           std::vector<TUnplacedNamePart>& unplaced);
