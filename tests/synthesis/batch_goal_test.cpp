// Spread batches built as designed: the ladder of the chosen crystals, each
// in its place with its own couplings, terminations and trim, against the
// same design built of identical crystals (their average). Both read back
// from their ladder CSV and swept by the tests' own ABCD product.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "calc/batch/batch_design.h"
#include "calc/circuit/ladder_csv.h"
#include "tests/calc/batch/mesh_loops.h"
#include "tests/synthesis/ladder_sweep.h"

namespace rx57::batch_goal_test {
namespace {

struct SpreadCase {
    int crystals;
    double fsSpreadHz;  // each fs within ± this of 9 MHz
    double lmSpread;    // each Lm within ± this share of 39 mH
    synthesis::ResponseType type;
};

// A batch spread evenly over its ranges, in an order that mixes them: the
// i-th crystal's fs, Lm and C0 follow three different fractions of a turn.
batch::BatchRequest SpreadBatch(const SpreadCase& c)
{
    batch::BatchRequest request;
    for (int i = 0; i < c.crystals; ++i) {
        const auto wave = [&](double turns) { return std::sin(2 * 3.141592653589793 * turns * (i + 0.5) / c.crystals); };
        batch::MeasuredCrystal crystal;
        crystal.id = "K" + std::to_string(i + 1);
        crystal.fsKhz = 9000 + c.fsSpreadHz / 1000 * wave(1);
        crystal.lmH = 0.039 * (1 + c.lmSpread * wave(2.3));
        crystal.c0Pf = 4 + wave(3.7);  // 3 to 5 pF
        crystal.q = 100000;
        request.batch.push_back(crystal);
    }
    synthesis::SynthesisInputs inputs;
    inputs.crystals = c.crystals;
    inputs.type = c.type;
    inputs.rippleDb = 0.1;
    inputs.bandwidthHz = 2400;
    inputs.edgeDb = 6;
    request.synthesis = inputs;
    request.crystals = static_cast<std::size_t>(c.crystals);
    return request;
}

test::Sweep SweepOfCircuit(const circuit::Circuit& circuit, double centreHz)
{
    const std::optional<test::Ladder> ladder = test::ParseLadderCsv(circuit::LadderCsv(circuit));
    EXPECT_TRUE(ladder);
    return test::SweepOf(ladder.value_or(test::Ladder{}), centreHz, 2400);
}

class SpreadBatches : public testing::TestWithParam<SpreadCase> {};

TEST_P(SpreadBatches, BuildTheDesignOfIdenticalCrystals)
{
    const batch::BatchOutcome outcome = batch::DesignFromBatch(SpreadBatch(GetParam()));
    ASSERT_TRUE(outcome.design) << outcome.problem;
    const double centreHz = outcome.design->average.fsHz + 1200;
    const test::Sweep ideal = SweepOfCircuit(outcome.design->ideal, centreHz);
    const test::Sweep built = SweepOfCircuit(outcome.design->built.circuit, centreHz);
    const auto [idealLo, idealHi] = ideal.Edges(6);
    const auto [builtLo, builtHi] = built.Edges(6);
    EXPECT_NEAR((builtHi - builtLo) / (idealHi - idealLo), 1, 0.01);
    EXPECT_NEAR((idealHi - idealLo) / 2400, 1, 0.01);
    EXPECT_LE(built.RippleDb(), ideal.RippleDb() + 0.15);
}

// A small batch against the tests' own brute force: every set of four of
// seven placed and trimmed, swept here and its trims read off its loops.
// The chosen set builds as designed and needs the smallest trims of the
// sets that do; the figures shown beside each set are its sweep's.
TEST(BatchChoice, SmallBatchAgainstEverySet)
{
    batch::BatchRequest request = SpreadBatch({7, 150, 0.06, synthesis::ResponseType::Chebyshev});
    request.synthesis->crystals = 4;
    request.alternatives = 3;
    const batch::BatchOutcome outcome = batch::DesignFromBatch(request);
    ASSERT_TRUE(outcome.design) << outcome.problem;
    const batch::BatchDesign& design = *outcome.design;
    const double centreHz = design.average.fsHz + 1200;
    const test::Sweep ideal = SweepOfCircuit(design.ideal, centreHz);
    // Edges as a pair: a lambda cannot capture a structured binding in
    // every compiler the project builds with.
    const std::pair<double, double> idealEdges = ideal.Edges(6);
    const auto asDesigned = [&](const test::Sweep& built) {
        const std::pair<double, double> edges = built.Edges(6);
        return std::abs((edges.second - edges.first) / (idealEdges.second - idealEdges.first) - 1) <= 0.01 &&
               built.RippleDb() <= ideal.RippleDb() + 0.15;
    };

    double leastPull = INFINITY;
    std::vector<bool> taken(7, false);
    std::fill(taken.begin(), taken.begin() + 4, true);
    do {
        std::vector<batch::BatchCrystal> set;
        for (std::size_t i = 0; i < taken.size(); ++i)
            if (taken[i])
                set.push_back(design.crystals[i]);
        const std::optional<batch::BatchLadder> built = batch::PlaceAndTrim(design.ideal, set, design.idealFigures.bandwidth6Hz);
        ASSERT_TRUE(built);
        if (asDesigned(SweepOfCircuit(built->circuit, centreHz)))
            leastPull = std::min(leastPull, test::LargestPullHz(built->circuit));
    } while (std::prev_permutation(taken.begin(), taken.end()));
    ASSERT_LT(leastPull, INFINITY) << "some set of this batch builds as designed";

    EXPECT_TRUE(asDesigned(SweepOfCircuit(design.built.circuit, centreHz)));
    EXPECT_LE(test::LargestPullHz(design.built.circuit), leastPull * 1.02 + 0.5);
    ASSERT_EQ(design.builds.size(), design.sets.size());
    for (const batch::SetBuild& shown : design.builds) {
        const test::Sweep built = SweepOfCircuit(shown.ladder.circuit, centreHz);
        const auto [lo, hi] = built.Edges(6);
        ASSERT_TRUE(shown.figures);
        EXPECT_NEAR(shown.figures->bandwidth6Hz, hi - lo, 2);
        EXPECT_NEAR(shown.figures->rippleDb, built.RippleDb(), 0.02);
        EXPECT_NEAR(shown.largestPullHz, test::LargestPullHz(shown.ladder.circuit), 0.05);
    }
}

std::string SpreadName(const testing::TestParamInfo<SpreadCase>& info)
{
    const SpreadCase& c = info.param;
    const char* type = c.type == synthesis::ResponseType::Cohn  ? "Cohn"
                       : c.type == synthesis::ResponseType::Qer ? "Qer"
                                                                : "Chebyshev";
    return type + std::to_string(c.crystals) +
           "_fs" + std::to_string(int(c.fsSpreadHz)) + "Hz_Lm" + std::to_string(int(c.lmSpread * 100)) + "pc";
}

INSTANTIATE_TEST_SUITE_P(Batch, SpreadBatches,
                         testing::Values(SpreadCase{8, 500, 0.06, synthesis::ResponseType::Chebyshev},
                                         SpreadCase{6, 125, 0.03, synthesis::ResponseType::Chebyshev},
                                         SpreadCase{4, 500, 0.06, synthesis::ResponseType::Chebyshev},
                                         SpreadCase{12, 300, 0.06, synthesis::ResponseType::Chebyshev},
                                         SpreadCase{20, 500, 0.06, synthesis::ResponseType::Chebyshev},
                                         SpreadCase{8, 500, 0.06, synthesis::ResponseType::Cohn},
                                         SpreadCase{20, 500, 0.06, synthesis::ResponseType::Cohn},
                                         SpreadCase{6, 500, 0.06, synthesis::ResponseType::Qer}),
                         SpreadName);

}  // namespace
}  // namespace rx57::batch_goal_test
