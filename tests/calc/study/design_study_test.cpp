// The study is one value every front end reads: its sweep, its figures and
// its sheet must all be of the circuit it says it simulates. Checked here
// against laws that share no code with the study: power conservation in a
// lossless ladder, the circuit's own S21, and a synthesis that, given again,
// gives the same study.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <tuple>

#include "calc/circuit/circuit_response.h"
#include "calc/study/design_study.h"
#include "calc/study/figure_text.h"
#include "tests/calc/response/test_design.h"

namespace rx57::study {
namespace {

using response::test::DefaultDesign;
using response::test::DefaultWorkingValues;

TableDesign DefaultTable(int crystals) { return {DefaultDesign(crystals), DefaultWorkingValues()}; }

synthesis::SynthesisInputs EightCrystalChebyshev()
{
    synthesis::SynthesisInputs in;
    in.fsHz = 4432190;
    in.lmH = 0.10212;
    in.c0Pf = 4;
    in.crystals = 8;
    in.type = synthesis::ResponseType::Chebyshev;
    in.rippleDb = 0.5;
    in.bandwidthHz = 2400;
    return in;
}

// |S21|² + |S11|² = 1 at every point when nothing in the circuit loses
// power: S21 (the curve), S11 (the match) and the circuit are one.
struct LosslessCase {
    const char* name;
    bool synthesized;
    bool matched;
};

class LosslessStudy : public testing::TestWithParam<LosslessCase> {};

TEST_P(LosslessStudy, ConservesPowerAtEveryPointOfItsSweep)
{
    StudyOptions options;
    options.q = 1e15;
    options.matched = GetParam().matched;
    options.matching.inductorQ = 0;  // lossless coils
    options.points = 201;
    DesignStudy studied;
    if (GetParam().synthesized) {
        synthesis::SynthesisInputs in = EightCrystalChebyshev();
        in.q = 1e15;
        studied = Study(SynthesisRequest{in, std::nullopt, std::nullopt}, options);
    } else {
        studied = Study(DefaultTable(6), options);
    }
    ASSERT_TRUE(studied.HasDesign()) << studied.message;
    ASSERT_EQ(studied.sweep.size(), 201u);
    for (const StudyPoint& point : studied.sweep) {
        const double s21 = std::pow(10, point.s21Db / 20);
        const double s11 = std::pow(10, point.s11Db / 20);
        EXPECT_NEAR(s21 * s21 + s11 * s11, 1, 1e-9) << point.offsetHz;
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, LosslessStudy,
                         testing::Values(LosslessCase{"TableDesign", false, false},
                                         LosslessCase{"TableDesignMatched", false, true},
                                         LosslessCase{"Synthesized", true, false},
                                         LosslessCase{"SynthesizedMatched", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DesignStudy, CurveIsOfTheCircuitItSimulates)
{
    StudyOptions options;
    options.values = response::ValueChoice::E12;
    options.termination = response::Termination::CG;
    options.c0Pf = 3.5;
    options.q = 80000;
    options.points = 101;
    const DesignStudy studied = Study(DefaultTable(8), options);
    ASSERT_TRUE(studied.HasDesign());
    for (const StudyPoint& point : studied.sweep)
        EXPECT_NEAR(point.s21Db, circuit::S21Db(studied.simulated, studied.fsHz, point.offsetHz), 1e-9);
    // Plain E12 values: every capacitor of the circuit is one the table lists as fitted.
    EXPECT_EQ(studied.simulated, studied.used);
    EXPECT_NE(studied.used, studied.exact);
}

TEST(DesignStudy, MatchingBringsTheEndsToZ0AtTheCentre)
{
    StudyOptions options;
    options.matched = true;
    options.matching.systemOhm = 50;
    const DesignStudy studied = Study(DefaultTable(5), options);
    ASSERT_TRUE(studied.HasDesign());
    EXPECT_EQ(studied.simulated.elements.front().value, 50);
    EXPECT_EQ(studied.simulated.elements.back().value, 50);
    EXPECT_EQ(studied.simulated, studied.matchedForms[0]);
    EXPECT_NE(studied.matchedForms[0], studied.matchedForms[1]);
    // The sheet lists the sections' parts after the figures the tab shows.
    ASSERT_GT(studied.sheet.figures.size(), studied.figureRows.size() + studied.passbandRows.size());
    EXPECT_EQ(studied.sheet.figures[studied.figureRows.size() + studied.passbandRows.size()].second, "50 Ω");
}

TEST(DesignStudy, AFilterGivenAgainIsTheSameStudy)
{
    StudyOptions options;
    options.values = response::ValueChoice::E24;
    const SynthesisRequest request{EightCrystalChebyshev(), DefaultTable(8), std::nullopt};
    const DesignStudy first = Study(request, options);
    ASSERT_TRUE(first.HasDesign());
    SynthesisRequest again = request;
    again.synthesized = first.synthesis;
    const DesignStudy second = Study(again, options);
    ASSERT_EQ(second.sweep.size(), first.sweep.size());
    for (std::size_t i = 0; i < first.sweep.size(); ++i) {
        EXPECT_EQ(second.sweep[i].s21Db, first.sweep[i].s21Db);
        EXPECT_EQ(second.sweep[i].groupDelayS, first.sweep[i].groupDelayS);
    }
    EXPECT_EQ(second.figureRows, first.figureRows);
    EXPECT_EQ(second.comparison.size(), first.sweep.size());
}

TEST(DesignStudy, SpanIsThreeBandwidthsEachSideOfTheCentreUnlessGiven)
{
    StudyOptions options;
    options.points = 11;
    const DesignStudy studied = Study(SynthesisRequest{EightCrystalChebyshev(), std::nullopt, std::nullopt}, options);
    ASSERT_TRUE(studied.HasDesign());
    const synthesis::Achieved& achieved = studied.synthesis.filter->achieved;
    EXPECT_NEAR(studied.hiOffsetHz - studied.loOffsetHz, 6 * achieved.bandwidth6Hz, 1e-6);
    EXPECT_NEAR((studied.hiOffsetHz + studied.loOffsetHz) / 2, achieved.centreHz - studied.fsHz, 1e-6);
    EXPECT_EQ(studied.sweep.front().offsetHz, studied.loOffsetHz);
    EXPECT_EQ(studied.sweep.back().offsetHz, studied.hiOffsetHz);

    // A table design's as well: its passband's edges found here by bisection
    // on the exact circuit's own S21.
    const DesignStudy table = Study(DefaultTable(6), options);
    ASSERT_TRUE(table.HasDesign());
    double peakHz = 0, peakDb = -INFINITY;
    for (double offset = -2400; offset <= 4800; offset += 1) {
        const double db = circuit::S21Db(table.exact, table.fsHz, offset);
        if (db > peakDb)
            std::tie(peakHz, peakDb) = std::pair{offset, db};
    }
    const auto edge = [&](double inside, double outside) {
        for (int step = 0; step < 60; ++step) {
            const double middle = (inside + outside) / 2;
            (circuit::S21Db(table.exact, table.fsHz, middle) > peakDb - 6 ? inside : outside) = middle;
        }
        return inside;
    };
    const double lo6 = edge(peakHz, peakHz - 4800), hi6 = edge(peakHz, peakHz + 4800);
    EXPECT_NEAR(table.loOffsetHz, (lo6 + hi6) / 2 - 3 * (hi6 - lo6), 0.01 * (hi6 - lo6));
    EXPECT_NEAR(table.hiOffsetHz, (lo6 + hi6) / 2 + 3 * (hi6 - lo6), 0.01 * (hi6 - lo6));

    options.spanHz = std::pair{-1000.0, 3000.0};
    const DesignStudy given = Study(DefaultTable(4), options);
    EXPECT_EQ(given.sweep.front().offsetHz, -1000);
    EXPECT_EQ(given.sweep.back().offsetHz, 3000);
}

TEST(DesignStudy, NoDesignIsSaidInCzech)
{
    WorkingValues swapped = DefaultWorkingValues();
    swapped.Lm = -swapped.Lm;  // what frequencies typed out of order give
    const DesignStudy table = Study(TableDesign{DefaultDesign(5), swapped}, {});
    EXPECT_EQ(table.problem, StudyProblem::NotSimulable);
    EXPECT_TRUE(table.sweep.empty());

    synthesis::SynthesisInputs tooWide = EightCrystalChebyshev();
    tooWide.bandwidthHz = 40000;
    const DesignStudy synthesized = Study(SynthesisRequest{tooWide, std::nullopt, std::nullopt}, {});
    EXPECT_EQ(synthesized.problem, StudyProblem::NotSynthesized);
    EXPECT_NE(synthesized.message.find("Nejširší pásmo"), std::string::npos) << synthesized.message;
}

batch::MeasuredCrystal Measured(std::string id, double fsKhz, double lmH)
{
    batch::MeasuredCrystal crystal;
    crystal.id = std::move(id);
    crystal.fsKhz = fsKhz;
    crystal.lmH = lmH;
    return crystal;
}

// A batch's study is the core's choice of crystals as it is, beside the
// ideal of identical crystals swept at the same offsets.
TEST(DesignStudy, BatchIsTheBuiltFilterBesideItsIdeal)
{
    BatchRequest request;
    for (int k = 0; k < 7; ++k)
        request.batch.push_back(Measured("K" + std::to_string(k + 1), 4432.19 + 0.03 * k, 0.1021 + 0.0004 * k));
    request.crystals = 5;
    request.bandwidthHz = 2400;
    StudyOptions options;
    options.points = 301;
    const DesignStudy studied = Study(request, options);
    ASSERT_TRUE(studied.HasDesign()) << studied.message;

    const batch::BatchOutcome core = batch::DesignFromBatch(request);
    ASSERT_TRUE(core.design);
    EXPECT_EQ(studied.used, core.design->built.circuit);
    EXPECT_EQ(studied.exact, core.design->ideal);
    EXPECT_EQ(studied.fsHz, core.design->average.fsHz);
    ASSERT_EQ(studied.comparison.size(), studied.sweep.size());
    for (std::size_t i = 0; i < studied.sweep.size(); i += 50) {
        EXPECT_NEAR(studied.sweep[i].s21Db, circuit::S21Db(core.design->built.circuit, studied.fsHz,
                                                           studied.sweep[i].offsetHz), 1e-9);
        EXPECT_NEAR(studied.comparison[i].s21Db,
                    circuit::S21Db(core.design->ideal, studied.fsHz, studied.sweep[i].offsetHz), 1e-9);
    }

    request.batch.resize(3);
    const DesignStudy tooFew = Study(request, options);
    EXPECT_EQ(tooFew.problem, StudyProblem::NotFromBatch);
    EXPECT_EQ(tooFew.message, batch::DesignFromBatch(request).problem);
    EXPECT_FALSE(tooFew.message.empty());
}

// The workbench's figures are written by Qt, which rounds a tie away from
// zero; the core's text must read the same.
struct DecimalCase {
    double value;
    int decimals;
    const char* text;
};

class FigureDecimal : public testing::TestWithParam<DecimalCase> {};

TEST_P(FigureDecimal, RoundsAsTheWindowWrites)
{
    EXPECT_EQ(Decimal(GetParam().value, GetParam().decimals), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    TiesAndNeighbours, FigureDecimal,
    testing::Values(DecimalCase{0.125, 2, "0.13"}, DecimalCase{0.1249, 2, "0.12"}, DecimalCase{0.375, 2, "0.38"},
                    DecimalCase{2.5, 0, "3"}, DecimalCase{-2.5, 0, "-3"}, DecimalCase{0.5, 0, "1"},
                    DecimalCase{1.0005, 3, "1.000"},  // 1.0005 is just below the tie as a double
                    DecimalCase{-0.0001, 3, "-0.000"}, DecimalCase{2400, 3, "2400.000"},
                    DecimalCase{31.855, 2, "31.86"}));

}  // namespace
}  // namespace rx57::study
