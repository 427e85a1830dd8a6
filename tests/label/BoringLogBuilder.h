#pragma once

// Borehole logs built in memory for the tests and benchmarks of the label rows: strata, tests,
// detail records and drilling progress, in the order a loaded log holds them.

#include <QString>
#include <array>
#include <optional>

#include "base/ZelvoNumUtil.h"
#include "boring/TBoringLogData.h"

// A depth from its text in metres ("5.15"); the empty text is a depth that is not set.
inline TDepth Metres(const char* text)
{
    return TDepth(QString::fromLatin1(text));
}

inline TRockSoil Layer(const char* bottom, const QString& name)
{
    TRockSoil layer;
    layer.Depth = Metres(bottom);
    layer.Name = name;
    return layer;
}

// A test from top to bottom; NullInt leaves a count or penetration not set.
inline TSPT PenetrationTest(const char* top, const char* bottom, std::array<std::int32_t, 3> blows,
                            std::array<std::int32_t, 3> penetrations, std::int32_t totalBlows,
                            std::int32_t totalPenetration)
{
    TSPT test;
    test.TopDepth = Metres(top);
    test.Depth = Metres(bottom);
    for (std::size_t i = 0; i < 3; ++i) {
        test.BlowCounts[i] = TTaggedInt(blows[i]);
        test.Penetrations[i] = TTaggedInt(penetrations[i]);
    }
    test.TotalBlowCount = TTaggedInt(totalBlows);
    test.TotalPenetration = TTaggedInt(totalPenetration);
    return test;
}

// 10 cm intervals of the given blows and their total (not set when one of them is not).
inline TSPT PenetrationTest(const char* top, const char* bottom, std::array<std::int32_t, 3> blows)
{
    const bool allSet = !IsNotSetInt(blows[0]) && !IsNotSetInt(blows[1]) && !IsNotSetInt(blows[2]);
    return PenetrationTest(top, bottom, blows, {100, 100, 100}, allSet ? blows[0] + blows[1] + blows[2] : NullInt, 300);
}

struct DetailEntry {
    std::int32_t blowCount;
    std::int32_t cumulativePenetration;
    bool rejected = false;
};

inline TSPTDetail Detail(const char* top, std::initializer_list<DetailEntry> entries)
{
    TSPTDetail detail;
    detail.TopDepth = Metres(top);
    std::int32_t previous = 0;
    for (const DetailEntry& entry : entries) {
        TSPTDetailData data;
        data.BlowCount = entry.blowCount;
        data.CumulativePenetration = entry.cumulativePenetration;
        data.Penetration = IsNotSetInt(entry.cumulativePenetration) ? NullInt : entry.cumulativePenetration - previous;
        data.Rejected = entry.rejected;
        if (!IsNotSetInt(entry.cumulativePenetration))
            previous = entry.cumulativePenetration;
        detail.AddData(data);
    }
    return detail;
}

inline TDrillingProgress Progress(const char* date, const char* depth)
{
    TDrillingProgress progress;
    progress.MeasuringDate = QString::fromLatin1(date);
    progress.DrillingDepth = Metres(depth);
    return progress;
}

// A log with its title's survey, site and company set.
struct TitledLog {
    TitledLog()
    {
        log.Info.SurveyName = QStringLiteral("県道改良工事に伴う地質調査");
        log.Info.BoringName = QStringLiteral("B-1");
        log.Info.CompanyName = QStringLiteral("地質調査株式会社");
    }
    TBoringLogData log;
};
