// Standard capacitor values, with the expected ones worked out by hand from
// the E12/E24 tables: nearest means the smallest ratio, so the boundary
// between two neighbours is their geometric mean (8.2 | 9.055 | 10).
#include "calc/response/filter_response.h"

#include <gtest/gtest.h>

namespace rx57::response {
namespace {

enum class Series { E12, E24 };

struct NearestCase {
    const char* name;
    Series series;
    double value;
    double expected;
};

class Nearest : public testing::TestWithParam<NearestCase> {};

TEST_P(Nearest, IsTheStandardValueOfTheSmallestRatio)
{
    const NearestCase& c = GetParam();
    const double nearest = c.series == Series::E12 ? NearestE12(c.value) : NearestE24(c.value);
    EXPECT_DOUBLE_EQ(nearest, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    StandardValues, Nearest,
    testing::Values(
        NearestCase{"E12_NinePointNineGoesUpToTen", Series::E12, 9.9, 10},
        NearestCase{"E12_JustUnderOneIsOne", Series::E12, 0.99, 1.0},
        NearestCase{"E12_PointNineFiveIsOne", Series::E12, 0.95, 1.0},
        NearestCase{"E12_OnePointZeroFiveIsOne", Series::E12, 1.05, 1.0},
        NearestCase{"E12_EightPointSixIsEightPointTwo", Series::E12, 8.6, 8.2},
        NearestCase{"E12_UnderGeometricMeanOf82And10", Series::E12, 9.03, 8.2},
        NearestCase{"E12_OverGeometricMeanOf82And10", Series::E12, 9.08, 10},
        NearestCase{"E12_NinetyFiveIsHundred", Series::E12, 95, 100},
        NearestCase{"E12_NinetyNineIsHundred", Series::E12, 99, 100},
        NearestCase{"E12_ThousandStays", Series::E12, 1000, 1000},
        NearestCase{"E12_ExactValueStays", Series::E12, 3.9, 3.9},
        NearestCase{"E12_HundredsDecade", Series::E12, 204.06, 220},
        NearestCase{"E12_ZeroGivesZero", Series::E12, 0, 0},
        NearestCase{"E12_NegativeGivesZero", Series::E12, -22, 0},
        NearestCase{"E24_PointNineFiveIsPointNineOne", Series::E24, 0.95, 0.91},
        NearestCase{"E24_OnePointZeroFiveIsOnePointOne", Series::E24, 1.05, 1.1},
        NearestCase{"E24_NinePointFiveIsNinePointOne", Series::E24, 9.5, 9.1},
        NearestCase{"E24_NinePointSixIsTen", Series::E24, 9.6, 10},
        NearestCase{"E24_NinePointNineGoesUpToTen", Series::E24, 9.9, 10},
        NearestCase{"E24_NinetyNineIsHundred", Series::E24, 99, 100},
        NearestCase{"E24_ThousandStays", Series::E24, 1000, 1000},
        NearestCase{"E24_HundredsDecade", Series::E24, 204.06, 200},
        NearestCase{"E24_ValueOnlyInE24", Series::E24, 31.86, 33},
        NearestCase{"E24_ZeroGivesZero", Series::E24, 0, 0}),
    [](const testing::TestParamInfo<NearestCase>& info) { return info.param.name; });

struct PairCase {
    const char* name;
    double target;
    double first, second;
};

class Pair : public testing::TestWithParam<PairCase> {};

TEST_P(Pair, IsTheNearestSumOfE12Values)
{
    const PairCase& c = GetParam();
    const ParallelPair pair = BestE12Pair(c.target);
    EXPECT_DOUBLE_EQ(pair.first, c.first);
    EXPECT_DOUBLE_EQ(pair.second, c.second);
    if (c.target > 0) {
        EXPECT_NEAR(pair.errorPercent, (c.first + c.second - c.target) / c.target * 100, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    StandardValues, Pair,
    testing::Values(
        PairCase{"ExactE12ValueIsItselfAlone", 47, 47, 0},
        // 32 is 0.1 over; the next best, 27 + 4.7 = 31.7, is 0.2 under.
        PairCase{"ThirtyOnePointNineIs22And10", 31.9, 22, 10},
        PairCase{"SumOfTwoDecadesIsExact", 37.7, 33, 4.7},
        PairCase{"SameValueTwice", 44, 22, 22},
        // 206 is 1.5 over; 202 (180 + 22, 120 + 82) is 2.5 under.
        PairCase{"HundredsDecade", 204.5, 150, 56},
        // 1.2 alone is 0.01 over; 1.0 is 0.19 under and two parts of at
        // least 1 pF sum to 2 or more.
        PairCase{"SingleValueOverTheTargetWins", 1.19, 1.2, 0},
        // 22 alone and 12 + 10 both sum to 22: one part is enough.
        PairCase{"TieGoesToOnePart", 21.966, 22, 0},
        // 47 + 0.47 would be nearer, but nothing under 1 pF is added.
        PairCase{"NothingUnderOnePicofarad", 47.5, 39, 8.2},
        PairCase{"ZeroGivesNothing", 0, 0, 0}),
    [](const testing::TestParamInfo<PairCase>& info) { return info.param.name; });

}  // namespace
}  // namespace rx57::response
