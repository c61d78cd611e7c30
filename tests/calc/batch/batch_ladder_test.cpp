// Crystals of a batch placed in a designed ladder and trimmed: every mesh
// then resonates where the design put it, moved by one common shift, as
// found from its own loop (walked out from its crystal and solved on the
// complex impedances here, not by the code that computed the trims).
#include "calc/batch/batch_ladder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "calc/circuit/circuit_response.h"
#include "calc/synthesis/synthesis.h"
#include "tests/calc/batch/mesh_loops.h"
#include "tests/calc/hand_built_circuit.h"

namespace rx57::batch {
namespace {

using circuit::Circuit;
using circuit::CrystalParameters;
using circuit::Element;
using circuit::ElementKind;

using test::CrystalsOf;
using test::LoopResonanceHz;

constexpr CrystalParameters kNominal{4432190, 0.10212, 4e-12, 28.4};

Circuit Synthesized(int crystals)
{
    synthesis::SynthesisInputs in;
    in.fsHz = kNominal.fsHz;
    in.lmH = kNominal.lmH;
    in.c0Pf = 4;
    in.q = 1e5;
    in.crystals = crystals;
    in.type = synthesis::ResponseType::Chebyshev;
    in.rippleDb = 0.1;
    in.bandwidthHz = 2400;
    const auto filter = synthesis::SynthesizeFilter(in);
    return filter ? filter->circuit : Circuit{};
}

const Circuit kHandBuilt = test::Between(
    900,
    {test::Part(ElementKind::SeriesC, 120e-12), test::CrystalPart(kNominal), test::Part(ElementKind::ShuntC, 47e-12),
     test::CrystalPart(kNominal), test::Part(ElementKind::ShuntC, 47e-12), test::CrystalPart(kNominal),
     test::Part(ElementKind::SeriesC, 120e-12)},
    900);

// Crystals like the design's own, each off by its own offset and scale.
std::vector<BatchCrystal> Batch(const Circuit& design, const std::vector<std::pair<double, double>>& fsOffsetAndLmScale)
{
    std::vector<BatchCrystal> batch;
    for (const auto& [offset, scale] : fsOffsetAndLmScale) {
        CrystalParameters p = design.elements[CrystalsOf(design).front()].crystal;
        p.fsHz += offset;
        p.lmH *= scale;
        batch.push_back({"Q" + std::to_string(batch.size() + 1), p});
    }
    return batch;
}

// The design is made in the test, not when the cases are listed: every
// test of this program runs in a process of its own, and each would
// otherwise synthesize all of them before its first line.
struct TrimCase {
    const char* name;
    Circuit (*design)();
    std::vector<std::pair<double, double>> fsOffsetAndLmScale;
};
void PrintTo(const TrimCase& c, std::ostream* os) { *os << c.name; }

class Trims : public testing::TestWithParam<TrimCase> {};

TEST_P(Trims, BringEveryMeshToItsIntendedResonancePlusOneShift)
{
    const Circuit design = GetParam().design();
    ASSERT_FALSE(design.elements.empty());
    const std::vector<BatchCrystal> chosen = Batch(design, GetParam().fsOffsetAndLmScale);
    const std::optional<BatchLadder> ladder = PlaceAndTrim(design, chosen, 0);
    ASSERT_TRUE(ladder);
    const std::vector<std::size_t> designed = CrystalsOf(design), built = CrystalsOf(ladder->circuit);
    ASSERT_EQ(built.size(), designed.size());
    int untrimmed = 0;
    for (std::size_t m = 0; m < built.size(); ++m) {
        const double shift = LoopResonanceHz(ladder->circuit, built[m]) - LoopResonanceHz(design, designed[m]);
        // The crystals' loss moves the zero of a loop's reactance by a few
        // millihertz from the lossless one the trims are set for.
        EXPECT_NEAR(shift, ladder->shiftHz, 0.01) << "mesh " << m + 1;
        const PlacedMesh& placed = ladder->meshes[m];
        EXPECT_EQ(ladder->circuit.elements[built[m]].name, chosen[placed.chosen].id);
        if (placed.trimF) {
            EXPECT_GT(*placed.trimF, 0);
            EXPECT_EQ(ladder->circuit.elements[built[m] - 1].name, "CT" + std::to_string(m + 1));
            EXPECT_EQ(ladder->circuit.elements[built[m] - 1].value, *placed.trimF);
        } else {
            ++untrimmed;
        }
    }
    EXPECT_GE(untrimmed, 1) << "the highest mesh sets the shift and needs no trim";
}

INSTANTIATE_TEST_SUITE_P(
    Batch, Trims,
    testing::Values(TrimCase{"three_by_hand", [] { return kHandBuilt; }, {{-40, 1}, {12, 1.02}, {0, 0.98}}},
                    TrimCase{"five_synthesized", [] { return Synthesized(5); },
                             {{-35, 1.01}, {20, 0.99}, {0, 1}, {-60, 1.03}, {8, 0.97}}},
                    TrimCase{"eight_synthesized_equal_fs_unequal_lm", [] { return Synthesized(8); },
                             {{0, 1.04}, {0, 0.96}, {0, 1}, {0, 1.01}, {0, 0.99}, {0, 1.02}, {0, 0.98}, {0, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Trims, IdenticalCrystalsNeedNoneAndGiveTheIdealCurve)
{
    const Circuit design = Synthesized(6);
    ASSERT_FALSE(design.elements.empty());
    const std::vector<BatchCrystal> same = Batch(design, {{0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}});
    const std::optional<BatchLadder> ladder = PlaceAndTrim(design, same, 2400);
    ASSERT_TRUE(ladder);
    EXPECT_EQ(ladder->shiftHz, 0);
    for (const PlacedMesh& m : ladder->meshes)
        EXPECT_FALSE(m.trimF);
    ASSERT_EQ(ladder->circuit.elements.size(), design.elements.size());
    for (double offset : {-2000.0, 0.0, 900.0, 1700.0, 2600.0, 6000.0})
        EXPECT_EQ(circuit::S21Db(ladder->circuit, kNominal.fsHz + offset), circuit::S21Db(design, kNominal.fsHz + offset));
}

// A few crystals spread in fs, Lm and C0, placed in every order there is:
// the order chosen needs trims no larger than the best order's, to within
// the few per cent its first-order model of the meshes leaves. The trims
// are read off the built ladders by the loops walked here.
struct OrderCase {
    int crystals;
    double fsSpreadHz;  // each fs within ± this of the design's
    double lmSpread;    // each Lm within ± this share of the design's
    unsigned seed;
};
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.crystals << " crystals, seed " << c.seed; }

class Orders : public testing::TestWithParam<OrderCase> {};

TEST_P(Orders, ChosenNeedsTrimsNoLargerThanTheBestOfEveryOrder)
{
    const OrderCase& c = GetParam();
    const Circuit design = Synthesized(c.crystals);
    ASSERT_FALSE(design.elements.empty());
    std::mt19937 random(c.seed);
    std::uniform_real_distribution<double> unit(-1, 1), holder(3e-12, 5e-12);
    std::vector<BatchCrystal> chosen;
    for (int i = 0; i < c.crystals; ++i) {
        CrystalParameters p = kNominal;
        p.fsHz += c.fsSpreadHz * unit(random);
        p.lmH *= 1 + c.lmSpread * unit(random);
        p.c0F = holder(random);
        chosen.push_back({"Q" + std::to_string(i + 1), p});
    }
    const std::optional<BatchLadder> ours = PlaceAndTrim(design, chosen, 0);
    ASSERT_TRUE(ours);
    std::vector<std::size_t> order(chosen.size());
    std::iota(order.begin(), order.end(), 0);
    double best = INFINITY, worst = 0;
    do {
        const std::optional<BatchLadder> placed = PlaceInOrderAndTrim(design, chosen, order, 0);
        ASSERT_TRUE(placed);
        const double pull = test::LargestPullHz(placed->circuit);
        best = std::min(best, pull);
        worst = std::max(worst, pull);
    } while (std::next_permutation(order.begin(), order.end()));
    const double pull = test::LargestPullHz(ours->circuit);
    EXPECT_LE(pull, best * 1.05 + 0.5) << "worst order " << worst;
}

INSTANTIATE_TEST_SUITE_P(Placement, Orders,
                         testing::Values(OrderCase{4, 100, 0.06, 1}, OrderCase{5, 100, 0.06, 2},
                                         OrderCase{5, 500, 0.03, 3}, OrderCase{6, 300, 0.06, 4}));

TEST(Placement, CentreOutwardsTheInputSideFirst)
{
    EXPECT_EQ(CentreOutwards(1), (std::vector<std::size_t>{0}));
    EXPECT_EQ(CentreOutwards(2), (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(CentreOutwards(4), (std::vector<std::size_t>{1, 2, 0, 3}));
    EXPECT_EQ(CentreOutwards(5), (std::vector<std::size_t>{2, 1, 3, 0, 4}));
}

TEST(Placement, NothingWhenTheCountsDiffer)
{
    EXPECT_FALSE(PlaceAndTrim(kHandBuilt, Batch(kHandBuilt, {{0, 1}, {0, 1}}), 0));
}

}  // namespace
}  // namespace rx57::batch
