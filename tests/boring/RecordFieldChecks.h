#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "boring/TExponential.h"
#include "boring/TFixFloat.h"

// Rows of expected defaults, so that one table shows which fields start at NullInt and which at -1.
struct IntField {
    const char* name;
    std::int64_t actual;
    std::int64_t expected;
};

inline void ExpectIntFields(std::initializer_list<IntField> fields)
{
    for (const IntField& field : fields)
        EXPECT_EQ(field.actual, field.expected) << field.name;
}

// A fixed-point member of a record: its count of decimals and whether it is set.
struct DecimalField {
    const char* name;
    const TFixFloat& value;
    int digits;
};

// Record members are built with the plain decimal kind and start not set.
inline void ExpectNotSetDecimals(std::initializer_list<DecimalField> fields)
{
    for (const DecimalField& field : fields) {
        EXPECT_TRUE(field.value.IsNull()) << field.name;
        EXPECT_EQ(field.value.Digits, field.digits) << field.name;
        EXPECT_EQ(field.value.Kind, KindFixFloat) << field.name;
        EXPECT_EQ(field.value.ToText(), QString()) << field.name;
    }
}

// Exponential members: two mantissa decimals, an exponent of at least two digits, not set.
inline void ExpectNotSetExponentials(std::initializer_list<const TExponential*> values)
{
    for (const TExponential* value : values) {
        EXPECT_TRUE(value->IsNull());
        EXPECT_EQ(value->Digits, 2);
        EXPECT_EQ(value->ExponentWidth, 2);
        EXPECT_EQ(value->Exponent, 0);
        EXPECT_EQ(value->ToText(), QString());
    }
}
