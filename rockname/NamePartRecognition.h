#pragma once

#include <QString>
#include <QStringList>

#include "boring/TValueObject.h"

class TRockClass;
class TRockFormDatas;

// One part of a stratum name to a kind (TRockFormType) and a 9-digit code, tried in this order on
// the trimmed part: a user soil form ending it, the built-in dictionary (the name's primary node,
// else its first), the user dictionary (any code), the soil name classification; then the same
// without each trailing 層; then the tails of the text from one character shorter down to two
// characters, with the built-in dictionary and the user entries outside the soil codes
// 500000000 to 539999999.
// kind and code are not reset on entry: a user soil form that ends the part writes both even when
// it is then refused, and the soil classification starts from the code it is given. On true,
// fromUser tells whether a user entry gave the answer and matchedText holds the text recognised;
// on false matchedText holds the last text tried and kind and code mean nothing.
bool RecognizeNamePart(QString part, int& kind, int& code, TRockFormDatas* dictionary, QString& matchedText,
                       bool& fromUser);

// What RecognizeNamePart gives as a code to place: the kind, and the code tagged 1 when a user
// entry gave it and 0 otherwise; kind -1 and a code not set (tag 0) when the part was not recognised.
struct RecognisedCode {
    int Kind = -1;
    TTaggedInt Code{NullInt, 0};
};

// RecognizeNamePart with its answer as a code to place.
RecognisedCode RecognizeCodeToPlace(const QString& part, int& kind, int& code, TRockFormDatas* dictionary,
                                    QString& matchedText);

// Recognises the part (starting from code 0) and puts its code into the slot of its kind, tagged 1
// when a user entry gave it and 0 otherwise, provided that slot still has tag 99 and the slot of its
// counterpart (rock and metamorphic rock, form and metamorphic form) is not set. 0 placed, 1 slot
// taken or excluded (nothing changes), -1 not recognised. matchedText as RecognizeNamePart leaves it.
int PlaceNamePart(QString part, TRockClass* rockClass, TRockFormDatas* dictionary, QString& matchedText);

// Places the parts from startIndex on into rockClass until one finds its slot taken; that part's
// index is returned, for the next rock class to start at. Unrecognised parts are passed over; the
// number of parts when the run reaches the end. matchedText is what the last examined part left.
// Called again with startIndex equal to the number of parts while matchedText holds a text shorter
// than the last part (the last part held a name in front of the one recognised at its end, as
// 砂岩泥岩), the head of the last part in front of that many characters is placed into rockClass:
// 99 when it was placed or not recognised, the number of parts when its slot was taken. Uses the
// dictionary of TRockFormDatas::GetInstance.
int FillRockClass(const QStringList& parts, int startIndex, TRockClass* rockClass, QString& matchedText);
