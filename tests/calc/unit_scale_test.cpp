// Farads and henries to the picofarads and microhenries people read, and
// back, through the decimal text: set out as std::to_chars sets a double
// out, and read back to the very double that was written.
#include "calc/circuit/unit_scale.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace rx57::circuit {
namespace {

std::string ToChars(double value)
{
    char digits[32];
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

TEST(UnitScale, WritesTheDecimalTextMovedAsToCharsWould)
{
    EXPECT_EQ(ShiftedShortestText(47e-12, 12), "47");
    EXPECT_EQ(ShiftedShortestText(1e-13, 12), "0.1");
    EXPECT_EQ(ShiftedShortestText(1e-11, 6), "1e-05");
    EXPECT_EQ(ShiftedShortestText(1e-8, 12), "10000");
    EXPECT_EQ(ShiftedShortestText(1e-7, 12), "1e+05");
    EXPECT_EQ(ShiftedShortestText(-3.3e-12, 12), "-3.3");
    EXPECT_EQ(ShiftedShortestText(37.73837476359183, 12), "37738374763591.83");
    EXPECT_EQ(ShiftedShortestText(37.73837476359183e10, 12), "3.773837476359183e+23");
    EXPECT_EQ(ShiftedShortestText(0.0, 12), "0");
    EXPECT_EQ(ShiftedShortestText(-0.0, 12), "-0");
    EXPECT_EQ(ShiftedShortestText(std::numeric_limits<double>::infinity(), 12), "inf");
}

// For every double that a picofarad text reads as, its farads written back
// as picofarads give that text again.
TEST(UnitScale, PicofaradsThroughFaradsKeepTheirText)
{
    for (int tenths = 1; tenths <= 100000; tenths += 7) {
        const double pf = tenths / 10.0;
        const std::string text = ToChars(pf);
        EXPECT_EQ(ShiftedShortestText(FaradsFromPf(pf), 12), text);
        EXPECT_EQ(Bits(PfFromFarads(FaradsFromPf(pf))), Bits(pf)) << text;
    }
}

TEST(UnitScale, ReadsBackTheVeryDouble)
{
    for (const double farads : {0.1 + 0.2, 1.0 / 3, 4e-12, 2.2e-12, 2.1999999999999998e-11,
                                std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::max(), -1.5e-9}) {
        const std::string text = ShiftedShortestText(farads, 12);
        const std::optional<double> back = ParseShifted(text, -12);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(Bits(*back), Bits(farads)) << text;
    }
}

TEST(UnitScale, ParsesOnlyWholeNumbers)
{
    EXPECT_EQ(ParseShifted("47", -12), 47e-12);
    EXPECT_EQ(ParseShifted("4.7e+01", -12), 47e-12);
    EXPECT_EQ(ParseShifted("4.7E1", -12), 47e-12);
    EXPECT_EQ(ParseShifted("0", -12), 0.0);
    EXPECT_FALSE(ParseShifted("", -12));
    EXPECT_FALSE(ParseShifted("47pF", -12));
    EXPECT_FALSE(ParseShifted("4,7", -12));
}

TEST(UnitScale, HenriesAndMicrohenries)
{
    EXPECT_EQ(HenriesFromUh(2.2), 2.2e-6);
    EXPECT_EQ(UhFromHenries(2.2e-6), 2.2);
    EXPECT_EQ(PfFromFarads(31.7e-12), 31.7);
}

}  // namespace
}  // namespace rx57::circuit
