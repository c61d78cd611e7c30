// Two laws of passive ladders. Reciprocity: between equal terminations the
// transmission is the same in both directions, so reversing the element
// order leaves S21 unchanged for any ladder. Symmetry: a mirror-symmetric
// ladder has A = D (S11 = S22). Every design is symmetric as a circuit, the
// 5- and 7-crystal ones too although drawn otherwise: a series capacitor
// next to a crystal may swap places with it, as series impedances add.
#include "calc/response/design_ladder.h"
#include "tests/calc/response/test_design.h"

#include <algorithm>
#include <complex>
#include <gtest/gtest.h>

namespace rx57::response {
namespace {

using detail::Element;
using detail::Ladder;
using detail::Part;

struct ReciprocityCase {
    const char* name;
    Ladder ladder;
    bool symmetric;
};

Ladder DesignLadder(int crystals, Termination termination)
{
    ResponseInputs inputs;
    inputs.termination = termination;
    return detail::BuildDesignLadder(test::DefaultDesign(crystals), test::DefaultWorkingValues(), inputs)->ladder;
}

// The default design's crystal with a series capacitor on one side only.
Ladder Lopsided()
{
    Ladder ladder = DesignLadder(2, Termination::R);
    ladder.elements = {{Part::Series, 150e-12}, {Part::Crystal, 0}, {Part::Shunt, 30e-12}, {Part::Crystal, 0}};
    return ladder;
}

Ladder Reversed(Ladder ladder)
{
    std::ranges::reverse(ladder.elements);
    std::swap(ladder.sourceOhms, ladder.loadOhms);
    return ladder;
}

constexpr double kOffsets[] = {-5000, -600, 3, 400, 1100, 1900, 2300, 4500};

class Reciprocity : public testing::TestWithParam<ReciprocityCase> {};

TEST_P(Reciprocity, ReversedLadderTransmitsTheSame)
{
    const Ladder& ladder = GetParam().ladder;
    for (double offset : kOffsets)
        EXPECT_NEAR(detail::S21Db(Reversed(ladder), offset), detail::S21Db(ladder, offset), 1e-9) << "at " << offset;
}

TEST_P(Reciprocity, MirrorSymmetricLadderHasEqualPorts)
{
    const ReciprocityCase& c = GetParam();
    for (double offset : kOffsets) {
        const detail::Abcd m = detail::ChainMatrix(c.ladder, offset);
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
}  // namespace rx57::response
