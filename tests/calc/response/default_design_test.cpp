// A sanity check of the whole chain on the default inputs: the simulated
// -6 dB bandwidth lies near the requested 2.4 kHz. Not closer than 25 %:
// the coefficient tables ignore the crystals' holder capacitance, and 4 pF
// of it narrows these designs to about 80 % of B (none widens them to about
// 120 %). A wrong unit or a mis-wired ladder misses by far more.
#include "calc/calculation.h"
#include "calc/captions.h"
#include "calc/circuit/circuit_response.h"
#include "calc/response/design_circuit.h"

#include <gtest/gtest.h>

namespace rx57::response {
namespace {

struct BandwidthCase {
    const char* name;
    int filterIndex;
    Termination termination;
};

class DefaultInputs : public testing::TestWithParam<BandwidthCase> {};

TEST_P(DefaultInputs, SixDecibelBandwidthIsNearTheRequestedOne)
{
    const RunInput input{"4432.19", "4433.33", "4433.00", "2.4", "10", kCaptionSeries, kCaption20p, kCaption30p};
    WorkingValues values;
    const int filterIndex = GetParam().filterIndex;
    const RunOutcome run = Calculate(input, [filterIndex] { return filterIndex; }, values);
    ASSERT_TRUE(run.design);
    ResponseInputs inputs;
    inputs.termination = GetParam().termination;
    const auto circuit = DesignCircuit(*run.design, run.values, inputs);
    ASSERT_TRUE(circuit);

    const double b = run.values.B * 1000;
    EXPECT_DOUBLE_EQ(b, 2400);
    const Figures figures = Analyse(circuit::SweepCircuit(*circuit, run.values.Fs * 1000, -3 * b, 3 * b, 1001));
    ASSERT_TRUE(figures.bandwidth6Hz);
    EXPECT_NEAR(*figures.bandwidth6Hz, b, 0.25 * b);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, DefaultInputs,
    testing::Values(BandwidthCase{"FiveCrystalsR", 4, Termination::R},
                    BandwidthCase{"FiveCrystalsCG", 4, Termination::CG},
                    BandwidthCase{"TwoCrystalsR", 1, Termination::R},
                    BandwidthCase{"TenCrystalsR", 8, Termination::R}),
    [](const testing::TestParamInfo<BandwidthCase>& info) { return info.param.name; });

}  // namespace
}  // namespace rx57::response
