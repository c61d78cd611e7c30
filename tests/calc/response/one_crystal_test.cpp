// One crystal between two resistors against the textbook: its impedance is
// the motional arm R + jwL + 1/(jwCm) in parallel with C0, evaluated in
// long double so that the cancellation near resonance costs the reference
// nothing that matters, and |S21| = 2 sqrt(Rs RL) / |Rs + RL + Z|.
#include "calc/circuit/chain.h"
#include "calc/circuit/circuit_response.h"

#include <cmath>
#include <complex>
#include <gtest/gtest.h>
#include <numbers>

namespace rx57::circuit {
namespace {

using LongComplex = std::complex<long double>;

constexpr double kFsHz = 4432190;
constexpr double kLmH = 0.10212121371361625;

struct OneCrystalCase {
    const char* name;
    double offsetHz;
    double rmOhm;
    double c0F;
    double rsOhm, rlOhm;
};

LongComplex TextbookImpedance(const OneCrystalCase& c)
{
    constexpr long double kTwoPi = 2 * std::numbers::pi_v<long double>;
    const long double omegaS = kTwoPi * kFsHz;
    const long double cm = 1 / (omegaS * omegaS * kLmH);
    const long double omega = kTwoPi * (static_cast<long double>(kFsHz) + c.offsetHz);
    const LongComplex motional{c.rmOhm, omega * kLmH - 1 / (omega * cm)};
    const LongComplex holder{0, omega * c.c0F};
    return 1.0L / (1.0L / motional + holder);
}

Circuit OneCrystalCircuit(const OneCrystalCase& c)
{
    return {{{ElementKind::Termination, "R1", c.rsOhm, 0, {}},
             {ElementKind::Crystal, "X1", 0, 0, {kFsHz, kLmH, c.c0F, c.rmOhm}},
             {ElementKind::Termination, "R2", c.rlOhm, 0, {}}}};
}

class OneCrystal : public testing::TestWithParam<OneCrystalCase> {};

TEST_P(OneCrystal, ImpedanceIsTheTextbookOne)
{
    const OneCrystalCase& c = GetParam();
    const LongComplex expected = TextbookImpedance(c);
    // A lone series element: its chain matrix is [[1 Z][0 1]].
    const std::complex<double> z = detail::MatrixOf(OneCrystalCircuit(c), kFsHz, c.offsetHz).b;
    // The reference itself is good to about 2e-13 ohm at these offsets; a
    // reactance formed as wL - 1/(wCm) in double is off by 1e-10 ohm and
    // more, which the lossless rows, with no Rm to hide it, would show.
    const long double error = std::abs(LongComplex(z.real(), z.imag()) - expected);
    EXPECT_LE(error, 1e-11L * std::abs(expected) + 1e-12L) << z << " vs " << expected;
}

TEST_P(OneCrystal, TransmissionIsTheSeriesImpedanceFormula)
{
    const OneCrystalCase& c = GetParam();
    const long double terminations = static_cast<long double>(c.rsOhm) + c.rlOhm;
    const long double magnitude =
        2 * std::sqrt(static_cast<long double>(c.rsOhm) * c.rlOhm) / std::abs(terminations + TextbookImpedance(c));
    EXPECT_NEAR(S21Db(OneCrystalCircuit(c), kFsHz, c.offsetHz), 20 * std::log10(magnitude), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Circuit, OneCrystal,
    testing::Values(
        OneCrystalCase{"AtResonance", 0, 28.4, 4e-12, 950, 950},
        OneCrystalCase{"QuarterHertzAbove", 0.25, 28.4, 4e-12, 950, 950},
        OneCrystalCase{"TwoHertzAbove", 2, 28.4, 4e-12, 950, 950},
        OneCrystalCase{"ThreeHertzBelow", -3, 28.4, 4e-12, 950, 950},
        OneCrystalCase{"OneHertzAboveLossless", 1, 0, 4e-12, 950, 950},
        OneCrystalCase{"TwoHertzBelowLossless", -2, 0, 4e-12, 950, 950},
        OneCrystalCase{"FiveHundredHertzAbove", 500, 28.4, 4e-12, 950, 950},
        OneCrystalCase{"NearParallelResonance", 7000, 28.4, 4e-12, 950, 950},
        OneCrystalCase{"TenKilohertzBelow", -10000, 28.4, 4e-12, 950, 950},
        OneCrystalCase{"NoHolderCapacitance", 1200, 28.4, 0, 950, 950},
        OneCrystalCase{"UnequalTerminations", 300, 140, 6e-12, 50, 1600}),
    [](const testing::TestParamInfo<OneCrystalCase>& info) { return info.param.name; });

}  // namespace
}  // namespace rx57::circuit
