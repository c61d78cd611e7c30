#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/curve_figures.h"

namespace rx57::test {
namespace {

struct Measured {
    const char* name;
    std::vector<CurvePoint> curve;
    double peakDb, peakHz;
    double low3Hz, high3Hz, low6Hz, high6Hz;
    double insertionLossDb, rippleDb;
};

void PrintTo(const Measured& row, std::ostream* out) { *out << row.name; }

class MeasureCurveCase : public testing::TestWithParam<Measured> {};

TEST_P(MeasureCurveCase, GivesTheFiguresWorkedOutByHand)
{
    const Measured& c = GetParam();
    const auto figures = MeasureCurve(c.curve);
    ASSERT_TRUE(figures);
    constexpr double kTolerance = 1e-12;
    EXPECT_EQ(figures->peakDb, c.peakDb);
    EXPECT_EQ(figures->peakHz, c.peakHz);
    EXPECT_NEAR(figures->minus3Db.lowHz, c.low3Hz, kTolerance);
    EXPECT_NEAR(figures->minus3Db.highHz, c.high3Hz, kTolerance);
    EXPECT_NEAR(figures->minus6Db.lowHz, c.low6Hz, kTolerance);
    EXPECT_NEAR(figures->minus6Db.highHz, c.high6Hz, kTolerance);
    EXPECT_NEAR(figures->minus6Db.WidthHz(), c.high6Hz - c.low6Hz, kTolerance);
    EXPECT_NEAR(figures->centreHz, (c.low6Hz + c.high6Hz) / 2, kTolerance);
    EXPECT_NEAR(figures->insertionLossDb, c.insertionLossDb, kTolerance);
    EXPECT_NEAR(figures->rippleDb, c.rippleDb, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(
    SpiceCurveFigures, MeasureCurveCase,
    testing::Values(
        // Slopes of 2 dB/Hz below the peak and 1 dB/Hz above it; the -6 dB
        // sample at 2 Hz is not below the level, so the edge is found between
        // it and the sample outside.
        Measured{"AsymmetricTriangle",
                 {{0, -12}, {1, -10}, {2, -8}, {3, -6}, {4, -4}, {5, -2}, {6, -3}, {7, -4}, {8, -5}, {9, -6},
                  {10, -7}, {11, -8}, {12, -9}, {13, -10}},
                 -2, 5, 3.5, 8, 2, 11, 2 + 1.5, 0},
        // Uneven spacing: the edges interpolate between neighbours, not on a grid.
        Measured{"UnevenSpacing",
                 {{100, -20}, {130, -10}, {131, -1}, {140, 0}, {150, -1}, {190, -9}, {200, -25}},
                 0, 140, 130 + 7.0 / 9, 150 + 40 * 2.0 / 8, 130 + 4.0 / 9, 150 + 40 * 5.0 / 8,
                 // centre 150.6666…, between 150 (-1) and 190 (-9)
                 1 + (((130 + 4.0 / 9) + (150 + 40 * 5.0 / 8)) / 2 - 150) * 8 / 40, 0},
        // Two dips inside the band, the deeper a flat run of two samples; a
        // deeper dip on the skirt and a shoulder on the slope do not count.
        Measured{"DipsInsideTheBandOnly",
                 {{0, -30}, {1, -40}, {2, -20}, {3, -2.5}, {4, -2.5}, {5, -0.2}, {6, -0.5}, {7, 0}, {8, -0.7},
                  {9, -0.7}, {10, -0.1}, {11, -2}, {12, -9}},
                 0, 7, 3 - 0.5 / 17.5, 11 + 1.0 / 7, 2 + 14.0 / 17.5, 11 + 4.0 / 7,
                 0.7 * ((2.8 + 11 + 4.0 / 7) / 2 - 7), 0.7}),
    [](const testing::TestParamInfo<Measured>& info) { return std::string(info.param.name); });

TEST(SpiceCurveFigures, NeedBothMinus6DbEdgesInsideTheCurve)
{
    // The curve never falls 6 dB below its peak above the peak.
    EXPECT_FALSE(MeasureCurve({{1, -10}, {2, 0}, {3, -3.5}, {4, -5.9}}));
    EXPECT_FALSE(MeasureCurve({{1, -5.9}, {2, 0}, {3, -10}}));
    EXPECT_TRUE(MeasureCurve({{1, -6.1}, {2, 0}, {3, -10}}));
}

TEST(SpiceCurveFigures, RefuseFrequenciesThatDoNotRise)
{
    EXPECT_FALSE(MeasureCurve({{1, -10}, {2, 0}, {2, -1}, {3, -10}}));
    EXPECT_FALSE(MeasureCurve({{1, -10}, {3, 0}, {2, -10}}));
    EXPECT_FALSE(MeasureCurve({{1, -10}, {2, 0}}));
}

}  // namespace
}  // namespace rx57::test
