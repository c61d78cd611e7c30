// The diagnosis of a built ladder from its sweep: Chebyshev designs of six
// and ten crystals, built with one or two parts off, measured by the test's
// own reader and simulator with 0.1 % noise. The parts that are off must
// come first, be significant and be found to within 2 % (capacitors) and
// 3 Hz + 3 % of the shift (meshes); a filter built exactly shows nothing.
#include "calc/alignment/diagnosis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "tests/calc/alignment/diagnosed_designs.h"
#include "tests/calc/alignment/measured_ladder.h"

namespace rx57::diagnosis_tests {
namespace {

using alignment::DiagnosedQuantity;
using alignment::DiagnosisResult;
using alignment::Finding;
using alignment::Remedy;

using test::Design;
using test::kBandwidthHz;

// A part built off its design: a capacitor times `factor`, a crystal's fs
// moved by `factor` times the bandwidth, or ("Q") every crystal's Q times
// `factor`.
struct Fault {
    std::string name;
    double factor = 0;
};

struct Case {
    std::string label;
    int crystals = 0;
    std::vector<Fault> faults;
    unsigned seed = 0;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.label; }

circuit::Element& Named(circuit::Circuit& c, const std::string& name)
{
    return *std::find_if(c.elements.begin(), c.elements.end(), [&](const circuit::Element& e) { return e.name == name; });
}

const circuit::Element& Named(const circuit::Circuit& c, const std::string& name)
{
    return Named(const_cast<circuit::Circuit&>(c), name);
}

circuit::Circuit Built(const circuit::Circuit& design, const std::vector<Fault>& faults)
{
    circuit::Circuit built = design;
    for (const Fault& f : faults) {
        if (f.name == "Q") {
            for (circuit::Element& e : built.elements)
                e.crystal.rmOhm /= f.factor;
            continue;
        }
        circuit::Element& e = Named(built, f.name);
        if (e.kind == circuit::ElementKind::Crystal)
            e.crystal.fsHz += f.factor * kBandwidthHz;
        else
            e.value *= f.factor;
    }
    return built;
}

circuit::Element* SeriesBeside(circuit::Circuit& c, const std::string& crystal)
{
    const auto at = static_cast<std::size_t>(&Named(c, crystal) - c.elements.data());
    for (std::size_t i : {at - 1, at + 1})
        if (c.elements[i].kind == circuit::ElementKind::SeriesC)
            return &c.elements[i];
    return nullptr;
}

// The remedy carried out on the filter as it was truly built; a replaced
// capacitor suffers in its place what the old one did.
circuit::Circuit Remedied(circuit::Circuit built, const circuit::Circuit& design, const Finding& part)
{
    const double standardF = (part.standardPf + part.secondPf) * 1e-12;
    circuit::Element& e = Named(built, part.name);
    if (part.remedy == Remedy::ReplaceCapacitor) {
        e.value = standardF * e.value / Named(design, part.name).value;
    } else if (part.remedy == Remedy::AddSeriesTrim) {
        circuit::Element trim;
        trim.kind = circuit::ElementKind::SeriesC;
        trim.name = "trim";
        trim.value = standardF;
        built.elements.insert(built.elements.begin() + (&e - built.elements.data()) + 1, trim);
    } else if (part.remedy == Remedy::LargerSeriesCapacitor) {
        SeriesBeside(built, part.name)->value = standardF;
    } else if (part.remedy == Remedy::SwapCrystal) {
        e.crystal.fsHz = Named(design, part.name).crystal.fsHz;
    }
    return built;
}

// S21 in dB across the passband, by the test's own simulation.
std::vector<double> PassbandDb(const circuit::Circuit& c, double centreHz)
{
    const vna::TwoPortSweep sweep =
        test::MeasuredSweep(c, centreHz - 0.45 * kBandwidthHz, centreHz + 0.45 * kBandwidthHz, 91, 0, 0);
    std::vector<double> db;
    for (const vna::SweepPoint& p : sweep.points)
        db.push_back(20 * std::log10(std::abs(p.s21)));
    return db;
}

double RmsDifference(const std::vector<double>& a, const std::vector<double>& b)
{
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(sum / static_cast<double>(a.size()));
}

DiagnosisResult Measure(const Case& c, bool inputReflectionOnly = false);

// Carried out on the true filter, the remedy brings the passband closer to
// the design's, and the diagnosis predicted what it would then be.
void ExpectRemedyHelps(const Case& c, const DiagnosisResult& result, const Finding& part)
{
    const synthesis::SynthesizedFilter& design = Design(c.crystals);
    const double centreHz = design.achieved.centreHz;
    const circuit::Circuit built = Built(design.circuit, c.faults);
    const circuit::Circuit after = Remedied(built, design.circuit, part);
    const std::vector<double> designed = PassbandDb(design.circuit, centreHz);
    const std::vector<double> remedied = PassbandDb(after, centreHz);
    if (c.faults.size() == 1) {
        EXPECT_LT(RmsDifference(remedied, designed), 0.5 * RmsDifference(PassbandDb(built, centreHz), designed))
            << part.name;
    }
    const std::vector<response::CurvePoint> predicted =
        alignment::PredictedResponse(result, part, centreHz, -0.45 * kBandwidthHz, 0.45 * kBandwidthHz, 91);
    ASSERT_EQ(predicted.size(), remedied.size());
    for (std::size_t i = 0; i < predicted.size(); ++i)
        ASSERT_NEAR(predicted[i].s21Db, remedied[i], 0.3) << part.name << " at " << predicted[i].offsetHz << " Hz";
}

// `inputReflectionOnly`: as an .s1p of the filter's input, its output
// terminated in the load.
DiagnosisResult Measure(const Case& c, bool inputReflectionOnly)
{
    const synthesis::SynthesizedFilter& design = Design(c.crystals);
    const double centreHz = design.achieved.centreHz;
    const circuit::Circuit built = Built(design.circuit, c.faults);
    const double loHz = centreHz - 1.5 * kBandwidthHz, hiHz = centreHz + 1.5 * kBandwidthHz;
    // A file has one reference for both ports: with a load unlike the
    // source, the analyser's is the source's, and port 2 is converted. An
    // .s1p is of the input with the output ended in the load.
    const double sourceOhm = design.circuit.elements.front().value;
    vna::TwoPortSweep sweep = design.circuit.elements.back().value == sourceOhm || inputReflectionOnly
                                  ? test::MeasuredSweep(built, loHz, hiHz, 801, c.seed)
                                  : test::AnalyserSweep(built, loHz, hiHz, 801, c.seed, sourceOhm);
    if (inputReflectionOnly) {
        sweep.onePort = true;
        for (vna::SweepPoint& p : sweep.points)
            p.s21 = p.s12 = p.s22 = 0;
    }
    return alignment::Diagnose(design.circuit, sweep);
}

class DiagnosisOfFaults : public testing::TestWithParam<Case> {};

void ExpectFound(const Case& c, const DiagnosisResult& result);

TEST_P(DiagnosisOfFaults, RanksFindsAndMeasuresThePartsThatAreOff) { ExpectFound(GetParam(), Measure(GetParam())); }

// With loss in the crystals, the input's reflection alone tells the parts.
TEST_P(DiagnosisOfFaults, FromTheInputReflectionAlone)
{
    const DiagnosisResult result = Measure(GetParam(), true);
    EXPECT_TRUE(result.usedS11);
    ExpectFound(GetParam(), result);
}

void ExpectFound(const Case& c, const DiagnosisResult& result)
{
    ASSERT_EQ(result.problem, alignment::DiagnosisProblem::None);
    ASSERT_GE(result.parts.size(), c.faults.size());
    circuit::Circuit built = Built(Design(c.crystals).circuit, c.faults);
    for (std::size_t rank = 0; rank < result.parts.size(); ++rank) {
        const Finding& part = result.parts[rank];
        const auto fault = std::find_if(c.faults.begin(), c.faults.end(),
                                        [&](const Fault& f) { return f.name == part.name; });
        if (fault == c.faults.end()) {
            EXPECT_FALSE(part.significant) << part.name << " z " << part.z << " change " << part.changePct;
            EXPECT_GE(rank, c.faults.size()) << part.name << " ranked before a part that is off";
            continue;
        }
        EXPECT_LT(rank, c.faults.size()) << part.name;
        EXPECT_TRUE(part.significant) << part.name << " z " << part.z;
        if (part.quantity == DiagnosedQuantity::Q) {
            EXPECT_NEAR(part.estimated / part.designed, fault->factor, 0.02 * fault->factor);
            EXPECT_EQ(part.remedy, Remedy::None);
            continue;
        }
        const circuit::Element& truth = Named(built, part.name);
        if (part.quantity == DiagnosedQuantity::CapacitancePf) {
            EXPECT_NEAR(part.estimated, truth.value * 1e12, 0.02 * truth.value * 1e12) << part.name;
            EXPECT_EQ(part.remedy, Remedy::ReplaceCapacitor) << part.name;
        } else {
            ASSERT_EQ(part.quantity, DiagnosedQuantity::FsHz) << part.name;
            const double shiftHz = fault->factor * kBandwidthHz;
            EXPECT_NEAR(part.estimated, truth.crystal.fsHz, 3 + 0.03 * std::abs(shiftHz)) << part.name;
            const Remedy expected = shiftHz < 0                    ? Remedy::AddSeriesTrim
                                    : SeriesBeside(built, part.name) ? Remedy::LargerSeriesCapacitor
                                                                     : Remedy::SwapCrystal;
            EXPECT_EQ(part.remedy, expected) << part.name;
        }
        ExpectRemedyHelps(c, result, part);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Diagnosis, DiagnosisOfFaults,
    testing::Values(Case{"six_C2_10pct_high", 6, {{"C2", 1.10}}, 11},
                    Case{"six_X3_20pct_of_B_low", 6, {{"X3", -0.20}}, 12},
                    Case{"six_C1_8pct_low_and_X5_25pct_of_B_high", 6, {{"C1", 0.92}, {"X5", 0.25}}, 13},
                    Case{"six_end_X1_10pct_of_B_low", 6, {{"X1", -0.10}}, 14},
                    // S21 alone cannot tell C5 from its mirror image C1; S11 can.
                    Case{"six_C5_12pct_low_not_its_mirror_C1", 6, {{"C5", 0.88}}, 18},
                    Case{"ten_C5_15pct_high_and_X2_10pct_of_B_low", 10, {{"C5", 1.15}, {"X2", -0.10}}, 15},
                    Case{"ten_end_X10_30pct_of_B_high", 10, {{"X10", 0.30}}, 16},
                    Case{"ten_C9_6pct_low", 10, {{"C9", 0.94}}, 17},
                    Case{"ten_crystals_of_half_the_Q", 10, {{"Q", 0.5}}, 19},
                    Case{"six_measured_crystals_C3_9pct_high_and_X4_15pct_of_B_low", -6, {{"C3", 1.09}, {"X4", -0.15}},
                         20}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.label; });

// The ladder measured as a 50 Ω analyser measures it, both ways, and the
// file converted to the design's terminations: found as at the
// terminations. The measured crystals' ladder ends in a load unlike its
// source, so that each port has its own reference.
class DiagnosisThroughA50OhmAnalyser : public testing::TestWithParam<Case> {};

TEST_P(DiagnosisThroughA50OhmAnalyser, FindsThePartsAsAtTheTerminations)
{
    const Case& c = GetParam();
    const synthesis::SynthesizedFilter& design = Design(c.crystals);
    ASSERT_GT(design.circuit.elements.front().value, 100.0);
    const double centreHz = design.achieved.centreHz;
    const DiagnosisResult result = alignment::Diagnose(
        design.circuit, test::AnalyserSweep(Built(design.circuit, c.faults), centreHz - 1.5 * kBandwidthHz,
                                            centreHz + 1.5 * kBandwidthHz, 801, c.seed, 50));
    EXPECT_EQ(result.referral.referral, alignment::Referral::Renormalised);
    EXPECT_EQ(result.referral.sourceOhm, design.circuit.elements.front().value);
    EXPECT_EQ(result.referral.loadOhm, design.circuit.elements.back().value);
    ExpectFound(c, result);  // with no faults: nothing significant
}

INSTANTIATE_TEST_SUITE_P(
    Diagnosis, DiagnosisThroughA50OhmAnalyser,
    testing::Values(Case{"six_C2_10pct_high", 6, {{"C2", 1.10}}, 41},
                    Case{"six_measured_crystals_C3_9pct_high", -6, {{"C3", 1.09}}, 42},
                    Case{"six_built_exactly", 6, {}, 43},
                    Case{"six_measured_crystals_built_exactly", -6, {}, 44}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.label; });

class DiagnosisOfExactBuild : public testing::TestWithParam<int> {};

TEST_P(DiagnosisOfExactBuild, ShowsNothingSignificantInNoise)
{
    for (unsigned seed : {21u, 22u, 23u}) {
        const DiagnosisResult result = Measure(Case{"exact", GetParam(), {}, seed});
        ASSERT_EQ(result.problem, alignment::DiagnosisProblem::None);
        for (const Finding& part : result.parts)
            EXPECT_FALSE(part.significant) << "seed " << seed << ": " << part.name << " z " << part.z << " change "
                                           << part.changePct << " %";
        // Down to the noise, 0.1 % of each reading (less where the
        // stopband sinks below the analyser's floor).
        EXPECT_LT(result.rmsResidual, 1.05e-3 / std::sqrt(2.0)) << "seed " << seed;
    }
}

TEST_P(DiagnosisOfExactBuild, ShowsNothingSignificantForCrystalsAsBought)
{
    // Every crystal's C0 5 % and its Q 15 % off the design's, which the
    // model takes as designed.
    const synthesis::SynthesizedFilter& design = Design(GetParam());
    for (unsigned seed : {31u, 32u, 33u}) {
        std::mt19937 random(seed);
        std::normal_distribution<double> gauss(0, 1);
        circuit::Circuit built = design.circuit;
        for (circuit::Element& e : built.elements) {
            e.crystal.c0F *= 1 + 0.05 * gauss(random);
            e.crystal.rmOhm *= 1 + 0.15 * gauss(random);
        }
        const double centreHz = design.achieved.centreHz;
        const DiagnosisResult result = alignment::Diagnose(
            design.circuit,
            test::MeasuredSweep(built, centreHz - 1.5 * kBandwidthHz, centreHz + 1.5 * kBandwidthHz, 801, seed));
        ASSERT_EQ(result.problem, alignment::DiagnosisProblem::None);
        for (const Finding& part : result.parts)
            EXPECT_FALSE(part.significant) << "seed " << seed << ": " << part.name << " change " << part.changePct;
    }
}

INSTANTIATE_TEST_SUITE_P(Diagnosis, DiagnosisOfExactBuild, testing::Values(6, 10),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "_crystals";
                         });

}  // namespace
}  // namespace rx57::diagnosis_tests
