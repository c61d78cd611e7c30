// The capacitor list of the window's table for the default 5-crystal design
// (C1 31.857, C2 = CS2 37.738, CS3 204.063, CG 21.966 pF), with each chosen
// value worked out from the E tables by hand.
#include "calc/response/design_circuit.h"
#include "tests/calc/response/test_design.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rx57::response {
namespace {

// One row of the expected list. The calculated value has no field here, because the test compares
// it with the design itself. For a pair, usedPf is the sum of both parts and text names each of
// them.
struct Expected {
    Quantity name;
    double usedPf;
    std::string text;
};

struct CapacitorsCase {
    const char* name;
    ValueChoice values;
    std::vector<Expected> capacitors;
};

class UsedCapacitors : public testing::TestWithParam<CapacitorsCase> {};

// Builds the table's circuit once per way of choosing values and compares its capacitor list row
// by row, so a change of order fails as surely as a change of value.
TEST_P(UsedCapacitors, ListEveryCapacitorOfTheDesignInItsOrder)
{
    const CapacitorsCase& c = GetParam();
    const DesignValues design = test::DefaultDesign(5);
    ResponseInputs inputs;
    inputs.values = c.values;
    const auto built = BuildTableCircuit(design, test::DefaultWorkingValues(), inputs);
    ASSERT_TRUE(built);
    const std::vector<UsedCapacitor>& used = built->capacitors;
    // Has to stop the test on a mismatch, since the loop indexes both lists with the same i.
    ASSERT_EQ(used.size(), c.capacitors.size());
    for (std::size_t i = 0; i < used.size(); ++i) {
        SCOPED_TRACE(c.capacitors[i].text);
        EXPECT_EQ(used[i].name, c.capacitors[i].name);
        // The calculated value must stay the design's own to the last bit, whatever values are
        // chosen. The used one gets a tolerance, as a sum like 33 + 4.7 need not be exact in
        // binary.
        EXPECT_EQ(used[i].calculatedPf, design[used[i].name]);
        EXPECT_NEAR(used[i].usedPf, c.capacitors[i].usedPf, 1e-12);
        EXPECT_EQ(used[i].usedText, c.capacitors[i].text);
    }
}

using Q = Quantity;

// CS3 tells the choices apart. E24 takes 200 (ratio 1.02), while E12 has only 180 (1.13) and 220
// (1.08) around it and goes up. The pair 150 + 56 = 206 is 1.94 over, nearer than 180 + 22 = 202
// at 2.06 under.
INSTANTIATE_TEST_SUITE_P(
    FiveCrystals, UsedCapacitors,
    testing::Values(
        CapacitorsCase{"Exact", ValueChoice::Exact,
                       {{Q::C1, 31.857069605629462, "31.9 pF"}, {Q::C2, 37.73837476359183, "37.7 pF"},
                        {Q::CS2, 37.73837476359183, "37.7 pF"}, {Q::CS3, 204.06346684445168, "204.1 pF"},
                        {Q::CG, 21.96578365814731, "22 pF"}}},
        CapacitorsCase{"E24", ValueChoice::E24,
                       {{Q::C1, 33, "33 pF"}, {Q::C2, 39, "39 pF"}, {Q::CS2, 39, "39 pF"},
                        {Q::CS3, 200, "200 pF"}, {Q::CG, 22, "22 pF"}}},
        CapacitorsCase{"E12", ValueChoice::E12,
                       {{Q::C1, 33, "33 pF"}, {Q::C2, 39, "39 pF"}, {Q::CS2, 39, "39 pF"},
                        {Q::CS3, 220, "220 pF"}, {Q::CG, 22, "22 pF"}}},
        CapacitorsCase{"E12Pair", ValueChoice::E12Pair,
                       {{Q::C1, 32, "22 pF + 10 pF"}, {Q::C2, 37.7, "33 pF + 4.7 pF"},
                        {Q::CS2, 37.7, "33 pF + 4.7 pF"}, {Q::CS3, 206, "150 pF + 56 pF"},
                        {Q::CG, 22, "22 pF"}}}),
    [](const testing::TestParamInfo<CapacitorsCase>& info) { return info.param.name; });

}  // namespace
}  // namespace rx57::response
