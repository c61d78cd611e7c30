// Every table design as a circuit simulates exactly as the window's
// Simulation does, in both variants and with chosen values.
#include "calc/circuit/circuit_response.h"
#include "calc/response/design_circuit.h"
#include "tests/calc/response/test_design.h"

#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <tuple>

namespace rx57::response {
namespace {

using circuit::ElementKind;

class DesignAsCircuit : public testing::TestWithParam<std::tuple<int, Termination, ValueChoice>> {};

TEST_P(DesignAsCircuit, GivesTheSimulationsTransmission)
{
    const auto [crystals, termination, values] = GetParam();
    const DesignValues design = test::DefaultDesign(crystals);
    const WorkingValues working = test::DefaultWorkingValues();
    // Values away from the defaults, so that C0 and Q must be carried over.
    const ResponseInputs inputs{2.5, 30000, values, termination};
    const auto simulation = Simulation::Build(design, working, inputs);
    const auto circuit = DesignCircuit(design, working, inputs);
    ASSERT_TRUE(simulation);
    ASSERT_TRUE(circuit);
    const double fsHz = working.Fs * 1000;
    for (double offset : {-6000.0, -1300.0, -1.0, 0.0, 0.25, 800.0, 1700.0, 2400.0, 9000.0}) {
        EXPECT_NEAR(circuit::S21Db(*circuit, fsHz, offset), simulation->S21Db(offset), 1e-9) << "at " << offset;
        EXPECT_NEAR(circuit::S21Db(*circuit, fsHz + offset), simulation->S21Db(offset), 1e-9) << "at " << offset;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryDesign, DesignAsCircuit,
    testing::Combine(testing::Values(2, 3, 4, 5, 6, 7, 8, 10), testing::Values(Termination::R, Termination::CG),
                     testing::Values(ValueChoice::Exact, ValueChoice::E12Pair)),
    [](const auto& info) {
        return "Crystals" + std::to_string(std::get<0>(info.param))
            + (std::get<1>(info.param) == Termination::R ? "R" : "CG")
            + (std::get<2>(info.param) == ValueChoice::Exact ? "Exact" : "E12Pair");
    });

TEST(DesignAsCircuit, NamesItsElementsAsTheReportAndTheSchematic)
{
    const ResponseInputs inputs{3, 50000, ValueChoice::E24, Termination::CG};
    const auto circuit = DesignCircuit(test::DefaultDesign(5), test::DefaultWorkingValues(), inputs);
    ASSERT_TRUE(circuit);
    std::string names;
    for (const circuit::Element& element : circuit->elements)
        names += element.name + ' ';
    EXPECT_EQ(names, "RG CG X1 C1 X2 C2 CS3 X3 C2 X4 C1 X5 CG RG ");
    const circuit::Element& first = circuit->elements[1];
    EXPECT_EQ(first.kind, ElementKind::ShuntC);
    EXPECT_EQ(first.value, 22);  // CG 21.966 pF as the nearest E24
    const circuit::Element& x1 = circuit->elements[2];
    EXPECT_EQ(x1.crystal.c0Pf, 3);
    EXPECT_DOUBLE_EQ(x1.crystal.rmOhm, 2 * std::numbers::pi * 4432190 * 0.10212121371361625 / 50000);
}

TEST(DesignAsCircuit, NothingWhenTheDesignCannotBeSimulated)
{
    DesignValues design = test::DefaultDesign(4);
    design.values[static_cast<std::size_t>(Quantity::C2)] = -1;
    EXPECT_FALSE(DesignCircuit(design, test::DefaultWorkingValues(), {}));
}

}  // namespace
}  // namespace rx57::response
