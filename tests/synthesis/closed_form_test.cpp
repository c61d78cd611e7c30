// The lossless two-crystal Butterworth without holder capacitance against
// its closed form. Between equal terminations R, two series branches Z
// (crystal and trim) joined by a shunt admittance Y give
// S21 = 2R / ((R + Z)(2 + Y (R + Z))): the maximally flat response has
// |S21|² = 1 at the centre, 1/(1 + (2δ/B)^4) at δ from it to within the
// narrow-band approximation, and no dip anywhere.
#include <gtest/gtest.h>

#include <complex>
#include <numbers>

#include "calc/synthesis/synthesis.h"

namespace {

using Complex = std::complex<double>;
using rx57::circuit::ElementKind;

constexpr double kTwoPi = 2 * std::numbers::pi;

struct TwoCrystalValues {
    double r = 0, shuntF = 0, trimF = 0, fsHz = 0, lmH = 0;
};

TwoCrystalValues Read(const rx57::circuit::Circuit& circuit)
{
    TwoCrystalValues v;
    v.r = circuit.elements.front().value;
    for (const auto& e : circuit.elements) {
        if (e.kind == ElementKind::ShuntC)
            v.shuntF = e.value;
        if (e.kind == ElementKind::SeriesC)
            v.trimF = e.value;
        if (e.kind == ElementKind::Crystal) {
            v.fsHz = e.crystal.fsHz;
            v.lmH = e.crystal.lmH;
        }
    }
    return v;
}

double PowerGain(const TwoCrystalValues& v, double hz)
{
    const double w = kTwoPi * hz;
    const double cm = 1 / (std::pow(kTwoPi * v.fsHz, 2) * v.lmH);
    Complex z{0, w * v.lmH - 1 / (w * cm)};
    if (v.trimF > 0)
        z += Complex{0, -1 / (w * v.trimF)};
    const Complex y{0, w * v.shuntF};
    const Complex s21 = 2 * v.r / ((v.r + z) * (2.0 + y * (v.r + z)));
    return std::norm(s21);
}

class TwoCrystalButterworth : public testing::TestWithParam<double> {};

TEST_P(TwoCrystalButterworth, FollowsTheMaximallyFlatCurve)
{
    rx57::synthesis::SynthesisInputs inputs;
    inputs.fsHz = 4432190;
    inputs.lmH = 0.10212;
    inputs.c0Pf = 0;
    inputs.q = 1e12;
    inputs.crystals = 2;
    inputs.type = rx57::synthesis::ResponseType::Butterworth;
    inputs.bandwidthHz = GetParam();
    inputs.edgeDb = 3;
    const auto outcome = rx57::synthesis::Synthesize(inputs);
    ASSERT_TRUE(outcome.filter) << outcome.message;
    const TwoCrystalValues v = Read(outcome.filter->circuit);

    // The bandwidth is measured 3.000 dB below the peak, a hair above half
    // power: 10^-0.3 = 1/(1 + x^4) at x = 2δ/B.
    const double centre = outcome.filter->achieved.centreHz;
    const double edgeX = std::pow(std::pow(10, 0.3) - 1, 0.25);
    const double halfBand = inputs.bandwidthHz / 2 / edgeX;
    EXPECT_NEAR(PowerGain(v, centre), 1, 1e-6);
    for (double x : {-1.5, -1.0, -0.5, -0.25, 0.25, 0.5, 1.0, 1.5})
        EXPECT_NEAR(PowerGain(v, centre + x * halfBand), 1 / (1 + std::pow(x, 4)), 2e-3) << "at x = " << x;
    // No dip: falling monotonically on each side of the centre.
    for (double direction : {-1.0, 1.0}) {
        double previous = 2;
        for (int i = 0; i <= 400; ++i) {
            const double g = PowerGain(v, centre + direction * 2 * halfBand * i / 400);
            EXPECT_LE(g, previous + 1e-12);
            previous = g;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bandwidths, TwoCrystalButterworth, testing::Values(200.0, 1000.0, 2400.0, 4000.0));

}  // namespace
