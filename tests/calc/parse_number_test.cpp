#include "calc/parse_number.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace rx57 {
namespace {

struct ParseCase {
    const char* name;
    std::string text;
    std::optional<double> stored;  // the value as the run stores it; nullopt: rejected
};

class ParseNumberTable : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTable, GivesTheStoredValueOrRejects)
{
    const ParseCase& c = GetParam();
    const std::optional<Extended> parsed = ParseNumber(c.text);
    ASSERT_EQ(parsed.has_value(), c.stored.has_value()) << '"' << c.text << '"';
    if (c.stored) {
        EXPECT_EQ(static_cast<double>(*parsed), *c.stored) << '"' << c.text << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, ParseNumberTable,
    testing::Values(
        ParseCase{"Plain", "4432.19", 4432.19},
        ParseCase{"BlanksAroundAreSkipped", " 4432.19 ", 4432.19},
        ParseCase{"PlusSign", "+4432.19", 4432.19},
        ParseCase{"MinusSign", "-2.5", -2.5},
        ParseCase{"ExponentForm", "4.43219e3", 4432.19},
        ParseCase{"ExponentZero", "4432.19E0", 4432.19},
        ParseCase{"ExponentWithoutDigitsIsZero", "4432.19e", 4432.19},
        ParseCase{"SignedExponentWithoutDigits", "5e+", 5.0},
        ParseCase{"TrailingZero", "4432.190", 4432.19},
        ParseCase{"SeparatorAloneIsZero", ".", 0.0},
        ParseCase{"NoFractionDigits", "5.", 5.0},
        ParseCase{"NoIntegerDigits", ".5", 0.5},
        ParseCase{"NegativeExponent", "25e-1", 2.5},
        ParseCase{"LeadingExponentZerosAreTaken", "1e0000000005", 1e5},
        ParseCase{"ZeroAtTheLargestExponent", "0e4999", 0.0},
        ParseCase{"TooSmallForADoubleIsZero", "1E-400", 0.0},
        ParseCase{"OnlyBlanks", "   ", std::nullopt},
        ParseCase{"Empty", "", std::nullopt},
        ParseCase{"DecimalComma", "4432,19", std::nullopt},
        ParseCase{"MinusAlone", "-", std::nullopt},
        ParseCase{"TwoSeparators", "1.2.3", std::nullopt},
        ParseCase{"Unit", "12 kHz", std::nullopt},
        ParseCase{"LeadingTab", "\t4432.19", std::nullopt},
        ParseCase{"TrailingTab", "4432.19\t", std::nullopt},
        ParseCase{"TwoSigns", "+-5", std::nullopt},
        ParseCase{"ExponentAlone", "e5", std::nullopt},
        ParseCase{"Infinity", "inf", std::nullopt},
        ParseCase{"NotANumber", "nan", std::nullopt},
        ParseCase{"HexNotAccepted", "0x10", std::nullopt},
        ParseCase{"ExponentDigitAfterReaching500", "1e5000", std::nullopt},
        ParseCase{"BeyondTheExtendedRange", "1e4999", std::nullopt},
        ParseCase{"BlankInsideTheNumber", "44 32", std::nullopt}),
    [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

TEST(ParseNumber, KeepsExtendedValuesBeyondTheDoubleRange)
{
    // The store, not the parse, rejects 1E400: the extended format holds it.
    const std::optional<Extended> parsed = ParseNumber("1E400");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_GT(*parsed, 1e399L);
}

TEST(ParseNumber, RoundsCorrectlyWithin19DigitsAndScale27)
{
    // An integer of at most 19 digits and one exact power of ten: a single
    // rounding, which glibc's correctly rounded strtold must match.
    for (const char* text : {"4432.19", "0.1", "1234567890123456789", "9.999999999999999999e-27",
                             "1.234567890123456789e27", "0.000000000000000000000000001",
                             "31.723403579312137", "18446744073709551.615"}) {
        const std::optional<Extended> parsed = ParseNumber(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(*parsed, std::strtold(text, nullptr)) << text;
    }
}

TEST(ParseNumber, JudgesHugeMantissasByTheirValue)
{
    const std::string nines(6000, '9');
    EXPECT_FALSE(ParseNumber(nines).has_value()) << "10^6000 is beyond the extended range";

    const std::optional<Extended> fraction = ParseNumber("0." + std::string(6000, '1'));
    ASSERT_TRUE(fraction.has_value());
    EXPECT_NEAR(static_cast<double>(*fraction), 1.0 / 9.0, 1e-15);

    const std::optional<Extended> blanks = ParseNumber(std::string(1 << 20, ' ') + "2.4");
    ASSERT_TRUE(blanks.has_value());
    EXPECT_EQ(static_cast<double>(*blanks), 2.4);
}

}  // namespace
}  // namespace rx57
