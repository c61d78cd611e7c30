// The design table turned into circuits, against ladders written out by hand
// from the schematics: the crystal from Fs, Lm and Q, the capacitors in pF,
// the end series capacitors swapped for CG to ground with the CG variant.
#include "calc/circuit/circuit_response.h"
#include "calc/response/design_circuit.h"
#include "tests/calc/response/test_design.h"
#include "tests/support/si_values.h"

#include <gtest/gtest.h>
#include <map>
#include <numbers>
#include <vector>

namespace rx57::response {
namespace {

enum class Part { Crystal, Series, Shunt };

struct HandElement {
    Part part;
    Quantity capacitor;  // ignored for a crystal
};

struct TranslationCase {
    const char* name;
    int crystals;
    Termination termination;
    ValueChoice values;
    std::vector<HandElement> elements;
    Quantity terminations;
    std::map<Quantity, double> chosenPf;  // empty: the design's own values
};

constexpr double kQ = 50000;
constexpr double kC0Pf = 3;

constexpr double kFsHz = 4432190;

circuit::Circuit HandLadder(const TranslationCase& c, const DesignValues& design)
{
    using circuit::ElementKind;
    const WorkingValues working = test::DefaultWorkingValues();
    const circuit::CrystalParameters crystal{kFsHz, working.Lm, rx57::test::Pf(kC0Pf),
                                             2 * std::numbers::pi * kFsHz * working.Lm / kQ};
    const circuit::Element end{ElementKind::Termination, "R", design[c.terminations], 0, {}};
    circuit::Circuit ladder{{end}};
    for (const HandElement& e : c.elements) {
        if (e.part == Part::Crystal) {
            ladder.elements.push_back({ElementKind::Crystal, "X", 0, 0, crystal});
            continue;
        }
        const double pf = c.chosenPf.empty() ? design[e.capacitor] : c.chosenPf.at(e.capacitor);
        ladder.elements.push_back(
            {e.part == Part::Series ? ElementKind::SeriesC : ElementKind::ShuntC, "C", rx57::test::Pf(pf), 0, {}});
    }
    ladder.elements.push_back(end);
    return ladder;
}

class Translation : public testing::TestWithParam<TranslationCase> {};

TEST_P(Translation, SimulatesTheHandWrittenLadder)
{
    const TranslationCase& c = GetParam();
    const DesignValues design = test::DefaultDesign(c.crystals);
    const auto built = BuildTableCircuit(design, test::DefaultWorkingValues(), {kC0Pf, kQ, c.values, c.termination});
    ASSERT_TRUE(built);
    EXPECT_EQ(built->terminationOhm, design[c.terminations]);
    const circuit::Circuit hand = HandLadder(c, design);
    for (double offset : {-4000.0, 0.0, 700.0, 1500.0, 2200.0, 6000.0})
        EXPECT_NEAR(circuit::S21Db(built->circuit, kFsHz, offset), circuit::S21Db(hand, kFsHz, offset), 1e-9)
            << "at " << offset;
}

constexpr HandElement X{Part::Crystal, Quantity::C};
constexpr HandElement S(Quantity q) { return {Part::Series, q}; }
constexpr HandElement G(Quantity q) { return {Part::Shunt, q}; }
using Q = Quantity;

INSTANTIATE_TEST_SUITE_P(
    Schematics, Translation,
    testing::Values(
        TranslationCase{"TwoCrystalsR", 2, Termination::R, ValueChoice::Exact,
                        {S(Q::C), X, G(Q::C), X, S(Q::C)}, Q::R, {}},
        TranslationCase{"TwoCrystalsCG", 2, Termination::CG, ValueChoice::Exact,
                        {G(Q::CG), X, G(Q::C), X, G(Q::CG)}, Q::RG, {}},
        TranslationCase{"FiveCrystalsCGWithE12", 5, Termination::CG, ValueChoice::E12,
                        {G(Q::CG), X, G(Q::C1), X, G(Q::C2), S(Q::CS3), X, G(Q::C2), X, G(Q::C1), X, G(Q::CG)},
                        Q::RG, {{Q::C1, 33}, {Q::C2, 39}, {Q::CS3, 220}, {Q::CG, 22}}},
        TranslationCase{"FourCrystalsRWithE12Pairs", 4, Termination::R, ValueChoice::E12Pair,
                        {S(Q::CS), X, G(Q::C1), X, G(Q::C2), X, G(Q::C1), X, S(Q::CS)},
                        Q::R, {{Q::C1, 27 + 4.7}, {Q::C2, 33 + 3.9}, {Q::CS, 33 + 3.9}}}),
    [](const testing::TestParamInfo<TranslationCase>& info) { return info.param.name; });

}  // namespace
}  // namespace rx57::response
