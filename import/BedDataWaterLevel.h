#pragma once

#include <QString>
#include <cstdint>

#include "boring/TWaterLevel.h"

// The keyword step of the water levels of standard 4.00 borehole logs, whose kind of water
// level is written into the remark in words rather than as a code.

// Takes the first occurrence of `keyword` out of `text`, with one ASCII comma right after it
// (no other separator); gives `code` when it took one, else 0 and the text unchanged.
std::int32_t TakeKeywordCode(QString& text, const QString& keyword, std::int32_t code);

// Sets the kind code from the remark's keywords and takes them out: the water (clear water
// before mud, one of them) plus one kind of level, the first found in a fixed list whatever
// their order in the remark. A remark left with blanks and commas only becomes empty.
void TakeWaterLevelKeywords(TWaterLevel& level);
