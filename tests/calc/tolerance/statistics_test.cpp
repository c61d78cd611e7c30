// The statistics of the builds against values worked out by hand.
#include "calc/tolerance/statistics.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <vector>

namespace rx57::tolerance::detail {
namespace {

// 1..100 in any order: rank (n − 1)·p lands between two values.
TEST(Statistics, PercentilesInterpolateBetweenTheSortedValues)
{
    std::vector<double> values(100);
    std::iota(values.begin(), values.end(), 1.0);
    std::shuffle(values.begin(), values.end(), std::mt19937(5));
    const Percentiles p = PercentilesOf(values);
    EXPECT_DOUBLE_EQ(p.p5, 5.95);
    EXPECT_DOUBLE_EQ(p.p50, 50.5);
    EXPECT_DOUBLE_EQ(p.p95, 95.05);

    std::vector<double> one{7};
    EXPECT_EQ(PercentilesOf(one).p5, 7);
    std::vector<double> repeated{3, 1, 3, 3, 2};
    const Percentiles r = PercentilesOf(repeated);
    EXPECT_DOUBLE_EQ(r.p5, 1.2);
    EXPECT_EQ(r.p50, 3);
    EXPECT_EQ(r.p95, 3);
}

// A large sample of a known distribution: its percentiles converge to the
// distribution's quantiles.
TEST(Statistics, PercentilesOfAnExponentialSampleAreItsQuantiles)
{
    std::vector<double> values(200000);
    std::mt19937_64 engine(11);
    std::exponential_distribution<double> exponential(1.0);
    for (double& value : values)
        value = exponential(engine);
    const Percentiles p = PercentilesOf(values);
    EXPECT_NEAR(p.p5, -std::log(0.95), 0.003);
    EXPECT_NEAR(p.p50, std::log(2.0), 0.01);
    EXPECT_NEAR(p.p95, -std::log(0.05), 0.03);
}

TEST(Statistics, HistogramBinsEveryValueOnce)
{
    const std::vector<double> values{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const Histogram histogram = HistogramOf(values);
    EXPECT_EQ(histogram.low, 0);
    EXPECT_DOUBLE_EQ(histogram.binWidth, 0.5);
    ASSERT_EQ(histogram.counts.size(), static_cast<std::size_t>(kHistogramBins));
    EXPECT_EQ(std::accumulate(histogram.counts.begin(), histogram.counts.end(), 0), 11);
    EXPECT_EQ(histogram.counts.back(), 1);  // 9.5 .. 10: the largest value is in, not past the end

    const Histogram same = HistogramOf({4, 4, 4});
    EXPECT_EQ(same.binWidth, 0);
    EXPECT_EQ(same.counts, std::vector<int>{3});
}

// Wilson's interval at its edges has closed forms: with no good builds it
// reaches up to z²/(n + z²), with all of them down to n/(n + z²).
TEST(Statistics, YieldIntervalIsWilsons)
{
    constexpr double z2 = 1.959963984540054 * 1.959963984540054;
    struct Case {
        int good, trials;
        double low, high;
    };
    for (const Case c : {Case{0, 10, 0, z2 / (10 + z2)}, Case{10, 10, 10 / (10 + z2), 1},
                         Case{1000, 1000, 1000 / (1000 + z2), 1},
                         // p = 1/2: centred, half-width z·√(n/4 + z²/4)/(n + z²)
                         Case{50, 100, 0.5 - 1.959963984540054 * std::sqrt(25 + z2 / 4) / (100 + z2),
                              0.5 + 1.959963984540054 * std::sqrt(25 + z2 / 4) / (100 + z2)}}) {
        const Yield yield = YieldOf(c.good, c.trials);
        EXPECT_DOUBLE_EQ(yield.fraction, static_cast<double>(c.good) / c.trials);
        EXPECT_NEAR(yield.low, c.low, 1e-12) << c.good << "/" << c.trials;
        if (c.good == 0) {
            EXPECT_EQ(yield.low, 0);
        }
        if (c.good == c.trials) {
            EXPECT_EQ(yield.high, 1);
        }
        EXPECT_NEAR(yield.high, c.high, 1e-12) << c.good << "/" << c.trials;
    }
}

// An output made of two inputs with weights 3 and 1 (equal spreads): 90 %
// and 10 % of its variance; a third input it ignores gets nothing but
// sampling noise; rows not used do not count.
TEST(Statistics, SharesAreTheVarianceEachInputExplains)
{
    constexpr int kRows = 20000;
    std::mt19937_64 engine(3);
    std::uniform_real_distribution<double> draw(-1, 1);
    std::vector<double> inputs(3 * kRows), output(kRows);
    std::vector<char> use(kRows, 1);
    for (std::size_t row = 0; row < kRows; ++row) {
        for (int column = 0; column < 3; ++column)
            inputs[row * 3 + column] = draw(engine);
        output[row] = 3 * inputs[row * 3] + inputs[row * 3 + 1];
        if (row % 7 == 0) {
            output[row] = 1e9;
            use[row] = 0;
        }
    }
    const std::vector<double> shares = ExplainedShares(inputs, 3, output, use);
    EXPECT_NEAR(shares[0], 0.9, 0.01);
    EXPECT_NEAR(shares[1], 0.1, 0.01);
    EXPECT_NEAR(shares[2], 0, 0.001);
    EXPECT_EQ(ExplainedShares(inputs, 3, std::vector<double>(kRows, 2.0), use), std::vector<double>(3, 0.0));
}

}  // namespace
}  // namespace rx57::tolerance::detail
