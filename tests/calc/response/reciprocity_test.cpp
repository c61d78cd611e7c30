// Two laws of passive ladders. Reciprocity: between equal terminations the
// transmission is the same in both directions, so reversing the element
// order leaves S21 unchanged for any ladder. Symmetry: a mirror-symmetric
// ladder has A = D (S11 = S22). Every design is symmetric as a circuit, the
// 5- and 7-crystal ones too although drawn otherwise: a series capacitor
// next to a crystal may swap places with it, as series impedances add.
#include "calc/circuit/chain.h"
#include "calc/circuit/circuit_response.h"
#include "calc/response/design_circuit.h"
#include "tests/calc/response/test_design.h"

#include <algorithm>
#include <complex>
#include <gtest/gtest.h>

// A namespace of its own: compiled in a batch with the other tests of
// its program, its helpers keep their short names.
namespace rx57::response::reciprocity_tests {
namespace {

using circuit::Circuit;
using circuit::ElementKind;

constexpr double kFsHz = 4432190;

struct ReciprocityCase {
    const char* name;
    Circuit ladder;
    bool symmetric;
};

Circuit DesignLadder(int crystals, Termination termination)
{
    ResponseInputs inputs;
    inputs.termination = termination;
    return *DesignCircuit(test::DefaultDesign(crystals), test::DefaultWorkingValues(), inputs);
}

// The default design's crystal with a series capacitor on one side only.
Circuit Lopsided()
{
    Circuit ladder = DesignLadder(2, Termination::R);
    const circuit::Element crystal = ladder.elements[2];
    ladder.elements = {ladder.elements.front(), {ElementKind::SeriesC, "CS", 150e-12, 0, {}}, crystal,
                       {ElementKind::ShuntC, "C1", 30e-12, 0, {}}, crystal, ladder.elements.back()};
    return ladder;
}

// End for end, the terminations with it.
Circuit Reversed(Circuit ladder)
{
    std::ranges::reverse(ladder.elements);
    return ladder;
}

constexpr double kOffsets[] = {-5000, -600, 3, 400, 1100, 1900, 2300, 4500};

class Reciprocity : public testing::TestWithParam<ReciprocityCase> {};

TEST_P(Reciprocity, ReversedLadderTransmitsTheSame)
{
    const Circuit& ladder = GetParam().ladder;
    for (double offset : kOffsets)
        EXPECT_NEAR(circuit::S21Db(Reversed(ladder), kFsHz, offset), circuit::S21Db(ladder, kFsHz, offset), 1e-9)
            << "at " << offset;
}

TEST_P(Reciprocity, MirrorSymmetricLadderHasEqualPorts)
{
    const ReciprocityCase& c = GetParam();
    for (double offset : kOffsets) {
        const circuit::detail::Abcd m = circuit::detail::MatrixOf(c.ladder, kFsHz, offset);
        const bool equalPorts = std::abs(m.a - m.d) <= 1e-9 * (std::abs(m.a) + std::abs(m.d));
        EXPECT_EQ(equalPorts, c.symmetric) << "at " << offset << ": A " << m.a << ", D " << m.d;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ladders, Reciprocity,
    testing::Values(ReciprocityCase{"TwoCrystalsR", DesignLadder(2, Termination::R), true},
                    ReciprocityCase{"ThreeCrystalsCG", DesignLadder(3, Termination::CG), true},
                    ReciprocityCase{"FourCrystalsR", DesignLadder(4, Termination::R), true},
                    ReciprocityCase{"FiveCrystalsR", DesignLadder(5, Termination::R), true},
                    ReciprocityCase{"SixCrystalsCG", DesignLadder(6, Termination::CG), true},
                    ReciprocityCase{"SevenCrystalsR", DesignLadder(7, Termination::R), true},
                    ReciprocityCase{"EightCrystalsR", DesignLadder(8, Termination::R), true},
                    ReciprocityCase{"TenCrystalsCG", DesignLadder(10, Termination::CG), true},
                    ReciprocityCase{"LopsidedHandMade", Lopsided(), false}),
    [](const testing::TestParamInfo<ReciprocityCase>& info) { return info.param.name; });

}  // namespace
}  // namespace rx57::response::reciprocity_tests
