// The goal of the synthesis, checked by ngspice on the exported ladder: the
// bandwidth at the chosen level within 1 % of B, Chebyshev ripple within
// ±0.1 dB of the one asked, Butterworth and Bessel without a dip deeper than
// 0.05 dB, at Q = 10^6; cases across sizes, holder capacitances,
// bandwidths and crystal frequencies, clustered where designs get hard
// (many crystals, large C0, a bandwidth near the crystal's limit). A few
// Chebyshev cases at the default Q = 10^5 too, where the loss would round
// the passband unless it is designed in; the ripple goal is the same.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/circuit/ladder_csv.h"
#include "calc/synthesis/synthesis.h"
#include "tests/spice/needs_ngspice.h"
#include "tests/support/spice_figures.h"

namespace {

using rx57::synthesis::ResponseType;

struct GoalCase {
    std::string name;
    double fsMhz;
    double lmH;
    double c0Pf;
    int crystals;
    ResponseType type;
    double rippleDb;
    double bandwidthHz;
    int edgeDb;
    double q = 1e6;
};

std::ostream& operator<<(std::ostream& out, const GoalCase& c) { return out << c.name; }

// Lm of common crystals: about 0.1 H at 4.4 MHz, falling with frequency.
constexpr double kLm4M = 0.10212;
constexpr double kLm10M = 0.025;
constexpr double kLm20M = 0.012;

const GoalCase kCases[] = {
    {"Chebyshev05_N8_C4_2k4_at6_default", 4.43219, kLm4M, 4, 8, ResponseType::Chebyshev, 0.5, 2400, 6},
    {"Chebyshev05_N8_C4_2k4_at6_Q1e5", 4.43219, kLm4M, 4, 8, ResponseType::Chebyshev, 0.5, 2400, 6, 1e5},
    {"Chebyshev1_N6_C2_500_at6_Q1e5", 4.43219, kLm4M, 2, 6, ResponseType::Chebyshev, 1, 500, 6, 1e5},
    {"Chebyshev05_N16_C4_2k4_at6_Q1e5", 4.43219, kLm4M, 4, 16, ResponseType::Chebyshev, 0.5, 2400, 6, 1e5},
    {"Chebyshev01_N4_C4_2k4_at3", 4.43219, kLm4M, 4, 4, ResponseType::Chebyshev, 0.1, 2400, 3},
    {"Chebyshev1_N3_C6_1k4_at6", 4.43219, kLm4M, 6, 3, ResponseType::Chebyshev, 1, 1400, 6},
    {"Chebyshev02_N14_C6_1k2_at6", 4.43219, kLm4M, 6, 14, ResponseType::Chebyshev, 0.2, 1200, 6},
    {"Chebyshev01_N20_C4_2k4_at6", 4.43219, kLm4M, 4, 20, ResponseType::Chebyshev, 0.1, 2400, 6},
    {"Chebyshev001_N2_C0_200_at6", 3.5, 0.3, 0, 2, ResponseType::Chebyshev, 0.01, 200, 6},
    {"Chebyshev3_N5_C2_500_at6", 3.5, 0.3, 2, 5, ResponseType::Chebyshev, 3, 500, 6},
    {"Chebyshev05_N10_C6_4k_10MHz", 10, kLm10M, 6, 10, ResponseType::Chebyshev, 0.5, 4000, 6},
    {"Chebyshev001_N20_C6_3k3_20MHz_near_limit", 20, kLm20M, 6, 20, ResponseType::Chebyshev, 0.01, 3300, 6},
    {"Chebyshev02_N6_C0_2k7_20MHz_at3", 20, kLm20M, 0, 6, ResponseType::Chebyshev, 0.2, 2700, 3},
    {"Butterworth_N2_C4_2k4_at6", 4.43219, kLm4M, 4, 2, ResponseType::Butterworth, 0, 2400, 6},
    {"Butterworth_N6_C4_2k3_near_limit", 4.43219, kLm4M, 4, 6, ResponseType::Butterworth, 0, 2300, 6},
    {"Butterworth_N12_C2_1k_at3", 4.43219, kLm4M, 2, 12, ResponseType::Butterworth, 0, 1000, 3},
    {"Butterworth_N20_C6_800_20MHz", 20, kLm20M, 6, 20, ResponseType::Butterworth, 0, 800, 6},
    {"Butterworth_N3_C0_200_3M5", 3.5, 0.3, 0, 3, ResponseType::Butterworth, 0, 200, 6},
    {"Bessel_N4_C4_1k_at6", 4.43219, kLm4M, 4, 4, ResponseType::Bessel, 0, 1000, 6},
    {"Bessel_N10_C4_370_near_limit", 4.43219, kLm4M, 4, 10, ResponseType::Bessel, 0, 370, 6},
    {"Bessel_N8_C2_500_at3", 4.43219, kLm4M, 2, 8, ResponseType::Bessel, 0, 500, 3},
    {"Bessel_N20_C6_150_20MHz", 20, kLm20M, 6, 20, ResponseType::Bessel, 0, 150, 6},
    {"Bessel_N2_C0_300_3M5", 3.5, 0.3, 0, 2, ResponseType::Bessel, 0, 300, 6},
    {"Tables_N5_C4_2k4_at6", 4.43219, kLm4M, 4, 5, ResponseType::Tables, 0, 2400, 6},
    {"Tables_N10_C6_1k8_at6", 4.43219, kLm4M, 6, 10, ResponseType::Tables, 0, 1800, 6},
    {"Tables_N2_C0_2k4_at3", 4.43219, kLm4M, 0, 2, ResponseType::Tables, 0, 2400, 3},
};

class SynthesisGoal : public rx57::test::NeedsNgspice<testing::TestWithParam<GoalCase>> {};

TEST_P(SynthesisGoal, NgspiceFindsTheBandwidthAndRippleAsked)
{
    const GoalCase& c = GetParam();
    rx57::synthesis::SynthesisInputs inputs;
    inputs.fsHz = c.fsMhz * 1e6;
    inputs.lmH = c.lmH;
    inputs.c0Pf = c.c0Pf;
    inputs.q = c.q;
    inputs.crystals = c.crystals;
    inputs.type = c.type;
    inputs.rippleDb = c.rippleDb;
    inputs.bandwidthHz = c.bandwidthHz;
    inputs.edgeDb = c.edgeDb;
    const rx57::synthesis::SynthesisOutcome outcome = rx57::synthesis::Synthesize(inputs);
    ASSERT_TRUE(outcome.filter) << outcome.message;

    // The passband and both -6 dB edges, finely enough that linear
    // interpolation and the sampled valleys are exact to far below the goal.
    const double centre = outcome.filter->achieved.centreHz;
    const double half = 0.7 * outcome.filter->achieved.bandwidth6Hz;
    std::string failure;
    const auto figures = rx57::test::SpiceFigures(rx57::circuit::LadderCsv(outcome.filter->circuit), centre - half,
                                                  centre + half, 6001, &failure);
    ASSERT_TRUE(figures) << failure;

    const double bandwidth = c.edgeDb == 3 ? figures->minus3Db.WidthHz() : figures->minus6Db.WidthHz();
    EXPECT_NEAR(bandwidth / c.bandwidthHz, 1, 0.01) << "bandwidth " << bandwidth << " Hz";
    if (c.type == ResponseType::Chebyshev) {
        EXPECT_NEAR(figures->rippleDb, c.rippleDb, 0.1);
    }
    if (c.type == ResponseType::Butterworth || c.type == ResponseType::Bessel) {
        EXPECT_LE(figures->rippleDb, 0.05);
    }
    // What the design reports of itself is what the simulator measures.
    EXPECT_NEAR(outcome.filter->achieved.bandwidth6Hz, figures->minus6Db.WidthHz(), 1e-3 * c.bandwidthHz);
    EXPECT_NEAR(outcome.filter->achieved.centreHz, figures->centreHz, 1e-3 * c.bandwidthHz);
}

INSTANTIATE_TEST_SUITE_P(Cases, SynthesisGoal, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<GoalCase>& info) { return info.param.name; });

}  // namespace
