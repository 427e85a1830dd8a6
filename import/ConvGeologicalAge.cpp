/*
 * Converts the age codes of early borehole logs into 9-digit age codes. Era classes map through
 * two fixed constants. 5-digit codes are looked up by a linear scan of the table, where the first
 * row with the matching old code gives the result. Both functions pass a not-set value through and
 * give 0 when nothing matches.
 */
#include "import/ConvGeologicalAge.h"

#include <array>

#include "base/ZelvoNumUtil.h"

namespace {

// One age as both schemes write it; Name is kept with the row, but the conversion reads only the
// two codes.
struct GeologicalAgeRow {
    const char16_t* Name;
    std::int32_t Code;    // 9-digit code; 0 where the age has none of its own
    std::int32_t OldCode; // 5-digit code of the older scheme
};

// Only the first row of each old code decides a conversion, so the stages that
// the older scheme did not tell apart are not listed.
constexpr std::array<GeologicalAgeRow, 69> GeologicalAgeTable{{
    {u"新生代", 110000000, 10000},
    {u"第四紀", 111000000, 11000},
    {u"完新世", 111010000, 11100},
    {u"完新世後期", 111010010, 11101},
    {u"完新世中期", 111010020, 11102},
    {u"完新世前期", 111010030, 11103},
    {u"更新世", 111020000, 11200},
    {u"後期更新世", 111021000, 11210},
    {u"後期更新世後期", 111021010, 11211},
    {u"後期更新世中期", 111021020, 11212},
    {u"後期更新世前期", 111021030, 11213},
    {u"中期更新世", 111022000, 11220},
    {u"中期更新世後期", 111022010, 11221},
    {u"中期更新世前期", 111022030, 11223},
    {u"前期更新世", 111023000, 11230},
    {u"第三紀", 0, 12000},
    {u"新第三紀", 113000000, 13000},
    {u"鮮新世", 113010000, 12100},
    {u"後期鮮新世", 113011000, 12110},
    {u"前期鮮新世", 113013000, 12130},
    {u"中新世", 113020000, 12200},
    {u"後期中新世", 113021000, 12210},
    {u"中期中新世", 113022000, 12220},
    {u"前期中新世", 113023000, 12230},
    {u"古第三紀", 114000000, 14000},
    {u"漸新世", 114010000, 12300},
    {u"後期漸新世", 114011000, 12310},
    {u"前期漸新世", 114013000, 12330},
    {u"始新世", 114020000, 12400},
    {u"後期始新世", 114021000, 12410},
    {u"中期始新世", 114022000, 12420},
    {u"前期始新世", 114023000, 12430},
    {u"暁新世", 114030000, 12500},
    {u"後期暁新世", 114031000, 12510},
    {u"前期暁新世", 114033000, 12530},
    {u"中生代", 120000000, 20000},
    {u"白亜紀", 121000000, 21000},
    {u"後期白亜紀", 121100000, 21010},
    {u"前期白亜紀", 121200000, 21030},
    {u"ジュラ紀", 122000000, 22000},
    {u"後期ジュラ紀(マルム世)", 122010000, 22010},
    {u"中期ジュラ紀(ドッガー世)", 122020000, 22020},
    {u"前期ジュラ紀(リアス世)", 122030000, 22030},
    {u"三畳紀", 123000000, 23000},
    {u"後期三畳紀", 123010000, 23010},
    {u"中期三畳紀", 123020000, 23020},
    {u"前期三畳紀", 123030000, 23030},
    {u"古生代", 130000000, 30000},
    {u"ペルム紀", 131000000, 31000},
    {u"後期ペルム紀", 131010000, 31010},
    {u"中期ペルム紀", 131020000, 31020},
    {u"前期ペルム紀", 131030000, 31030},
    {u"石炭紀", 132000000, 32000},
    {u"後期石炭紀", 132110000, 32010},
    {u"中期石炭紀", 132120000, 32020},
    {u"前期石炭紀", 132230000, 32030},
    {u"デボン紀", 133000000, 33000},
    {u"後期デボン紀", 133010000, 33010},
    {u"中期デボン紀", 133020000, 33020},
    {u"前期デボン紀", 133030000, 33030},
    {u"シルル紀", 134000000, 34000},
    {u"オルドビス紀", 135000000, 35000},
    {u"後期オルドビス紀", 135010000, 35010},
    {u"中期オルドビス紀", 135020000, 35020},
    {u"前期オルドビス紀", 135030000, 35030},
    {u"カンブリア紀", 136000000, 36000},
    {u"後期カンブリア紀(フロンギアン世)", 136010000, 36010},
    {u"中期カンブリア紀", 136020000, 36020},
    {u"前期カンブリア紀", 136030000, 36030},
}};

// The class codes of version 1.10 logs, and the 9-digit codes of the Holocene and Pleistocene rows
// they map to.
constexpr std::int32_t HoloceneClass = 1;
constexpr std::int32_t PleistoceneClass = 2;
constexpr std::int32_t HoloceneCode = 111010000;
constexpr std::int32_t PleistoceneCode = 111020000;

} // namespace

std::int32_t ConvertGeologicalAgeClass(std::int32_t value, const QString& /*name*/)
{
    // Checked first so the not-set marker is passed on rather than turned into 0.
    if (value == NullInt)
        return NullInt;
    if (value == HoloceneClass)
        return HoloceneCode;
    if (value == PleistoceneClass)
        return PleistoceneCode;
    // Any class other than 1 or 2 has no equivalent.
    return 0;
}

std::int32_t ConvertGeologicalAgeCode(std::int32_t value, const QString& /*name*/)
{
    if (value == NullInt)
        return NullInt;
    // Example: 11100 stops at the 完新世 row and gives 111010000; 12000 stops at the 第三紀 row, whose
    // Code is 0.
    for (const GeologicalAgeRow& row : GeologicalAgeTable) {
        if (row.OldCode == value)
            return row.Code;
    }
    // A code found in no row also gives 0, so callers cannot tell it from a row whose age has no
    // code of its own.
    return 0;
}
