#include "settings/ini_file.h"

#include <gtest/gtest.h>
#include <ostream>
#include <optional>
#include <string>

namespace rx57::settings {
namespace {

struct NumberRow {
    const char* name;
    std::string text;  // UTF-8
    std::optional<int> value;
};

// Failure messages name the row instead of dumping its bytes.
void PrintTo(const NumberRow& row, std::ostream* out) { *out << row.name; }

class WholeNumberTable : public testing::TestWithParam<NumberRow> {};

TEST_P(WholeNumberTable, ParsesOrRejects)
{
    const NumberRow& row = GetParam();
    EXPECT_EQ(ParseWholeNumber(QString::fromStdString(row.text)), row.value) << '"' << row.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, WholeNumberTable,
    testing::Values(NumberRow{"Four", "4", 4},
                    NumberRow{"Zero", "0", 0},
                    NumberRow{"Nine", "9", 9},
                    NumberRow{"LeadingBlanksAndPlus", "  +7", 7},
                    NumberRow{"Minus", "-2", -2},
                    NumberRow{"LeadingZeros", "007", 7},
                    NumberRow{"DollarHex", "$A", 10},
                    NumberRow{"ZeroXHex", "0x1f", 31},
                    NumberRow{"UpperZeroXHex", "0X1F", 31},
                    NumberRow{"XHex", "x10", 16},
                    NumberRow{"UpperXHex", "X10", 16},
                    NumberRow{"NegativeHex", "-$A", -10},
                    NumberRow{"Largest", "2147483647", 2147483647},
                    NumberRow{"Smallest", "-2147483648", -2147483647 - 1},
                    NumberRow{"LargestHex", "$7FFFFFFF", 2147483647},
                    NumberRow{"SmallestHex", "-0x80000000", -2147483647 - 1},
                    NumberRow{"ManyLeadingZeros", std::string(5000, '0') + "1", 1},
                    NumberRow{"Fraction", "3.0", std::nullopt},
                    NumberRow{"Letters", "abc", std::nullopt},
                    NumberRow{"TrailingBlank", "4 ", std::nullopt},
                    NumberRow{"Empty", "", std::nullopt},
                    NumberRow{"OnlyBlanks", "   ", std::nullopt},
                    NumberRow{"SignAlone", "-", std::nullopt},
                    NumberRow{"PlusAlone", "+", std::nullopt},
                    NumberRow{"PrefixAlone", "$", std::nullopt},
                    NumberRow{"ZeroXAlone", "0x", std::nullopt},
                    NumberRow{"TwoSigns", "+-4", std::nullopt},
                    NumberRow{"BlankAfterSign", "- 4", std::nullopt},
                    NumberRow{"LeadingTab", "\t4", std::nullopt},
                    NumberRow{"HexDigitInDecimal", "1f", std::nullopt},
                    NumberRow{"BadHexDigit", "0x1g", std::nullopt},
                    NumberRow{"PrefixTwice", "0x0x1", std::nullopt},
                    NumberRow{"SignAfterPrefix", "$-1", std::nullopt},
                    NumberRow{"Exponent", "1e3", std::nullopt},
                    NumberRow{"OneOverLargest", "2147483648", std::nullopt},
                    NumberRow{"OneUnderSmallest", "-2147483649", std::nullopt},
                    NumberRow{"HexOverLargest", "$80000000", std::nullopt},
                    NumberRow{"ThousandsOfDigits", std::string(5000, '9'), std::nullopt},
                    NumberRow{"ThousandsOfHexDigits", "$" + std::string(5000, 'F'), std::nullopt},
                    NumberRow{"ArabicIndicDigit", "\xD9\xA3", std::nullopt},
                    NumberRow{"FullwidthDigit", "\xEF\xBC\x94", std::nullopt}),
    [](const testing::TestParamInfo<NumberRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rx57::settings
