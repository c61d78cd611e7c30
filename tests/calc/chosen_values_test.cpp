// Chosen parts in a circuit: capacitors from their series, a pair counted as
// its sum, inductors from E12, and the table lists a mirrored capacitor once.
#include "calc/circuit/chosen_values.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/calc/named_element.h"

namespace rx57::circuit {
namespace {

constexpr auto Make = test::NamedElement;

Circuit Ladder()
{
    Element crystal;
    crystal.kind = ElementKind::Crystal;
    crystal.name = "X1";
    crystal.crystal = {4432190, 0.1, 4e-12, 28.4};
    Element inductor = Make(ElementKind::SeriesL, "L1", 4.7e-6);
    inductor.lossOhm = 1.5;
    return {{Make(ElementKind::Termination, "R", 975.4), Make(ElementKind::SeriesC, "CS1", 36.8e-12), crystal,
             Make(ElementKind::ShuntC, "C1", 31.857e-12), inductor, crystal,
             Make(ElementKind::SeriesC, "CS1", 36.8e-12), Make(ElementKind::Termination, "R", 975.4)}};
}

TEST(ChosenValues, PairsReplaceCapacitorsAndNothingElse)
{
    const Circuit exact = Ladder();
    const Circuit used = WithChosenValues(exact, response::ValueChoice::E12Pair);
    ASSERT_EQ(used.elements.size(), exact.elements.size());
    // 36.8 = 33 + 3.9 (0.1 pF over), 31.857 = 22 + 10 (0.143 over; 27 + 4.7 is 0.157 under).
    const std::vector<double> expected{975.4, (33 + 3.9) * 1e-12, 0, 32e-12, 4.7e-6, 0, (33 + 3.9) * 1e-12, 975.4};
    for (std::size_t i = 0; i < used.elements.size(); ++i) {
        EXPECT_EQ(used.elements[i].name, exact.elements[i].name);
        EXPECT_DOUBLE_EQ(used.elements[i].value, expected[i]) << used.elements[i].name;
    }
    EXPECT_EQ(used.elements[4].lossOhm, 1.5);
    EXPECT_EQ(used.elements[2].crystal.rmOhm, 28.4);
}

TEST(ChosenValues, ExactKeepsEveryDigit)
{
    const Circuit used = WithChosenValues(Ladder(), response::ValueChoice::Exact);
    EXPECT_EQ(used.elements[3].value, 31.857e-12);
}

// Matching inductors come in E12 whatever series the capacitors use; the
// loss of the one bought follows its reactance at the same Q.
TEST(ChosenValues, InductorsTakeE12WithTheirLossScaled)
{
    Circuit circuit = Ladder();
    circuit.elements[4].value = 5.1e-6;
    for (const auto choice : {response::ValueChoice::E24, response::ValueChoice::E12Pair}) {
        const Element used = WithChosenValues(circuit, choice).elements[4];
        EXPECT_DOUBLE_EQ(used.value, 4.7e-6);
        EXPECT_DOUBLE_EQ(used.lossOhm, 1.5 * 4.7 / 5.1);
    }
    EXPECT_EQ(WithChosenValues(circuit, response::ValueChoice::Exact).elements[4].value, 5.1e-6);
}

TEST(ChosenValues, TableListsAMirroredCapacitorOnce)
{
    const std::vector<ChosenCapacitor> rows = ChosenCapacitors(Ladder(), response::ValueChoice::E12Pair);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "CS1");
    EXPECT_EQ(rows[0].calculatedPf, 36.8);
    EXPECT_DOUBLE_EQ(rows[0].usedPf, 33 + 3.9);
    EXPECT_EQ(rows[0].usedText, "33 pF + 3.9 pF");
    EXPECT_EQ(rows[1].name, "C1");
    EXPECT_EQ(rows[1].usedText, "22 pF + 10 pF");
}

}  // namespace
}  // namespace rx57::circuit
