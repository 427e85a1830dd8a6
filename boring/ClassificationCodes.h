#pragma once

#include <array>
#include <cstdint>

#include "boring/TRockClass.h"

// Conversions between the short numeric codes of the oldest log versions (geology codes of
// 1.10, classification codes of 2.00 to 2.10) and the 9-digit codes of a TRockClass.

// One row of a code table. Target selects the code of a TRockClass that receives RockCode:
// 1 Rock, 2 Lithofacies, 3 MetamorphicRock, 4 MetamorphicLithofacies.
struct TRockCodeMapping {
    std::int32_t OldCode;
    std::int32_t RockCode;
    std::int32_t Target;
};

// An old code that has no rock code.
inline constexpr std::int32_t NoRockCode = 999999999;
// The reverse conversion's answer when no classification code fits.
inline constexpr std::int32_t NoClassificationCode = 99999;

// Rows in table order; lookups take the first row that matches.
extern const std::array<TRockCodeMapping, 9> GeologyGroupTable;         // key: geology code / 100
extern const std::array<TRockCodeMapping, 14> GeologyCodeTable;         // key: geology code -99..99
extern const std::array<TRockCodeMapping, 113> ClassificationCodeTable; // key: whole code
extern const std::array<TRockCodeMapping, 39> ClassificationGroupTable; // key: code / 100

// On success the code of result selected by target becomes the rock code with tag 0. On
// failure result is unchanged and code gets tag 1. target is 1 unless a table row set it.
bool GeologyCodeToRockClass(TRockClass& result, TTaggedInt& code, int& target);
bool ClassificationCodeToRockClass(TRockClass& result, TTaggedInt& code, int& target);

// Rock code of a classification code of up to four digits; NoRockCode when there is none.
std::int32_t ClassificationCodeToRockCode(std::int32_t code, int& target);

// The classification code that converts to the class's codes; NoClassificationCode when none.
std::int32_t RockClassToClassificationCode(const TRockClass& rockClass);
