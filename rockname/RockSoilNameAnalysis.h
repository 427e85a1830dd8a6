#pragma once

// The two analyses of a stratum's free-text rock or soil name, called by the stratum readers once
// per stratum. Both use the rock-form dictionary of the run (TRockFormDatas::GetInstance), whose
// load errors are reported there once and never reach an analysis: without a usable dictionary
// every name still gets a classification (soil names coded without it, placeholder codes for the
// rest). Neither analysis throws or shows a message of its own for any name; the one message that
// can appear is named at AnalyzeRockSoil. User-interface thread only, like the dictionary.
//
// Codes written by the analyses are TTaggedInt values in the slots of a TRockClass (rock,
// lithofacies, metamorphic rock, metamorphic lithofacies). Their tag tells where they came from:
// 0 the built-in dictionary or the soil name coding, 1 the user's rock-form entries, 99 a slot the
// analysis did not fill. The code 999999999 (tag 0) in the rock slot stands for a constituent whose
// rock the name does not identify.

#include <QString>
#include <vector>

#include "boring/TRockClass.h"
#include "rockname/UnplacedNamePart.h"

class TRockSoil;

// --- document versions 1.10 and 2.00 to 2.10 ---

// The classification of a stratum name, for a stratum whose old classification codes could not be
// converted. The readers replace the stratum's rock-class lists by out when the result is true, and
// may drop unplaced unread.
//
// False, out and unplaced untouched, only for an empty name. Otherwise out is emptied and receives
// one or two rock classes and a layer kind (1 single, 2 alternating beds 互層, 3 mixed 混在層; two
// constituents of a single-layer name make it 3):
// - the name is split at "・" after its bracket note and layer word are cut off; each part gives at
//   most one code per slot, a second constituent opens the second rock class, and a third is never
//   opened;
// - a layered name whose parts found only one constituent takes the head of its first part (砂岩 of
//   砂岩泥岩互層) as a constituent in front, or else gets the placeholder rock class before or after;
// - the note's rock names complete a constituent of form codes only, or the note fills an empty
//   slot;
// - a rock class left with no code gets the placeholder rock code.
// unplaced is emptied when every part of the name was placed; otherwise it holds one record per
// examined part (placed ones with their slot and rock-class index, the others with -1, -1).
// The caller's name is not changed.
bool AnalyzeRockSoilName(QString name, TRockClassList& out, std::vector<TUnplacedNamePart>& unplaced);

// --- document versions 3.00 and 4.00 ---

// Normalises the stratum's name and checks its stored classification against it. Nothing happens
// for an empty name.
// - Name: trimmed of blanks and control characters, with "（" "）" mapped to "(" ")" and "･" to "・".
//   The stratum's name is rewritten only when a character was mapped; when only trimming would
//   change it, it keeps its blanks (and is analysed with them).
// - Supply: when the stratum has no rock-class list, its first list has no rock class, or that rock
//   class has no code set, the stratum's lists are replaced by the one the name gives (tags as
//   above).
// - Compare: otherwise only the tags of the first list's codes change, the values stay. With the
//   same layer kind, each of the four codes of rock class 0 (and of rock class 1 when the kind is
//   not single) gets tag 0 when the name gives the same value there, not set on both sides
//   included, and 1 when not. With another layer kind every set code of rock classes 0 and 1 gets
//   tag 1.
// A stored list of kind 2 or 3 holding a single rock class, compared with a name of the same kind,
// shows the access message of TRockClassList::GetItem once; its rock class 0 is still compared.
void AnalyzeRockSoil(TRockSoil* stratum);

// Trims the text of characters up to U+0020 and maps U+FF08, U+FF09 and U+FF65 to "(", ")" and "・".
// True when a character was mapped (text holds the mapped form); false when not (text holds the
// trimmed form).
bool NormalizeRockSoilBrackets(QString& text);

// The classification the name gives, appended to out (which the caller passes empty): one rock
// class for a single-layer name, with the codes of its bracket note in its empty slots; two for
// layered names, in the order of the text. Parts are separated by any of "・･-,，、". False, out
// untouched, only for an empty name.
bool ParseRockSoilName(QString name, TRockClassList* out);
