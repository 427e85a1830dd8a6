/*
 * Turns each penetration test of a borehole log into sample-bottle rows. Two forward-only cursors
 * walk the strata and the drilling-progress records alongside the tests, so each test sees the
 * stratum and the date reached by its sampling start. MakeCumulativeBlows builds a table of
 * running blows against cumulative millimetres. FillLabelPart interpolates on that table the blows
 * of each part of the sampling range that lies in another stratum, and BuildBottleLabels adds a
 * whole-test row after the parts. The cursors never move back, so a test lying above an earlier
 * one still sees the later stratum and date.
 */
#include "label/BottleLabelBuilder.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/Zelvodatacheck.h"

namespace {

// The last stratum and the last progress record reach this deep (10000 m), so that every test
// finds both.
const TDepth BottomOfLog(1'000'000'000);
// A progress record dates the tests whose sampling starts 15 cm or more below its depth.
constexpr std::int64_t DateMarginMillimetres = 150;
// Depth units per millimetre.
constexpr std::int64_t Millimetre = 100;

const QString SoilNameSeparator = QStringLiteral("/");

// The strata from the top, forward only. A log without strata is one unnamed stratum.
class LayerCursor {
public:
    explicit LayerCursor(const std::vector<TRockSoil>& layers) : layers(layers) {}

    // Also true for an empty list, so Bottom, Name and Next never index an empty vector.
    bool OnLast() const { return index + 1 >= layers.size(); }
    TDepth Bottom() const { return OnLast() ? BottomOfLog : layers[index].Depth; }
    QString Name() const { return layers.empty() ? QString() : layers[index].Name; }
    void Next()
    {
        if (!OnLast())
            ++index;
    }
    // Leaves the strata that end at or above the depth.
    void PassAtOrAbove(const TDepth& depth)
    {
        // A stratum ending exactly at the depth is passed, so a test starting on a boundary
        // belongs to the stratum below it.
        while (!OnLast() && Bottom() <= depth)
            Next();
    }

private:
    const std::vector<TRockSoil>& layers;
    std::size_t index = 0;
};

// The drilling progress in date order, forward only. A log without progress is one undated
// record.
class ProgressCursor {
public:
    explicit ProgressCursor(const std::vector<TDrillingProgress>& records) : records(records) {}

    QString Date() const { return records.empty() ? QString() : records[index].MeasuringDate; }
    // Passes the records whose depth plus the margin lies at or above the depth. A record
    // without a depth has no limit, which counts as above every depth.
    void PassAtOrAbove(const TDepth& depth)
    {
        // Stops on the last record, so any deeper start gets the last record's date.
        while (!OnLast() && Limit() <= depth)
            ++index;
    }

private:
    bool OnLast() const { return index + 1 >= records.size(); }
    TDepth Limit() const
    {
        return DepthBelow(OnLast() ? BottomOfLog : records[index].DrillingDepth, DateMarginMillimetres);
    }

    const std::vector<TDrillingProgress>& records;
    std::size_t index = 0;
};

TSPTDetailData TablePoint(std::int32_t blows, std::int32_t penetration, std::int32_t cumulative)
{
    TSPTDetailData point;
    point.BlowCount = blows;
    point.Penetration = penetration;
    point.CumulativePenetration = cumulative;
    return point;
}

bool FitsInt32(std::int64_t value)
{
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

void AppendDetailEntries(const TSPTDetail& detail, TSPTDetail& table)
{
    for (const TSPTDetailData& entry : detail.Data) {
        // An entry without a cumulative penetration has no place on the table.
        if (entry.BlowCount.IsNull() || entry.CumulativePenetration.IsNull())
            continue;
        // Needs at least one point in the table, which MakeCumulativeBlows's point 0 provides; an
        // entry repeating the last point's cumulative penetration would make a zero-length
        // segment, on which BlowTable::At gives NullDouble.
        if (entry.CumulativePenetration.Value == table.Data.back().CumulativePenetration.Value)
            continue;
        table.AddData(entry);
    }
}

void AppendIntervals(const TSPT& test, TSPTDetail& table)
{
    std::int64_t blows = 0;
    std::int64_t penetration = 0;
    for (std::size_t i = 0; i < test.BlowCounts.size(); ++i) {
        if (test.BlowCounts[i].IsNull())
            continue;
        // Blows of an interval without penetration stay in the sum and go to the next point: blows
        // 3, 4, 5 over 100, 0, 100 mm give points (3, 100) and (12, 200), each point's Penetration
        // being its own step.
        blows += test.BlowCounts[i].Value;
        const TTaggedInt& step = test.Penetrations[i];
        if (step.IsNull() || step.Value == 0)
            continue;
        penetration += step.Value;
        // A point whose running sums leave the int32 range is left out.
        if (FitsInt32(blows) && FitsInt32(penetration))
            table.AddData(TablePoint(static_cast<std::int32_t>(blows), step.Value,
                                     static_cast<std::int32_t>(penetration)));
    }
}

// The blow table's points as plain numbers.
class BlowTable {
public:
    explicit BlowTable(const TSPTDetail& table) : points(table.Data) {}

    std::size_t Count() const { return points.size(); }
    std::int64_t B(std::size_t k) const { return points[k].BlowCount.Value; }
    std::int64_t P(std::size_t k) const { return points[k].CumulativePenetration.Value; }

    // The blows at x mm on the segment from point k-1 to point k; NullDouble on a segment
    // without length.
    long double At(std::int64_t x, std::size_t k) const
    {
        // Linear interpolation between points k-1 and k, so k must be at least 1: points (0, 0 mm)
        // and (10, 100 mm) with x = 30 give 0 + 30 * 10 / 100 = 3. long double keeps the product
        // of two 64-bit differences from overflowing.
        const std::int64_t length = P(k) - P(k - 1);
        if (length == 0)
            return NullDouble;
        const long double product = static_cast<long double>(x - P(k - 1)) * static_cast<long double>(B(k) - B(k - 1));
        return product / static_cast<long double>(length) + static_cast<long double>(B(k - 1));
    }

    // The first point from `from` on whose cumulative penetration reaches x; Count() for none.
    std::size_t FirstReaching(std::int64_t x, std::size_t from) const
    {
        for (std::size_t k = from; k < points.size(); ++k)
            if (P(k) >= x)
                return k;
        return points.size();
    }

private:
    const std::vector<TSPTDetailData>& points;
};

// Written as a return expression: sets the no-blows values and yields FillLabelPart's false.
bool NoBlows(TLabelData& row)
{
    row.count1 = NullDouble;
    row.count2 = NullInt;
    row.length1 = 0;
    row.length2 = 0;
    return false;
}

std::int32_t PositiveOrNull(std::int64_t value)
{
    return value > 0 ? static_cast<std::int32_t>(value) : NullInt;
}

std::int32_t NotNegativeOrNull(std::int64_t value)
{
    return value >= 0 ? static_cast<std::int32_t>(value) : NullInt;
}

} // namespace

void MakeCumulativeBlows(const TSPT& test, const std::vector<TSPTDetail>& details, TSPTDetail& table)
{
    table.ClearData();
    table.TopDepth = test.TopDepth;
    table.Depth = test.Depth;
    table.AddData(TablePoint(0, 0, 0));
    const auto detail = std::find_if(details.begin(), details.end(),
                                     [&](const TSPTDetail& d) { return d.TopDepth == test.TopDepth; });
    if (detail != details.end())
        AppendDetailEntries(*detail, table);
    else
        AppendIntervals(test, table);
}

bool FillLabelPart(TLabelData& row, const TDepth& partStart, const TDepth& partEnd, int& counter,
                   const QString& soilName, const TSPTDetail& table)
{
    row.st_depth = partStart;
    row.ed_depth = partEnd;
    row.layer = soilName;
    row.sub_num = counter;

    const TDepth& top = table.TopDepth;
    if (table.Data.size() <= 1 || partStart.IsNull() || partEnd.IsNull() || top.IsNull())
        return NoBlows(row);
    // Depth units are hundredths of a millimetre; the value is widened to 64 bits before
    // subtracting.
    const std::int64_t endBelowTop = std::int64_t{partEnd.Value} - top.Value;
    if (endBelowTop < Millimetre)
        return NoBlows(row);
    const std::int64_t startBelowTop = std::int64_t{partStart.Value} - top.Value;
    const std::int64_t e = endBelowTop / Millimetre;
    // Any start above the table's top, even by less than a millimetre, becomes 0; otherwise
    // division truncates to whole millimetres. Top 1,000,000, start 1,005,000 and end 1,020,000
    // give s = 50 and e = 200.
    const std::int64_t s = startBelowTop < -(Millimetre - 1) ? 0 : startBelowTop / Millimetre;

    const BlowTable points(table);
    // Point 0 lies at 0 mm, so a is at least 1 when s > 0; when s = 0, a = 0 but P(0) = 0 cannot
    // exceed e, which is at least 1, so At never gets k = 0 below.
    const std::size_t a = points.FirstReaching(s, 0);
    if (a == points.Count())
        return NoBlows(row);

    if (points.P(a) > e) {
        // No point inside the part: both ends on one segment.
        row.count1 = static_cast<double>(points.At(e, a) - points.At(s, a));
        row.length1 = static_cast<std::int32_t>(e - s);
        row.count2 = NullInt;
        row.length2 = 0;
        return true;
    }

    // With the table (0,0), (3,100), (12,200), (20,300) and s = 50, a = 1 and the start lies at 0
    // + 50 * 3 / 100 = 1.5 blows.
    const long double blowsAtStart = points.P(a) == s ? static_cast<long double>(points.B(a)) : points.At(s, a);
    std::size_t b = points.FirstReaching(e, a + 1);
    // True when the end falls strictly inside the segment ending at b: e = 150 gives b = 2 and
    // count1 = 7.5 - 1.5 = 6 over 100 mm.
    const bool endsBeforePoint = b < points.Count() && points.P(b) > e;
    // An end past every point takes the last one: e = 400 gives b = 3, count1 = 20 - 1.5 = 18.5,
    // count2 = 20 - 3 = 17 and lengths of 250 mm.
    if (b == points.Count())
        b = points.Count() - 1;
    if (endsBeforePoint) {
        row.count1 = static_cast<double>(points.At(e, b) - blowsAtStart);
        row.length1 = static_cast<std::int32_t>(e - s);
        row.count2 = NullInt;
        row.length2 = NullInt;
    } else if (points.B(b) <= points.B(a) && points.P(b) <= s) {
        row.count1 = NullDouble;
        row.count2 = NullInt;
        row.length1 = NullInt;
        row.length2 = NullInt;
    } else {
        // e = 200 lands on point 2: count1 = 12 - 1.5 = 10.5, count2 = 12 - 3 = 9, both lengths
        // 150 mm.
        row.count1 = static_cast<double>(static_cast<long double>(points.B(b)) - blowsAtStart);
        row.count2 = PositiveOrNull(points.B(b) - points.B(a));
        row.length1 = static_cast<std::int32_t>(points.P(b) - s);
        row.length2 = NotNegativeOrNull(points.P(b) - s);
    }
    ++counter;
    return true;
}

void BuildBottleLabels(const TBoringLogData& log, TVeltropData& document)
{
    // A single-layer document prints only the whole-test rows; a multi-layer one prints the part
    // rows, and the whole row only for a test whose counter was never advanced.
    const bool single = document.proc_m_layer == TProcMultiLayer::Single;
    const bool partPrint = !single;
    const bool wholePrint = single;
    LayerCursor layers(log.Records.RockSoils);
    ProgressCursor progress(log.Records.DrillingProgresses);

    for (const TSPT& test : log.Records.SPTs) {
        TDepth start = test.TopDepth;
        TDepth end = test.Depth;
        document.CalcSamplingRange(start, end, test.TotalBlowCount.Value, true);
        // The cursors move by the sampling start as CalcSamplingRange left it, not by the test's
        // top depth.
        layers.PassAtOrAbove(start);
        progress.PassAtOrAbove(start);

        TSPTDetail table;
        MakeCumulativeBlows(test, log.Records.SPTDetails, table);

        // One row carries the title fields into every part and then becomes the whole-test row;
        // each part overwrites its depths, layer, sub_num and counts.
        TLabelData row;
        row.survey = log.Info.SurveyName;
        row.site = log.Info.BoringName;
        row.company = log.Info.CompanyName;
        row.test_st_depth = test.TopDepth;
        row.test_ed_depth = test.Depth;
        row.total_count = test.TotalBlowCount.Value;
        row.total_length = test.TotalPenetration.Value;
        row.date = TextToDate(progress.Date());

        const QString firstSoil = layers.Name();
        TDepth partStart = start;
        int counter = 1;
        // Each stratum other than the last that ends strictly above the sampling end closes a part
        // at its bottom; the cursor is left on the stratum holding the end, where the next test
        // starts looking.
        while (!layers.OnLast() && layers.Bottom() < end) {
            FillLabelPart(row, partStart, layers.Bottom(), counter, layers.Name(), table);
            row.print = partPrint;
            document.AddLabel(row);
            partStart = layers.Bottom();
            layers.Next();
        }

        QString layerText = firstSoil;
        if (partStart != start) {
            // The last part keeps the print flag the previous part was left with.
            FillLabelPart(row, partStart, end, counter, layers.Name(), table);
            document.AddLabel(row);
            // Only the first and last stratum names are joined; strata between them do not appear
            // in the whole-test layer.
            layerText = document.merge_soil_names ? firstSoil + SoilNameSeparator + layers.Name() : layers.Name();
        }

        row.st_depth = start;
        row.ed_depth = end;
        row.layer = layerText;
        row.count1 = IsNotSetInt(row.total_count) ? NullDouble : static_cast<double>(row.total_count);
        row.count2 = row.total_count;
        row.length1 = row.total_length;
        row.length2 = row.total_length;
        // counter is still 1 when no FillLabelPart call advanced it, which gives sub_num 0 and a
        // printed whole row.
        row.sub_num = counter == 1 ? 0 : -1;
        row.print = counter == 1 || wholePrint;
        document.AddLabel(row);
    }
}
