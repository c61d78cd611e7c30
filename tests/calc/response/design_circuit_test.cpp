// A table design as a circuit: its elements named as the report and the
// schematic name them, the crystal's inputs carried over, and nothing for
// a design that cannot be built.
#include "calc/response/design_circuit.h"
#include "tests/calc/response/test_design.h"

#include <gtest/gtest.h>
#include <numbers>
#include <string>

namespace rx57::response {
namespace {

using circuit::ElementKind;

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
    EXPECT_EQ(first.value, 22e-12);  // CG 21.966 pF as the nearest E24
    const circuit::Element& x1 = circuit->elements[2];
    EXPECT_EQ(x1.crystal.c0F, 3e-12);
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
