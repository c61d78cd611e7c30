// The delay read from a sweep's phases against the closed form of a series
// resonator between two terminations: S21 = 2R0 / (2R0 + R + jX), whose
// delay is X'/Rt / (1 + (X/Rt)²) with Rt = 2R0 + R, X = ωL − 1/(ωC) and
// X' = L + 1/(ω²C).
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "calc/vna/group_delay.h"

namespace rx57::vna {
namespace group_delay_test {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

struct Resonator {
    double fsHz, lH, rOhm, r0Ohm;
    double CF() const { return 1 / (std::pow(kTau * fsHz, 2) * lH); }
    double Rt() const { return 2 * r0Ohm + rOhm; }
    double X(double hz) const { return kTau * hz * lH - 1 / (kTau * hz * CF()); }
    std::complex<double> S21(double hz) const { return 2 * r0Ohm / std::complex<double>(Rt(), X(hz)); }
    double DelayS(double hz) const
    {
        const double slope = lH + 1 / (std::pow(kTau * hz, 2) * CF());
        return slope / Rt() / (1 + std::pow(X(hz) / Rt(), 2));
    }
    // Half the band where |S21| is above -3 dB of its peak.
    double HalfBandHz() const { return Rt() / (2 * kTau * lH); }
};

std::vector<SweepPoint> SweepOf(const Resonator& x, double spanHz, int count)
{
    std::vector<SweepPoint> points;
    for (int i = 0; i < count; ++i) {
        SweepPoint point;
        point.hz = x.fsHz - spanHz / 2 + spanHz * i / (count - 1);
        point.s21 = x.S21(point.hz);
        points.push_back(point);
    }
    return points;
}

struct DelayCase {
    const char* name;
    Resonator crystal;
    std::size_t halfAperture;
};

class GroupDelayOfS21Test : public testing::TestWithParam<DelayCase> {};

// Across the resonance and its skirts the delay falls by a factor of
// hundreds; the difference of phases follows it to within the curvature
// the aperture spans.
TEST_P(GroupDelayOfS21Test, followsTheClosedFormAcrossTheResonance)
{
    const DelayCase& c = GetParam();
    const double spanHz = 20 * c.crystal.HalfBandHz();
    const std::vector<SweepPoint> points = SweepOf(c.crystal, spanHz, 2001);
    const std::vector<double> delays = GroupDelayOfS21(points, c.halfAperture);
    ASSERT_EQ(delays.size(), points.size());
    for (std::size_t i = c.halfAperture; i + c.halfAperture < points.size(); ++i) {
        const double exact = c.crystal.DelayS(points[i].hz);
        EXPECT_NEAR(delays[i], exact, 2e-3 * c.crystal.DelayS(c.crystal.fsHz)) << points[i].hz;
    }
    EXPECT_NEAR(delays[1000], c.crystal.DelayS(c.crystal.fsHz), 1e-3 * c.crystal.DelayS(c.crystal.fsHz));
}

INSTANTIATE_TEST_SUITE_P(
    Resonators, GroupDelayOfS21Test,
    testing::Values(DelayCase{"crystal_9mhz_50ohm", {9e6, 0.0715, 12, 50}, 1},
                    DelayCase{"crystal_9mhz_wide_aperture", {9e6, 0.0715, 12, 50}, 3},
                    DelayCase{"crystal_4mhz_into_1k", {4.433e6, 0.08, 40, 1000}, 2},
                    DelayCase{"lc_tank_10mhz", {10e6, 10e-6, 2, 50}, 1}),
    [](const testing::TestParamInfo<DelayCase>& info) { return info.param.name; });

TEST(GroupDelayOfS21, hasNoValueWhereTheTransmissionIsZero)
{
    std::vector<SweepPoint> points(5);
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i].hz = 1e6 + 100.0 * double(i);
        points[i].s21 = std::polar(0.5, -0.01 * double(i));
    }
    points[2].s21 = 0;
    const std::vector<double> delays = GroupDelayOfS21(points, 1);
    EXPECT_TRUE(std::isnan(delays[1]));
    EXPECT_TRUE(std::isnan(delays[3]));
    // 0.01 rad per 100 Hz.
    EXPECT_NEAR(delays[0], 0.01 / (kTau * 100), 1e-12);
    EXPECT_NEAR(delays[4], 0.01 / (kTau * 100), 1e-12);
    EXPECT_TRUE(GroupDelayOfS21({}, 1).empty());
}

}  // namespace
}  // namespace group_delay_test
}  // namespace rx57::vna
