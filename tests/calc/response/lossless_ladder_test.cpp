// With lossless crystals the ladder can only pass or reflect power, so
// |S11|^2 + |S21|^2 = 1 at every frequency; S11 comes from the chain matrix
// by its own formula, which checks the matrix and the S21 the circuit
// reports against each other.
#include "calc/circuit/chain.h"
#include "calc/circuit/circuit_response.h"
#include "calc/response/design_circuit.h"
#include "tests/calc/response/test_design.h"

#include <cmath>
#include <complex>
#include <gtest/gtest.h>
#include <limits>

namespace rx57::response {
namespace {

struct LosslessCase {
    const char* name;
    int crystals;
    Termination termination;
    ValueChoice values;
};

ResponseInputs Lossless(const LosslessCase& c)
{
    return {4, std::numeric_limits<double>::infinity(), c.values, c.termination};
}

class LosslessLadder : public testing::TestWithParam<LosslessCase> {};

TEST_P(LosslessLadder, ReflectsWhatItDoesNotPass)
{
    const LosslessCase& c = GetParam();
    const DesignValues design = test::DefaultDesign(c.crystals);
    const WorkingValues working = test::DefaultWorkingValues();
    const auto built = BuildTableCircuit(design, working, Lossless(c));
    ASSERT_TRUE(built);
    const double r = built->terminationOhm;
    const double fsHz = working.Fs * 1000;

    for (double offset = -7200; offset <= 7200; offset += 120) {
        const circuit::detail::Abcd m = circuit::detail::MatrixOf(built->circuit, fsHz, offset);
        const std::complex<double> denominator = m.a * r + m.b + m.c * r * r + m.d * r;
        const double s11 = std::norm((m.a * r + m.b - m.c * r * r - m.d * r) / denominator);
        const double s21 = std::norm(2 * r / denominator);
        EXPECT_NEAR(s11 + s21, 1, 1e-9) << "at " << offset << " Hz";
        // Where the transmitted power is not lost in the rounding of 1 - |S11|^2.
        if (1 - s11 > 1e-8) {
            EXPECT_NEAR(circuit::S21Db(built->circuit, fsHz, offset), 10 * std::log10(1 - s11), 1e-5)
                << "at " << offset << " Hz";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    DefaultInputs, LosslessLadder,
    testing::Values(LosslessCase{"TwoCrystalsR", 2, Termination::R, ValueChoice::Exact},
                    LosslessCase{"TwoCrystalsCG", 2, Termination::CG, ValueChoice::Exact},
                    LosslessCase{"FiveCrystalsR", 5, Termination::R, ValueChoice::Exact},
                    LosslessCase{"SevenCrystalsCGWithE12Pairs", 7, Termination::CG, ValueChoice::E12Pair},
                    LosslessCase{"TenCrystalsR", 10, Termination::R, ValueChoice::Exact},
                    LosslessCase{"TenCrystalsCGWithE24", 10, Termination::CG, ValueChoice::E24}),
    [](const testing::TestParamInfo<LosslessCase>& info) { return info.param.name; });

}  // namespace
}  // namespace rx57::response
