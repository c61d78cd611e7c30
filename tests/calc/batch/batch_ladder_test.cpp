// Crystals of a batch placed in a designed ladder and trimmed: every mesh
// then resonates where the design put it, moved by one common shift, as
// found from its own loop (walked out from its crystal and solved on the
// complex impedances here, not by the code that computed the trims).
#include "calc/batch/batch_ladder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

#include "calc/circuit/circuit_response.h"
#include "calc/synthesis/synthesis.h"
#include "tests/calc/hand_built_circuit.h"

namespace rx57::batch {
namespace {

using circuit::Circuit;
using circuit::CrystalParameters;
using circuit::Element;
using circuit::ElementKind;
using Complex = std::complex<double>;
constexpr double kTwoPi = 2 * std::numbers::pi;

Complex Impedance(const Element& e, double hz)
{
    const double w = kTwoPi * hz;
    switch (e.kind) {
    case ElementKind::SeriesC:
    case ElementKind::ShuntC:
        return 1.0 / Complex{0, w * e.value};
    case ElementKind::SeriesL:
    case ElementKind::ShuntL:
        return Complex{e.lossOhm, w * e.value};
    case ElementKind::Crystal: {
        const CrystalParameters& x = e.crystal;
        const double cm = 1 / (std::pow(kTwoPi * x.fsHz, 2) * x.lmH);
        const Complex arm = Complex{x.rmOhm, w * x.lmH} + 1.0 / Complex{0, w * cm};
        return x.c0F > 0 ? 1.0 / (1.0 / arm + Complex{0, w * x.c0F}) : arm;
    }
    case ElementKind::Termination:
        return e.value;
    }
    return 0;
}

bool Closes(const Element& e)
{
    return e.kind == ElementKind::ShuntC || e.kind == ElementKind::ShuntL || e.kind == ElementKind::Termination;
}

// The loop of the crystal at `at`: out to the first shunt part or
// termination on either side, both included. Its resonance: where the
// loop's impedance turns from capacitive to inductive, found by halving a
// bracket between fs and 6 kHz above (below the parallel resonance of a
// 4 pF holder).
double LoopResonanceHz(const Circuit& c, std::size_t at)
{
    std::size_t lo = at, hi = at;
    while (!Closes(c.elements[lo]))
        --lo;
    while (!Closes(c.elements[hi]))
        ++hi;
    const auto imag = [&](double hz) {
        Complex z = 0;
        for (std::size_t i = lo; i <= hi; ++i)
            z += Impedance(c.elements[i], hz);
        return z.imag();
    };
    double a = c.elements[at].crystal.fsHz, b = a + 6000;
    EXPECT_LT(imag(a), 0);
    EXPECT_GT(imag(b), 0);
    for (int i = 0; i < 100; ++i)
        (imag((a + b) / 2) < 0 ? a : b) = (a + b) / 2;
    return (a + b) / 2;
}

std::vector<std::size_t> Crystals(const Circuit& c)
{
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < c.elements.size(); ++i)
        if (c.elements[i].kind == ElementKind::Crystal)
            at.push_back(i);
    return at;
}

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
        CrystalParameters p = design.elements[Crystals(design).front()].crystal;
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
    const std::optional<BatchLadder> ladder = PlaceAndTrim(design, chosen);
    ASSERT_TRUE(ladder);
    const std::vector<std::size_t> designed = Crystals(design), built = Crystals(ladder->circuit);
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
    const std::optional<BatchLadder> ladder = PlaceAndTrim(design, same);
    ASSERT_TRUE(ladder);
    EXPECT_EQ(ladder->shiftHz, 0);
    for (const PlacedMesh& m : ladder->meshes)
        EXPECT_FALSE(m.trimF);
    ASSERT_EQ(ladder->circuit.elements.size(), design.elements.size());
    for (double offset : {-2000.0, 0.0, 900.0, 1700.0, 2600.0, 6000.0})
        EXPECT_EQ(circuit::S21Db(ladder->circuit, kNominal.fsHz + offset), circuit::S21Db(design, kNominal.fsHz + offset));
}

TEST(Placement, HighestResonanceInTheMiddleLowestAtTheEnds)
{
    const std::vector<BatchCrystal> chosen = Batch(kHandBuilt, {{-50, 1}, {30, 1}, {-10, 1}});
    const std::optional<BatchLadder> ladder = PlaceAndTrim(kHandBuilt, chosen);
    ASSERT_TRUE(ladder);
    EXPECT_EQ(ladder->meshes[1].chosen, 1u);
    EXPECT_FALSE(ladder->meshes[1].trimF) << "the highest crystal in a middle mesh needs no trim here";
    EXPECT_EQ(ladder->meshes[0].chosen, 2u);
    EXPECT_EQ(ladder->meshes[2].chosen, 0u);
}

TEST(Placement, CentreOutwardsTheInputSideFirst)
{
    EXPECT_EQ(CentreOutwards(1), (std::vector<std::size_t>{0}));
    EXPECT_EQ(CentreOutwards(2), (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(CentreOutwards(4), (std::vector<std::size_t>{1, 2, 0, 3}));
    EXPECT_EQ(CentreOutwards(5), (std::vector<std::size_t>{2, 1, 3, 0, 4}));
}

TEST(Placement, NothingWhenTheCountsDiffer)
{
    EXPECT_FALSE(PlaceAndTrim(kHandBuilt, Batch(kHandBuilt, {{0, 1}, {0, 1}})));
}

}  // namespace
}  // namespace rx57::batch
