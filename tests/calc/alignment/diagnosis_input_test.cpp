// What the diagnosis refuses to compare, and what it says about a sweep
// that is not quite what it needs: each problem from the one input that
// causes it, the rest of the inputs good.
#include "calc/alignment/diagnosis.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc/synthesis/synthesis.h"
#include "tests/calc/alignment/measured_ladder.h"

namespace rx57::diagnosis_input_tests {
namespace {

using alignment::DiagnosisProblem;
using alignment::Referral;

struct Inputs {
    circuit::Circuit design;
    vna::TwoPortSweep sweep;
};

Inputs GoodInputs()
{
    synthesis::SynthesisInputs in;
    in.fsHz = 9e6;
    in.lmH = 0.0175;
    in.c0Pf = 3.6;
    in.q = 120000;
    in.crystals = 4;
    in.bandwidthHz = 2400;
    const synthesis::SynthesizedFilter f = *synthesis::SynthesizeFilter(in);
    return {f.circuit, test::MeasuredSweep(f.circuit, f.achieved.centreHz - 3600, f.achieved.centreHz + 3600, 201, 5)};
}

struct Case {
    std::string label;
    std::function<void(Inputs&)> spoil;
    DiagnosisProblem problem;
    bool usedS11;
    Referral referral;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.label; }

class DiagnosisInputs : public testing::TestWithParam<Case> {};

TEST_P(DiagnosisInputs, SaysWhatIsWrongWithThem)
{
    const Case& c = GetParam();
    Inputs inputs = GoodInputs();
    c.spoil(inputs);
    const alignment::DiagnosisResult result = alignment::Diagnose(inputs.design, inputs.sweep);
    EXPECT_EQ(result.problem, c.problem);
    if (c.problem != DiagnosisProblem::None) {
        EXPECT_TRUE(result.parts.empty());
        EXPECT_FALSE(alignment::DiagnosisProblemText(c.problem).empty());
        return;
    }
    EXPECT_EQ(result.usedS11, c.usedS11);
    EXPECT_EQ(result.referral.referral, c.referral);
    const std::vector<std::string> notices = alignment::DiagnosisNotices(result);
    EXPECT_EQ(notices.size(), (c.usedS11 ? 0u : 1u) + (c.referral != Referral::AsDesigned ? 1u : 0u));
    if (!c.usedS11) {
        ASSERT_FALSE(notices.empty());
        EXPECT_NE(notices.front().find("S11"), std::string::npos) << notices.front();
    }
    if (c.referral != Referral::AsDesigned) {
        ASSERT_FALSE(notices.empty());
        const std::string said = c.referral == Referral::Renormalised ? "bylo přepočteno" : "neobsahuje S12 a S22";
        EXPECT_NE(notices.back().find(said), std::string::npos) << notices.back();
    }
    for (const alignment::Finding& part : result.parts)
        EXPECT_FALSE(part.significant) << part.name;
}

INSTANTIATE_TEST_SUITE_P(
    Diagnosis, DiagnosisInputs,
    testing::Values(
        Case{"good", [](Inputs&) {}, DiagnosisProblem::None, true, Referral::AsDesigned},
        Case{"no_termination_at_the_output", [](Inputs& i) { i.design.elements.pop_back(); },
             DiagnosisProblem::NotALadder, false, Referral::AsDesigned},
        Case{"no_crystals",
             [](Inputs& i) {
                 std::erase_if(i.design.elements,
                               [](const circuit::Element& e) { return e.kind == circuit::ElementKind::Crystal; });
             },
             DiagnosisProblem::NoCrystals, false, Referral::AsDesigned},
        Case{"nineteen_points", [](Inputs& i) { i.sweep.points.resize(19); }, DiagnosisProblem::TooFewPoints, false,
             Referral::AsDesigned},
        Case{"one_port_without_reflection",
             [](Inputs& i) {
                 i.sweep.onePort = true;
                 for (vna::SweepPoint& p : i.sweep.points)
                     p.s11 = 0;
             },
             DiagnosisProblem::NoData, false, Referral::AsDesigned},
        Case{"transmission_only",
             [](Inputs& i) {
                 for (vna::SweepPoint& p : i.sweep.points)
                     p.s11 = 0;
             },
             DiagnosisProblem::None, false, Referral::AsDesigned},
        // Measured at the terminations by a one-way analyser that calls
        // them 50 Ω: taken as it is, and so nothing is off.
        Case{"file_referred_to_50_ohms_without_S12_and_S22",
             [](Inputs& i) {
                 i.sweep.referenceOhm = 50;
                 for (vna::SweepPoint& p : i.sweep.points)
                     p.s12 = p.s22 = 0;
             },
             DiagnosisProblem::None, true, Referral::NotConvertible},
        Case{"measured_at_50_ohms_both_ways",
             [](Inputs& i) {
                 i.sweep = test::AnalyserSweep(i.design, i.sweep.points.front().hz, i.sweep.points.back().hz,
                                               static_cast<int>(i.sweep.points.size()), 5, 50);
             },
             DiagnosisProblem::None, true, Referral::Renormalised}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.label; });

}  // namespace
}  // namespace rx57::diagnosis_input_tests
