/*
 * Converts the short codes of old borehole logs into 9-digit rock codes placed in one slot of a
 * TRockClass, and converts a TRockClass back into a classification code. Each table is searched
 * front to back, and the first matching row wins. Geology codes from -99 to 99 come straight from
 * GeologyCodeTable; other geology codes are built from their hundreds through GeologyGroupTable.
 * Classification codes of up to four digits are built from their first two digits through
 * ClassificationGroupTable, and longer ones come straight from ClassificationCodeTable. The
 * reverse tries exact rows first, then group rows, then arithmetic on the rock code's digit
 * ranges, which undoes the forward build in the cases traced below.
 */
#include "boring/ClassificationCodes.h"

#include <algorithm>
#include <span>

const std::array<TRockCodeMapping, 9> GeologyGroupTable = {{
    {2, 531100000, 1}, {1, 531111000, 1}, {4, 531200000, 1},
    {3, 531211000, 1}, {6, 532100000, 1}, {5, 532110000, 1},
    {7, 532200000, 1}, {8, 532300000, 1}, {9, 533100000, 1},
}};

const std::array<TRockCodeMapping, 14> GeologyCodeTable = {{
    {2, 534110100, 1}, {1, 599200002, 2}, {0, 599200003, 2},
    {10, 540130000, 1}, {20, 540131000, 1}, {30, 540140000, 1},
    {40, 540120000, 1}, {50, 540121000, 1}, {60, 540122000, 1},
    {70, 540111000, 1}, {91, 999010002, 1}, {92, 999010003, 1},
    {93, 999010004, 1}, {94, 510000010, 1},
}};

// These keys are reached only for codes outside -9999 to 9999. Several rows hold NoRockCode, so
// those codes fail to convert. Duplicate rock codes, such as 221151000 under both 31010 and 31030,
// convert back to the earlier key.
const std::array<TRockCodeMapping, 113> ClassificationCodeTable = {{
    {1100, 531111000, 1}, {11020, 532100000, 1}, {12010, 210000000, 2},
    {12020, 221010400, 2}, {12030, 221010500, 2}, {12040, 221016500, 2},
    {13010, 599200004, 2}, {13020, 111000000, 2}, {13030, 100000400, 2},
    {13040, 126100000, 2}, {13050, 126300000, 2}, {13060, 121000000, 2},
    {13070, 128000000, 2}, {13080, 100064000, 2}, {13090, 100063000, 2},
    {14010, 222100030, 2}, {14020, 222100330, 2}, {14030, 222104030, 2},
    {14040, 222105030, 2}, {14050, 222103030, 2}, {14060, 221100010, 2},
    {14070, 221100310, 2}, {14080, 221104410, 2}, {14090, 221105410, 2},
    {20010, 111101002, 1}, {20020, 111200002, 1}, {20030, 111400002, 1},
    {20040, 111300002, 1}, {20050, 111300012, 1}, {20060, 312010000, 3},
    {20070, 111102002, 1}, {20080, 199100001, 1}, {20090, 199100002, 1},
    {20100, 114200002, 1}, {20110, 199100003, 1}, {20120, 199100004, 1},
    {20130, 121100002, 1}, {20140, 121500002, 1}, {20150, 131000002, 1},
    {20160, 172300002, 1}, {20170, 999999999, 1}, {31010, 221151000, 1},
    {31020, 221225300, 1}, {31030, 221151000, 1}, {31040, 221174000, 1},
    {31050, 221141000, 1}, {31060, 221225500, 1}, {31070, 221227101, 1},
    {31080, 221121000, 1}, {31090, 221135000, 1}, {31100, 221161000, 1},
    {31110, 221112000, 1}, {31120, 312023000, 3}, {31130, 999999999, 3},
    {32010, 219125500, 1}, {32020, 219111000, 1}, {32030, 219112000, 1},
    {32040, 219113000, 1}, {32050, 219111100, 1}, {32060, 312140000, 3},
    {32070, 219124500, 1}, {32080, 219124400, 1}, {32090, 219122600, 1},
    {32100, 219122500, 1}, {32110, 219122200, 1}, {32120, 219123500, 1},
    {33010, 219125503, 1}, {33020, 219125503, 1}, {33030, 299100008, 1},
    {33040, 299100002, 1}, {33050, 299100003, 1}, {33060, 299100004, 1},
    {33070, 299100010, 1}, {34010, 299100005, 1}, {34020, 299100009, 1},
    {41010, 240100030, 2}, {41020, 240100020, 2}, {41030, 240100010, 2},
    {41040, 240100034, 2}, {41050, 240200013, 2}, {41060, 240100003, 2},
    {41070, 240100035, 2}, {41080, 240100025, 2}, {41090, 999999999, 2},
    {41100, 999999999, 2}, {42010, 220020000, 2}, {42020, 220020000, 2},
    {42030, 221020300, 2}, {42040, 222020400, 2}, {42050, 221020400, 2},
    {42060, 222020600, 2}, {42070, 210020600, 2}, {42080, 220006000, 2},
    {42090, 220035000, 2}, {42100, 222020600, 2}, {42110, 221024300, 2},
    {42120, 221025300, 2}, {42130, 240210035, 2}, {50010, 312030000, 3},
    {50020, 312020000, 3}, {50030, 311010000, 3}, {50040, 312060000, 3},
    {50050, 311010000, 3}, {50060, 312070000, 3}, {50070, 312050000, 3},
    {50080, 311010000, 3}, {50090, 312080000, 3}, {50100, 311020000, 3},
    {50110, 312120000, 3}, {60010, 999030002, 1}, {60020, 999030005, 1},
    {60030, 999030003, 1}, {99999, 999999999, 1},
}};

// Keys are the first two digits of a four-digit classification code. Only keys 94 to 96 target
// slot 2, and no row targets 3 or 4, so the reverse group search for those slots finds nothing
// here.
const std::array<TRockCodeMapping, 39> ClassificationGroupTable = {{
    {10, 531100000, 1}, {11, 531111000, 1}, {12, 531111100, 1},
    {13, 531111200, 1}, {14, 531111300, 1}, {15, 531120000, 1},
    {20, 531200000, 1}, {21, 531211000, 1}, {22, 531211100, 1},
    {23, 531211200, 1}, {24, 531211300, 1}, {30, 532100000, 1},
    {31, 532110000, 1}, {32, 532120000, 1}, {40, 532200000, 1},
    {50, 532300000, 1}, {60, 533100000, 1}, {61, 533101000, 1},
    {62, 533102000, 1}, {71, 999010002, 1}, {72, 999010003, 1},
    {73, 999010004, 1}, {74, 510000010, 1}, {81, 540130000, 1},
    {82, 540131000, 1}, {83, 540140000, 1}, {84, 540120000, 1},
    {85, 540121000, 1}, {86, 540122000, 1}, {87, 540111000, 1},
    {91, 534110100, 1}, {92, 534120100, 1}, {93, 534110200, 1},
    {94, 599200001, 2}, {95, 599200002, 2}, {96, 599200003, 2},
    {97, 999010001, 1}, {98, 599100002, 1}, {99, 599100002, 1},
}};

namespace {

// Linear search on OldCode; callers turn a null result into NoRockCode or NoClassificationCode.
const TRockCodeMapping* FindByKey(std::span<const TRockCodeMapping> table, std::int32_t key)
{
    const auto row = std::find_if(table.begin(), table.end(),
                                  [key](const TRockCodeMapping& r) { return r.OldCode == key; });
    return row == table.end() ? nullptr : &*row;
}

// The first row of the given target whose rock code is the given one.
const TRockCodeMapping* FindByRockCode(std::span<const TRockCodeMapping> table, std::int32_t target,
                                       std::int32_t rockCode)
{
    const auto row = std::find_if(table.begin(), table.end(), [&](const TRockCodeMapping& r) {
        return r.Target == target && r.RockCode == rockCode;
    });
    return row == table.end() ? nullptr : &*row;
}

// Puts the rock code into the code of result that target names (none for a target outside
// 1 to 4); a missing rock code instead marks the source code and fails.
bool StoreRockCode(TRockClass& result, TTaggedInt& code, int target, std::int32_t rockCode)
{
    // Tables also hold NoRockCode for codes that have no conversion, so such rows fail here just
    // as missing rows do, and result is left untouched.
    if (rockCode == NoRockCode) {
        code.Tag = 1;
        return false;
    }
    // A target without a slot still returns success, even though nothing is written.
    if (TTaggedInt* slot = result.CodeInSlot(target))
        *slot = TTaggedInt(rockCode, 0);
    return true;
}

bool Between(std::int32_t value, std::int32_t low, std::int32_t high)
{
    return value >= low && value <= high;
}

// Geology codes 100 to 999: the group of the hundreds, refined by the last two digits.
std::int32_t GeologyGroupRockCode(std::int32_t code)
{
    // Integer division maps 205 to key 2. Codes of 1000 and above, or -100 and below, give keys
    // that are not in the table.
    const TRockCodeMapping* group = FindByKey(GeologyGroupTable, code / 100);
    if (!group)
        return NoRockCode;
    const std::int32_t unit = code % 10;
    const std::int32_t lastTwo = code % 100;
    const std::int32_t tens = lastTwo / 10;
    // A last digit of 1 means the group code itself, except for codes up to 199, which all give
    // one fixed code.
    if (unit == 1)
        return code <= 199 ? 521111000 : group->RockCode;
    // Tens above 1 are shifted up one step. For example, 205 gives 531100000+0+4 = 531100004, and
    // 125 gives 531111000+10*3+4 = 531111034.
    return group->RockCode + 10 * (lastTwo > 19 ? tens + 1 : tens) + unit - 1;
}

// The classification code that a rock code of 520000000 or above derives from, by the
// ranges of the rock code system.
std::int32_t ClassificationCodeFromRock(std::int32_t c1)
{
    // These are digit fields of c1, each zeroed outside its allowed range. hh is the hundreds
    // digit only up to 399, tt is the tens as a multiple of 10 only up to 69, and u2 is the unit
    // only up to 7.
    const std::int32_t r3 = c1 % 1000;
    const std::int32_t h = r3 / 100;
    const std::int32_t r2 = c1 % 100;
    const std::int32_t t = r2 - r2 % 10;
    const std::int32_t u = c1 % 10;
    const std::int32_t u2 = u <= 7 ? u : 0;
    const std::int32_t tt = r2 <= 69 ? t : 0;
    const std::int32_t hh = r3 <= 399 ? h : 0;
    // c is c1 with its last two digits dropped; the range checks below compare c, not c1.
    std::int32_t c = c1 - c1 % 100;
    std::int32_t v = 0;
    // Rock codes below 530000000 are lifted by 10000000 with v fixed at 1, which undoes the
    // forward subtraction for a last digit of 1. Otherwise v is the unit plus one, which undoes
    // the forward unit minus one.
    if (c1 <= 529999999) {
        c += 10000000;
        v = 1;
    } else {
        v = u2 > 0 ? u2 + 1 : 0;
    }
    // vx and tx drop the values 2 and 10, which the 1000s branches do not use.
    const std::int32_t vx = v == 2 ? 0 : v;
    const std::int32_t tx = tt == 10 ? 0 : tt;
    const std::int32_t hundreds = 100 * hh;
    // f builds codes in the 2100s from the hundreds. An x of zero becomes 1 for lifted codes, so
    // that their last digit stays 1.
    const auto f = [&](std::int32_t b, std::int32_t x) {
        return 2100 + hundreds + b + (x == 0 && v == 1 ? 1 : x);
    };

    if (c < 531100000)
        return NoClassificationCode;
    if (c <= 531109999)
        return 1000 + tx + vx;
    // Example 531113104: h is 1, u2 is 4 so v is 5, c is 531113100, and e is 3100. That gives
    // 1100+100+0+5 = 1205, which ClassificationCodeToRockCode turns back into 531113104.
    if (c <= 531119999) {
        const std::int32_t e = c - 531110000;
        if (e < 1000)
            return 1100 + hundreds;
        if (e <= 1999)
            return 1100 + hundreds + tx + vx;
        if (e <= 2999)
            return 1100 + hundreds + tx + (vx == 1 ? 1 : 3);
        if (e <= 4999)
            return 1100 + hundreds + tx + (vx == 1 || vx > 2 ? vx : 0);
        return 1100 + hundreds + tx + vx;
    }
    if (c <= 531129999) {
        if (Between(c - 531121000, 0, 2000))
            return 1120 + hundreds + vx;
        return 1500 + hundreds + tx + vx;
    }
    if (c <= 531139999)
        return 1100 + hundreds + (tx > 29 ? tx : 0) + (Between(c - 531132000, 0, 999) ? 3 : vx);
    if (c <= 531199999)
        return 1100 + hundreds;
    if (c <= 531209999)
        return 2000 + tt + v;
    if (c <= 531219999) {
        const std::int32_t e = c - 531210000;
        if (e < 1000)
            return f(0, 0);
        if (e <= 1999)
            return f(tt, v);
        if (e <= 2999)
            return f(tt, v == 1 ? 1 : 2);
        if (e <= 4999)
            return f(tt, v == 1 || v > 2 ? v : 0);
        return f(tt, v);
    }
    if (c <= 531229999)
        return f(10, v);
    if (c <= 531239999)
        return f(tt > 29 ? tt : 0, Between(c - 531232000, 0, 999) ? 2 : v);
    if (c <= 531299999)
        return f(0, 0);
    if (c <= 532099999)
        return NoClassificationCode;
    if (c <= 532109999)
        return 3000;
    if (c <= 532119999)
        return 3100 + tt + v;
    if (c <= 532129999)
        return 3200 + tt + v;
    if (c <= 532199999)
        return 3000;
    if (c <= 532200999)
        return 4000 + tt + v;
    if (c <= 532202999)
        return 3250 + v;
    if (c <= 532299999)
        return 4000 + tt + v;
    if (c <= 532399999)
        return 5000 + tt + v;
    if (c <= 532999999)
        return NoClassificationCode;
    if (c <= 533102999) {
        // Removing 1000 for each hundreds digit reaches the group row. For example, 533101000
        // matches key 61 and gives 6100, and 6100 converts forward to 533101000.
        const TRockCodeMapping* group = FindByRockCode(ClassificationGroupTable, 1, c - 1000 * hh);
        return group ? group->OldCode * 100 + v + tt : NoClassificationCode;
    }
    if (c <= 539999999)
        return NoClassificationCode;
    // Rock codes from 540000000 up must match a row exactly; for example, 540130000 matches key 81
    // and gives 8100.
    const TRockCodeMapping* group = FindByRockCode(ClassificationGroupTable, 1, c1);
    return group ? group->OldCode * 100 : NoClassificationCode;
}

} // namespace

bool GeologyCodeToRockClass(TRockClass& result, TTaggedInt& code, int& target)
{
    // target is set first, so a lookup that finds no row reports 1.
    target = 1;
    const std::int32_t value = code.Value;
    std::int32_t rockCode = NoRockCode;
    // Two-digit codes, including 0 and negatives, are looked up whole; all other codes go by their
    // hundreds.
    if (Between(value, -99, 99)) {
        if (const TRockCodeMapping* row = FindByKey(GeologyCodeTable, value)) {
            rockCode = row->RockCode;
            target = row->Target;
        }
    } else {
        rockCode = GeologyGroupRockCode(value);
    }
    return StoreRockCode(result, code, target, rockCode);
}

bool ClassificationCodeToRockClass(TRockClass& result, TTaggedInt& code, int& target)
{
    target = 1;
    const std::int32_t value = code.Value;
    std::int32_t rockCode = NoRockCode;
    // Codes of up to four digits are built arithmetically. Longer codes need an exact row, and a
    // missing row leaves NoRockCode.
    if (Between(value, -9999, 9999)) {
        rockCode = ClassificationCodeToRockCode(value, target);
    } else if (const TRockCodeMapping* row = FindByKey(ClassificationCodeTable, value)) {
        rockCode = row->RockCode;
        target = row->Target;
    }
    return StoreRockCode(result, code, target, rockCode);
}

std::int32_t ClassificationCodeToRockCode(std::int32_t code, int& target)
{
    target = 1;
    // high holds the first two digits and low the last two: 1205 gives high 12, low 5, tens 0 and
    // unit 5. Negative codes and codes below 1000 give a high that has no row.
    const std::int32_t high = code / 100;
    const std::int32_t low = code - 100 * high;
    const std::int32_t tens = low / 10;
    const std::int32_t unit = code % 10;
    const TRockCodeMapping* group = FindByKey(ClassificationGroupTable, high);
    if (!group)
        return NoRockCode;
    target = group->Target;
    const std::int32_t base = group->RockCode;
    // A last digit of 1 names the rock one step down the rock code system.
    const std::int32_t u2 = unit == 1 ? 0 : (unit > 0 ? unit - 1 : 0);
    const bool lowInTwenties = Between(low, 20, 29);

    std::int32_t rock = base;
    // Example 1205: base is 531111100, u2 is 4 and low is outside the twenties, so the last branch
    // gives 531111100+0+4+2000 = 531113104.
    if (Between(code, 1000, 1499)) {
        if (!Between(code, 1000, 1099) && lowInTwenties && u2 == 0)
            rock = base + 10000;
        else if (low >= 30)
            rock = base + 10 * tens + 20000 + (u2 == 2 ? 1000 : u2);
        else if (!lowInTwenties && u2 == 2)
            rock = base + 10 * tens + 1000;
        else if (u2 < 3)
            rock = base + 10 * tens + u2;
        else if (lowInTwenties)
            rock = base + u2 + 11000;
        else
            rock = base + 10 * tens + u2 + 2000;
    } else if (Between(code, 1500, 1599)) {
        if (!lowInTwenties)
            rock = base + 10 * tens + u2;
        else
            rock = base + u2 + (u2 > 2 ? 2000 : 1000);
    } else if (Between(code, 1600, 2499)) {
        if (Between(low, 10, 19))
            rock = base + u2 + (u2 > 2 ? 11000 : 10000);
        else if (low >= 30)
            rock = base + 10 * tens + 20000 + (u2 == 1 ? 1000 : u2);
        else if (u2 >= 3)
            rock = base + 10 * tens + u2 + 2000;
        else
            rock = base + 10 * tens + (u2 == 1 ? 1000 : u2);
    } else if (Between(code, 2500, 6299)) {
        // Codes from 2500 to 6299 simply add the tens and the unit. Codes from 6300 up that have a
        // row keep the base unchanged, apart from the step for a last digit of 1.
        rock = base + 10 * tens + u2;
    }
    // For 1101, the branches leave the base 531111000 unchanged, and subtracting 10000000 gives
    // 521111000, which the reverse maps straight back to 1101.
    if (unit == 1)
        rock -= 10000000;
    return rock;
}

std::int32_t RockClassToClassificationCode(const TRockClass& rockClass)
{
    // Exact rows come first, in table order, so a rock code listed under two keys gives the
    // earlier key.
    for (std::size_t i = 0; i < ClassificationCodeTable.size(); ++i) {
        const TRockCodeMapping& row = ClassificationCodeTable[i];
        const TTaggedInt* slot = rockClass.CodeInSlot(row.Target);
        if (slot && slot->Value == row.RockCode)
            return i == 1 ? 3000 : row.OldCode; // 11020 is written as its short form
    }
    const std::int32_t c1 = rockClass.Rock.Value;
    if (c1 == 521111000)
        return 1101;
    // Group rows are tried for the other slots, and only rows whose target matches the slot count.
    for (int target = 2; target <= 4; ++target) {
        const std::int32_t value = rockClass.CodeInSlot(target)->Value;
        if (const TRockCodeMapping* group = FindByRockCode(ClassificationGroupTable, target, value))
            return group->OldCode * 100;
    }
    if (c1 < 510000000)
        return NoClassificationCode;
    // Every rock code from 510000000 to 519999999 gives 7400, which is the key of group 74 times
    // 100.
    if (c1 < 520000000)
        return 7400;
    return ClassificationCodeFromRock(c1);
}
