// Which designs the simulation refuses: any value the ladder needs that is
// not a positive finite number, as out-of-order frequencies produce.
#include "calc/calculation.h"
#include "calc/captions.h"
#include "calc/response/design_circuit.h"
#include "tests/calc/response/test_design.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace rx57::response {
namespace {

struct Subject {
    DesignValues design = test::DefaultDesign(5);
    WorkingValues working = test::DefaultWorkingValues();
    ResponseInputs inputs;

    void Set(Quantity quantity, double value) { design.values[static_cast<std::size_t>(quantity)] = value; }
};

struct RejectionCase {
    const char* name;
    std::function<void(Subject&)> change;
    bool builds;
};

class Build : public testing::TestWithParam<RejectionCase> {};

TEST_P(Build, RefusesWhatCannotBeSimulated)
{
    Subject subject;
    GetParam().change(subject);
    EXPECT_EQ(BuildTableCircuit(subject.design, subject.working, subject.inputs).has_value(), GetParam().builds);
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Designs, Build,
    testing::Values(
        RejectionCase{"DefaultDesign", [](Subject&) {}, true},
        RejectionCase{"LosslessCrystals", [](Subject& s) { s.inputs.q = kInfinity; }, true},
        RejectionCase{"NoHolderCapacitance", [](Subject& s) { s.inputs.c0Pf = 0; }, true},
        RejectionCase{"NegativeLm", [](Subject& s) { s.working.Lm = -0.1; }, false},
        RejectionCase{"ZeroFs", [](Subject& s) { s.working.Fs = 0; }, false},
        RejectionCase{"ZeroBandwidth", [](Subject& s) { s.working.B = 0; }, false},
        RejectionCase{"NegativeCapacitor", [](Subject& s) { s.Set(Quantity::CS3, -204); }, false},
        RejectionCase{"NaNCapacitor", [](Subject& s) { s.Set(Quantity::C1, kNaN); }, false},
        RejectionCase{"UnusedCGStillChecked", [](Subject& s) { s.Set(Quantity::CG, 0); }, false},
        RejectionCase{"ZeroR", [](Subject& s) { s.Set(Quantity::R, 0); }, false},
        RejectionCase{"InfiniteRG", [](Subject& s) { s.Set(Quantity::RG, kInfinity); }, false},
        RejectionCase{"ZeroQ", [](Subject& s) { s.inputs.q = 0; }, false},
        RejectionCase{"NegativeHolderCapacitance", [](Subject& s) { s.inputs.c0Pf = -1; }, false},
        RejectionCase{"NoDesign", [](Subject& s) { s.design.design = nullptr; }, false}),
    [](const testing::TestParamInfo<RejectionCase>& info) { return info.param.name; });

TEST(Build, RefusesTheRunOfSwappedFrequencies)
{
    const RunInput input{"4432.19", "4433.00", "4433.33", "2.4", "10", kCaptionSeries, kCaption20p, kCaption30p};
    WorkingValues values;
    const RunOutcome run = Calculate(input, [] { return 4; }, values);
    ASSERT_TRUE(run.design);
    EXPECT_FALSE(BuildTableCircuit(*run.design, run.values, {}));
}

}  // namespace
}  // namespace rx57::response
