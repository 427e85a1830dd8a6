/*
 * Checks the default values of the in-situ test, sampling and geological age records, and that
 * copying and assigning them keeps each field's value and decimal count. Decimal members start not
 * set with one decimal. Exponential members start with two mantissa decimals and a two-digit
 * exponent width. Codes start at -1 or NullInt.
 */
#include <gtest/gtest.h>

#include "RecordFieldChecks.h"
#include "boring/InSituTestRecords.h"

TEST(InSituTestRecords, Defaults)
{
    const TPoreLoading loading;
    const TPermeability permeability;
    const TPSWave wave;
    const TSiteTest site;
    const TSampling sampling;
    const TGeologicalAge age;
    ExpectIntFields({
        {"TPoreLoading.Depth", loading.Depth.Value, NullInt},
        {"TPoreLoading.TestMethodCode", loading.TestMethodCode.Value, NullInt},
        {"TPermeability.TopDepth", permeability.TopDepth.Value, 0},
        {"TPermeability.Depth", permeability.Depth.Value, NullInt},
        {"TPermeability.TestCode", permeability.TestCode, -1},
        {"TPSWave.Velocity", wave.Velocity, NullInt},
        {"TSiteTest.TopDepth", site.TopDepth.Value, 0},
        {"TSampling.SamplingMethodCode", sampling.SamplingMethodCode, -1},
        {"TGeologicalAge.AgeCode", age.AgeCode, NullInt},
        {"TGeologicalAge.FormationAgeUpper", age.FormationAgeUpper, NullInt},
        {"TGeologicalAge.FormationAgeLower", age.FormationAgeLower, NullInt},
        {"TGeologicalAge.MetamorphicAgeUpper", age.MetamorphicAgeUpper, NullInt},
        {"TGeologicalAge.MetamorphicAgeLower", age.MetamorphicAgeLower, NullInt},
    });
    ExpectNotSetDecimals({
        {"TPoreLoading.InitialPressure", loading.InitialPressure, 1},
        {"TPoreLoading.YieldPressure", loading.YieldPressure, 1},
    });
    ExpectNotSetExponentials({&loading.DeformationModulus, &loading.SecantModulus, &loading.TangentModulus,
        &permeability.PermeabilityCoefficient});
    EXPECT_TRUE(permeability.TestMethod.isEmpty());
    EXPECT_TRUE(sampling.TestNames.isEmpty());
    EXPECT_TRUE(age.AgeName.isEmpty());
}

TEST(InSituTestRecords, CopiesAndAssignments)
{
    TSampling source;
    source.Depth = TDepth(350000);
    source.TestNames = {QStringLiteral("含水比"), QStringLiteral("粒度"), QStringLiteral("湿潤密度")};
    TSampling copy = source;
    EXPECT_EQ(copy.TestNames, source.TestNames);
    // Removing a name from the copy must leave the source with its three names.
    copy.TestNames.removeLast();
    EXPECT_EQ(source.TestNames.size(), 3);

    TPoreLoading loading;
    // InitialPressure keeps one decimal, so 0.25 rounds up to 0.3, stored as the integer 3.
    loading.InitialPressure = QStringLiteral("0.25");
    TPoreLoading other;
    other = loading;
    EXPECT_EQ(other.InitialPressure.ToText(), "0.3");
    // Assignment must also carry the decimal count, here 1, not just the value.
    EXPECT_EQ(other.YieldPressure.Digits, 1);
    // Self-assignment through a reference must keep the stored value 3.
    TPoreLoading& alias = other;
    other = alias;
    EXPECT_EQ(other.InitialPressure.Value, 3);
}
