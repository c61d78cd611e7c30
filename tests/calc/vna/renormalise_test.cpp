// A sweep referred to other port resistances: each network's S-matrix at
// the analyser's reference, converted, against the same network's
// S-matrix computed here directly at the new references, by a closed form
// or by the network's own ABCD matrix.
#include "calc/vna/renormalise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace rx57::renormalise_tests {
namespace {

using Complex = std::complex<double>;
using vna::SweepPoint;

// The S-matrix at `hz` with port 1 referred to z1 and port 2 to z2.
using Network = std::function<SweepPoint(double hz, double z1, double z2)>;

// A resistor in series between the ports: independent of frequency.
Network SeriesResistor(double rs)
{
    return [rs](double hz, double z1, double z2) {
        const double sum = rs + z1 + z2;
        const double through = 2 * std::sqrt(z1 * z2) / sum;
        return SweepPoint{hz, (rs + z2 - z1) / sum, through, through, (rs + z1 - z2) / sum};
    };
}

// Shunt C, a series arm of R, L and C, shunt C: a crystal's motional arm
// between its holder's capacitances when seriesF is given, a lossy
// low-pass pi when it is zero.
Network Pi(double shunt1F, double seriesOhm, double seriesH, double seriesF, double shunt2F)
{
    return [=](double hz, double z1, double z2) {
        const double w = 2 * std::numbers::pi * hz;
        const Complex j(0, 1);
        const Complex arm = seriesOhm + j * w * seriesH + (seriesF > 0 ? 1.0 / (j * w * seriesF) : 0.0);
        const Complex y1 = j * w * shunt1F, y2 = j * w * shunt2F;
        // [1 0; y1 1] · [1 arm; 0 1] · [1 0; y2 1]
        const Complex a = 1.0 + arm * y2, b = arm;
        const Complex c = y1 + y2 + y1 * arm * y2, d = 1.0 + y1 * arm;
        const Complex sum = a * z2 + b + c * z1 * z2 + d * z1;
        const double root = std::sqrt(z1 * z2);
        return SweepPoint{hz, (a * z2 + b - c * z1 * z2 - d * z1) / sum, 2 * root / sum,
                          2 * root * (a * d - b * c) / sum, (-a * z2 + b - c * z1 * z2 + d * z1) / sum};
    };
}

constexpr double kLm = 0.0175, kFs = 9e6;
const double kCm = 1 / ((2 * std::numbers::pi * kFs) * (2 * std::numbers::pi * kFs) * kLm);

struct Case {
    std::string label;
    Network network;
    double hz;
    double fromOhm, port1Ohm, port2Ohm;
    double atAnalyserS21;  // |S21| at fromOhm, to show the case is what its name says
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.label; }

class Renormalise : public testing::TestWithParam<Case> {};

// Transmission to 1e-10 of itself even 80 dB down, where the reflections
// are within 1e-7 of 1; reflections to 1e-12.
TEST_P(Renormalise, GivesTheNetworkAsReferredToTheNewPorts)
{
    const Case& c = GetParam();
    const SweepPoint measured = c.network(c.hz, c.fromOhm, c.fromOhm);
    EXPECT_NEAR(std::abs(measured.s21), c.atAnalyserS21, 0.1 * c.atAnalyserS21);
    const SweepPoint expected = c.network(c.hz, c.port1Ohm, c.port2Ohm);
    const SweepPoint got = vna::RenormalisedPoint(measured, c.fromOhm, c.port1Ohm, c.port2Ohm);
    EXPECT_EQ(got.hz, c.hz);
    EXPECT_LT(std::abs(got.s11 - expected.s11), 1e-12) << got.s11 << " " << expected.s11;
    EXPECT_LT(std::abs(got.s22 - expected.s22), 1e-12) << got.s22 << " " << expected.s22;
    EXPECT_LT(std::abs(got.s21 - expected.s21), 1e-10 * std::abs(expected.s21)) << got.s21 << " " << expected.s21;
    EXPECT_LT(std::abs(got.s12 - expected.s12), 1e-10 * std::abs(expected.s12)) << got.s12 << " " << expected.s12;

    // The whole sweep gives each point so and port 1's reference.
    const vna::TwoPortSweep sweep{c.fromOhm, false, {measured, c.network(2 * c.hz, c.fromOhm, c.fromOhm)}};
    const vna::TwoPortSweep renormalised = vna::Renormalised(sweep, c.port1Ohm, c.port2Ohm);
    EXPECT_EQ(renormalised.referenceOhm, c.port1Ohm);
    EXPECT_FALSE(renormalised.onePort);
    ASSERT_EQ(renormalised.points.size(), 2u);
    const SweepPoint second = c.network(2 * c.hz, c.port1Ohm, c.port2Ohm);
    EXPECT_EQ(renormalised.points[0].s21, got.s21);
    EXPECT_EQ(renormalised.points[1].hz, 2 * c.hz);
    EXPECT_LT(std::abs(renormalised.points[1].s11 - second.s11), 1e-12);
    EXPECT_LT(std::abs(renormalised.points[1].s21 - second.s21), 1e-10 * std::abs(second.s21));
}

INSTANTIATE_TEST_SUITE_P(
    Vna, Renormalise,
    testing::Values(
        Case{"series_100_ohms_to_952_both", SeriesResistor(100), 1e6, 50, 952, 952, 0.5},
        Case{"series_2_kohms_to_200_and_800", SeriesResistor(2000), 1e6, 50, 200, 800, 0.048},
        Case{"series_10_ohms_from_1_kohm_down_to_12_5_and_50", SeriesResistor(10), 1e6, 1000, 12.5, 50, 0.995},
        Case{"crystal_arm_at_resonance_to_952_both", Pi(20e-12, 10, kLm, kCm, 20e-12), kFs, 50, 952, 952, 0.91},
        Case{"crystal_arm_on_its_slope_to_952_and_1237", Pi(20e-12, 10, kLm, kCm, 20e-12), kFs + 1000, 50, 952,
             1237, 0.41},
        Case{"low_pass_pi_80_dB_down_to_952_and_1237", Pi(1e-9, 0.5, 10e-6, 0, 1e-9), 50e6, 50, 952, 1237,
             1.29e-4}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.label; });

// An .s1p holds the input's reflection alone: as a one-port's, it is
// referred to port 1's resistance and its other readings stay empty.
TEST(RenormaliseOnePort, RefersTheReflectionOfItsImpedance)
{
    const Complex load(300, -700);
    const auto reflection = [load](double ohm) { return (load - ohm) / (load + ohm); };
    const vna::TwoPortSweep sweep{50, true, {{1e6, reflection(50), 0.0, 0.0, 0.0}}};
    const vna::TwoPortSweep renormalised = vna::Renormalised(sweep, 952, 1237);
    ASSERT_EQ(renormalised.points.size(), 1u);
    EXPECT_TRUE(renormalised.onePort);
    EXPECT_LT(std::abs(renormalised.points[0].s11 - reflection(952)), 1e-12);
    EXPECT_EQ(renormalised.points[0].s21, 0.0);
    EXPECT_EQ(renormalised.points[0].s12, 0.0);
    EXPECT_EQ(renormalised.points[0].s22, 0.0);
}

// A NanoVNA's .s2p has zeros for S12 and S22 at every point; one reading
// anywhere is data.
TEST(RenormaliseHoldsAllFour, OnlyWhenEveryParameterHasData)
{
    const Network network = SeriesResistor(100);
    const auto sweepWith = [&](const std::function<void(SweepPoint&, int)>& spoil, bool onePort = false) {
        vna::TwoPortSweep sweep{50, onePort, {}};
        for (int i = 0; i < 3; ++i) {
            sweep.points.push_back(network(1e6 * (i + 1), 50, 50));
            spoil(sweep.points.back(), i);
        }
        return sweep;
    };
    EXPECT_TRUE(vna::HoldsAllFour(sweepWith([](SweepPoint&, int) {})));
    EXPECT_FALSE(vna::HoldsAllFour(sweepWith([](SweepPoint& p, int) { p.s12 = p.s22 = 0; })));
    EXPECT_TRUE(vna::HoldsAllFour(sweepWith([](SweepPoint& p, int i) {
        if (i != 1)
            p.s12 = p.s22 = 0;
    })));
    EXPECT_FALSE(vna::HoldsAllFour(sweepWith([](SweepPoint& p, int) { p.s22 = 0; })));
    EXPECT_FALSE(vna::HoldsAllFour(sweepWith([](SweepPoint& p, int) { p.s11 = 0; })));
    EXPECT_FALSE(vna::HoldsAllFour(sweepWith([](SweepPoint&, int) {}, true)));
}

}  // namespace
}  // namespace rx57::renormalise_tests
