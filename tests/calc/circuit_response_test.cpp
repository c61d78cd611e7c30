// The transmission of hand-built circuits against closed forms: units of
// each element kind, the loss of inductors, terminations in the middle, and
// crystals that each keep their own resonance.
#include "calc/circuit/circuit_response.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

#include "tests/calc/hand_built_circuit.h"

namespace rx57::circuit {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

using test::Part;
constexpr auto Crystal = test::CrystalPart;
using test::Between;

// w L - 1 / (w Cm), the textbook form, with Cm from fs and L.
double MotionalReactance(double fsHz, double lmH, double hz)
{
    const double cm = 1 / (kTwoPi * fsHz * kTwoPi * fsHz * lmH);
    return kTwoPi * hz * lmH - 1 / (kTwoPi * hz * cm);
}

// 10 µH with 100 pF resonate at 1 / (2 pi sqrt(1e-15)) Hz.
const double kLcHz = 1 / (kTwoPi * std::sqrt(10e-6 * 100e-12));

struct ClosedFormCase {
    const char* name;
    Circuit circuit;
    double hz;
    double s21Db;
};

class ClosedForm : public testing::TestWithParam<ClosedFormCase> {};

TEST_P(ClosedForm, MatchesTheHandValue)
{
    const ClosedFormCase& c = GetParam();
    EXPECT_NEAR(S21Db(c.circuit, c.hz), c.s21Db, 1e-9);
}

const std::vector<ClosedFormCase> kClosedForms{
    // A divider: 2 * 50 / (50 + 10 + 50).
    {"SeriesLcAtResonanceLeavesItsLoss",
     Between(50, {Part(ElementKind::SeriesL, 10e-6, 10), Part(ElementKind::SeriesC, 100e-12)}, 50), kLcHz,
     20 * std::log10(100.0 / 110)},
    {"ShuntLcAtResonanceIsOpen",
     Between(50, {Part(ElementKind::ShuntL, 10e-6), Part(ElementKind::ShuntC, 100e-12)}, 50), kLcHz, 0},
    // 50 || 50 = 25 loading the source: 2 * 25 / 75.
    {"MiddleTerminationLoadsThePath", Between(50, {Part(ElementKind::Termination, 50)}, 50), 1e6,
     20 * std::log10(2.0 / 3)},
    // Unequal ends matched by nothing: 2 sqrt(Rs Rl) / (Rs + Rl).
    {"UnequalTerminations", Between(50, {}, 200), 1e6, 20 * std::log10(200.0 / 250)},
    // A series capacitor of reactance 100 ohm between 50 and 50: |2 * 50 / (100 - 100j)|.
    {"SeriesCapacitorInFarads",
     Between(50, {Part(ElementKind::SeriesC, 1 / (kTwoPi * 1e6 * 100))}, 50), 1e6,
     20 * std::log10(100 / std::hypot(100.0, 100.0))},
    // Each crystal lossless and without C0: at one's fs it is a short, the
    // other shows its own motional reactance.
    {"EachCrystalItsOwnResonance",
     Between(50, {Crystal({4e6, 0.1, 0, 0}), Crystal({4.001e6, 0.05, 0, 0})}, 50), 4e6,
     20 * std::log10(100 / std::hypot(100.0, MotionalReactance(4.001e6, 0.05, 4e6)))},
    {"CrystalLossAtResonance", Between(50, {Crystal({4e6, 0.1, 0, 25})}, 50), 4e6,
     20 * std::log10(100.0 / 125)},
};

INSTANTIATE_TEST_SUITE_P(Circuits, ClosedForm, testing::ValuesIn(kClosedForms),
                         [](const testing::TestParamInfo<ClosedFormCase>& info) { return info.param.name; });

TEST(CircuitResponse, WithoutTerminationsThereIsNoResponse)
{
    Circuit bare;
    bare.elements = {Part(ElementKind::SeriesC, 10e-12), Part(ElementKind::ShuntC, 10e-12)};
    EXPECT_TRUE(std::isnan(S21Db(bare, 1e6)));
    EXPECT_TRUE(std::isnan(S21(bare, 1e6).real()));
}

TEST(CircuitResponse, PhaseOfASeriesCapacitorLeads)
{
    // 2 * 50 / (100 - 100j) = 0.5 + 0.5j.
    const Circuit circuit = Between(50, {Part(ElementKind::SeriesC, 1 / (kTwoPi * 1e6 * 100))}, 50);
    const std::complex<double> s21 = S21(circuit, 1e6);
    EXPECT_NEAR(s21.real(), 0.5, 1e-12);
    EXPECT_NEAR(s21.imag(), 0.5, 1e-12);
}

TEST(CircuitResponse, SweepSpacesOffsetsFromTheReference)
{
    const Circuit circuit = Between(50, {Crystal({4e6, 0.1, 4e-12, 10})}, 50);
    const std::vector<response::CurvePoint> curve = SweepCircuit(circuit, 4e6, -1000, 1000, 5);
    ASSERT_EQ(curve.size(), 5u);
    const double offsets[] = {-1000, -500, 0, 500, 1000};
    for (std::size_t i = 0; i < curve.size(); ++i) {
        EXPECT_EQ(curve[i].offsetHz, offsets[i]);
        EXPECT_EQ(curve[i].s21Db, S21Db(circuit, 4e6, offsets[i]));
    }
}

}  // namespace
}  // namespace rx57::circuit
