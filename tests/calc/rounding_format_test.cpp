/*
 * Checks how a number becomes the text a user reads: it is rounded to tenths or to a whole number,
 * or left alone, and then formatted with at most fifteen significant digits. One parameterized
 * test serves both the rounding and the formatting tables, so the rounding rows also depend on the
 * formatter. A second test covers magnitudes that rounding must refuse with an error, and a last
 * one the rule for ending a message with a full stop.
 */
#include "calc/format_number.h"
#include "calc/fp_error.h"
#include "calc/rounding.h"

#include <cmath>
#include <gtest/gtest.h>

namespace rx57 {
namespace {

// None hands the value to FormatNumber as it is, which lets the formatting table share the fixture
// with the rounding one.
enum class Op { Tenth, Whole, None };

struct PrintCase {
    const char* name;
    double value;
    Op op;
    const char* text;
};

class RoundAndPrint : public testing::TestWithParam<PrintCase> {};

// The comparison is on text, not on doubles: a rounded tenth may carry a binary tail, as
// 31.700000000000003 does, and still has to print as 31.7.
TEST_P(RoundAndPrint, GivesTheNumberText)
{
    const PrintCase& c = GetParam();
    const double rounded = c.op == Op::Tenth ? RoundTenth(c.value)
        : c.op == Op::Whole                  ? RoundWhole(c.value)
                                             : c.value;
    EXPECT_EQ(FormatNumber(rounded), c.text);
}

// Whole numbers take halves towards plus infinity, so 2.5 gives 3 but -44.5 gives -44. Among the
// tenths, 0.05 goes up although 0.25 goes down, because the double 0.05 is exactly half the double
// 0.1 and so a true tie. The last row is 2^63 - 1024, the largest double below 2^63, and must
// still round without an error.
INSTANTIATE_TEST_SUITE_P(
    Rounding, RoundAndPrint,
    testing::Values(
        // The tenth factor is the double above 0.1: decimal halves round down.
        PrintCase{"Tenth_0_25_Down", 0.25, Op::Tenth, "0.2"},
        PrintCase{"Tenth_0_35_Down", 0.35, Op::Tenth, "0.3"},
        PrintCase{"Tenth_0_45_Down", 0.45, Op::Tenth, "0.4"},
        PrintCase{"Tenth_1_25_Down", 1.25, Op::Tenth, "1.2"},
        PrintCase{"Tenth_99_95_Down", 99.95, Op::Tenth, "99.9"},
        PrintCase{"Tenth_0_05_IsHalfTheFactor", 0.05, Op::Tenth, "0.1"},
        PrintCase{"Tenth_OnATenthStays", 2.5, Op::Tenth, "2.5"},
        PrintCase{"Tenth_Negative", -1.24, Op::Tenth, "-1.2"},
        PrintCase{"Tenth_NegativeReport", -27.3124, Op::Tenth, "-27.3"},
        PrintCase{"Tenth_NegativeToZeroHasNoSign", -0.04, Op::Tenth, "0"},
        PrintCase{"Tenth_StoredDoubleAbove", 31.723403579312137, Op::Tenth, "31.7"},
        PrintCase{"Tenth_CnToTenths", 44.55534210577547, Op::Tenth, "44.6"},
        PrintCase{"Whole_HalfUp", 44.5, Op::Whole, "45"},
        PrintCase{"Whole_2_5", 2.5, Op::Whole, "3"},
        PrintCase{"Whole_NegativeHalfTowardsPlusInfinity", -44.5, Op::Whole, "-44"},
        PrintCase{"Whole_NegativeWhole", -2.0, Op::Whole, "-2"},
        PrintCase{"Whole_NegativeBeyondHalf", -44.5555, Op::Whole, "-45"},
        PrintCase{"Whole_NegativeToZeroHasNoSign", -0.3, Op::Whole, "0"},
        PrintCase{"Whole_Cn", 44.55534210577547, Op::Whole, "45"},
        PrintCase{"Whole_LargestBelowTheIntegerLimit", 9223372036854774784.0, Op::Whole,
                  "9.22337203685477E18"}),
    [](const testing::TestParamInfo<PrintCase>& info) { return info.param.name; });

// Plain notation runs from 0.0001 up to just below 1E15, and outside it the exponent has neither a
// plus sign nor leading zeros. Fifteen digits are kept: 1234567890123456 has sixteen, so its final
// 56 becomes 6 and the text is 1.23456789012346E15. Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Formatting, RoundAndPrint,
    testing::Values(
        PrintCase{"Whole45", 45, Op::None, "45"},
        PrintCase{"Hundred", 100, Op::None, "100"},
        PrintCase{"Half", 0.5, Op::None, "0.5"},
        PrintCase{"OneDecimal", 44.6, Op::None, "44.6"},
        PrintCase{"RoundedTenthDouble", 31.700000000000003, Op::None, "31.7"},
        PrintCase{"Negative", -12.3, Op::None, "-12.3"},
        PrintCase{"NegativeZero", -0.0, Op::None, "0"},
        PrintCase{"SmallestPlain", 0.0001, Op::None, "0.0001"},
        PrintCase{"SmallPlainDigits", 0.000123, Op::None, "0.000123"},
        PrintCase{"BelowPlainIsScientific", 0.00009, Op::None, "9E-5"},
        PrintCase{"ScientificOne", 0.00001, Op::None, "1E-5"},
        PrintCase{"ScientificFraction", 0.000015, Op::None, "1.5E-5"},
        PrintCase{"FifteenNines", 999999999999999, Op::None, "999999999999999"},
        PrintCase{"TenToThe15IsScientific", 1e15, Op::None, "1E15"},
        PrintCase{"SixteenthDigitRoundsUp", 123456789012345.6, Op::None, "123456789012346"},
        PrintCase{"SixteenDigits", 1234567890123456, Op::None, "1.23456789012346E15"},
        PrintCase{"Googol", 1e100, Op::None, "1E100"},
        PrintCase{"FifteenNinesCarry", 0.99999999999999995, Op::None, "1"},
        PrintCase{"UnroundedCg", 0.494 * 44.55534210577547, Op::None, "22.0103390002531"},
        PrintCase{"LargestDouble", 1.7976931348623157e308, Op::None, "1.79769313486232E308"},
        PrintCase{"SmallestDenormal", 4.9406564584124654e-324, Op::None, "4.94065645841247E-324"}),
    [](const testing::TestParamInfo<PrintCase>& info) { return info.param.name; });

struct LimitCase {
    const char* name;
    double value;
    Op op;
};

class RoundingLimit : public testing::TestWithParam<LimitCase> {};

TEST_P(RoundingLimit, IsAnInvalidOperation)
{
    const LimitCase& c = GetParam();
    try {
        // The result is dropped, since only the exception matters. FAIL on the next line is
        // reached only when nothing was thrown.
        c.op == Op::Tenth ? RoundTenth(c.value) : RoundWhole(c.value);
        FAIL() << "no error for " << c.value;
    } catch (const FpFault& fault) {
        EXPECT_EQ(fault.error(), FpError::InvalidOperation);
    }
}

// The limit is that of a signed 64-bit integer, about 9.22e18, and 2^63 is the first double past
// it. Tenths reach it ten times sooner, because 9.3e17 is already 9.3e18 tenths.
INSTANTIATE_TEST_SUITE_P(
    OutsideTheIntegerRange, RoundingLimit,
    testing::Values(LimitCase{"WholeAt9_3e18", 9.3e18, Op::Whole},
                    LimitCase{"WholeAtMinus9_3e18", -9.3e18, Op::Whole},
                    LimitCase{"WholeAt2Pow63", 0x1p63, Op::Whole},
                    LimitCase{"TenthAt9_3e17", 9.3e17, Op::Tenth},
                    LimitCase{"TenthAtMinus9_3e17", -9.3e17, Op::Tenth},
                    LimitCase{"WholeAtLargestDouble", 1.7976931348623157e308, Op::Whole}),
    [](const testing::TestParamInfo<LimitCase>& info) { return info.param.name; });

// Only the last byte decides. '!' (0x21) and ')' (0x29) come before '.' (0x2E) and the stop equals
// itself, so none of these gets another. The final byte of "č" is 0x8D, which sorts after the stop
// only if bytes are compared as unsigned.
TEST(FullStop, IsAddedOnlyAfterCharactersThatSortAfterTheStop)
{
    EXPECT_EQ(WithFullStop("Floating point overflow"), "Floating point overflow.");
    EXPECT_EQ(WithFullStop("Unable to write to RX57.INI"), "Unable to write to RX57.INI.");
    EXPECT_EQ(WithFullStop("Done."), "Done.");
    EXPECT_EQ(WithFullStop("Pozor!"), "Pozor!");
    EXPECT_EQ(WithFullStop("(a)"), "(a)") << "')' sorts before '.'";
    EXPECT_EQ(WithFullStop("Chyba č"), "Chyba č.") << "bytes of a UTF-8 letter sort after '.'";
}

}  // namespace
}  // namespace rx57
