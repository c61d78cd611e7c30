// The ladders builders make for one bag of capacitors and for little
// ringing, each synthesized for a 9 MHz crystal with its holder capacitance
// and loss, then read back from its ladder CSV and swept by the tests' own
// ABCD product (tests/calc/alignment/measured_ladder.h), which shares
// nothing with the synthesis: the bandwidth met, and each type's own
// property — Cohn's one capacitor value, a passband without a dip, a group
// delay flat across the -3 dB band, linear phase's skirts steeper than
// Bessel's, the QER's equal inner capacitors and less ripple than Cohn's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <optional>
#include <string>
#include <vector>

#include "calc/circuit/ladder_csv.h"
#include "calc/synthesis/response_types.h"
#include "calc/synthesis/synthesis.h"
#include "tests/calc/alignment/measured_ladder.h"
#include "tests/synthesis/ladder_sweep.h"

namespace rx57::shape_types_test {
namespace {

using test::Sweep;
using test::SweepOf;

using synthesis::ResponseType;


synthesis::SynthesisInputs CrystalOf(ResponseType type, int crystals, double bandwidthHz, double q)
{
    synthesis::SynthesisInputs in;
    in.fsHz = 8999200;
    in.lmH = 0.04925;
    in.c0Pf = 3.5;
    in.q = q;
    in.crystals = crystals;
    in.type = type;
    in.bandwidthHz = bandwidthHz;
    in.edgeDb = 6;
    return in;
}


struct Built {
    synthesis::SynthesizedFilter filter;
    test::Ladder ladder;
    Sweep sweep;
};

std::optional<Built> Build(ResponseType type, int crystals, double bandwidthHz, double q = 150000)
{
    const synthesis::SynthesisOutcome outcome = synthesis::Synthesize(CrystalOf(type, crystals, bandwidthHz, q));
    if (!outcome.filter)
        return std::nullopt;
    std::optional<test::Ladder> ladder = test::ParseLadderCsv(circuit::LadderCsv(outcome.filter->circuit));
    if (!ladder)
        return std::nullopt;
    Sweep sweep = SweepOf(*ladder, outcome.filter->achieved.centreHz, bandwidthHz);
    return Built{*outcome.filter, std::move(*ladder), std::move(sweep)};
}

struct ShapeCase {
    ResponseType type;
    int crystals;
    double bandwidthHz;
};

std::string CaseName(const testing::TestParamInfo<ShapeCase>& info)
{
    std::string name(synthesis::InfoOf(info.param.type).name);
    std::replace_if(name.begin(), name.end(), [](char c) { return c == '-' || c == '.'; }, '_');
    return name + "_" + std::to_string(info.param.crystals) + "_crystals";
}

class ShapeTypes : public testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTypes, MeetTheBandwidthAndTheirOwnShape)
{
    const ShapeCase& c = GetParam();
    const std::optional<Built> built = Build(c.type, c.crystals, c.bandwidthHz);
    ASSERT_TRUE(built);
    const auto [lo, hi] = built->sweep.Edges(6);
    EXPECT_NEAR((hi - lo) / c.bandwidthHz, 1, 0.01);
    if (c.type == ResponseType::Cohn) {
        std::vector<double> shunts;
        for (const test::LadderElement& e : built->ladder.path) {
            EXPECT_NE(e.kind, test::LadderElementKind::SeriesC) << "Cohn's ladder has no series capacitor";
            if (e.kind == test::LadderElementKind::ShuntC)
                shunts.push_back(e.cPf);
        }
        ASSERT_EQ(shunts.size(), std::size_t(c.crystals - 1));
        for (double pf : shunts)
            EXPECT_NEAR(pf / shunts.front(), 1, 1e-9);
        return;
    }
    // No dip; the delay flat across the -3 dB band: linear phase nearly as
    // flat as Bessel's, the Gaussians within a quarter.
    EXPECT_LT(built->sweep.DipDb(), 0.05);
    const bool linearPhase = c.type == ResponseType::LinearPhase005 || c.type == ResponseType::LinearPhase05;
    EXPECT_LT(built->sweep.DelaySpread(), linearPhase ? 0.08 : 0.25);
    if (!linearPhase)
        return;
    const std::optional<Built> bessel = Build(ResponseType::Bessel, c.crystals, c.bandwidthHz);
    ASSERT_TRUE(bessel);
    EXPECT_GT(built->sweep.AttenuationAt(1.5 * c.bandwidthHz), bessel->sweep.AttenuationAt(1.5 * c.bandwidthHz));
}

std::vector<ShapeCase> Cases()
{
    std::vector<ShapeCase> cases;
    for (int n : {4, 6, 8}) {
        cases.push_back({ResponseType::Cohn, n, 1000});
        for (ResponseType type : {ResponseType::Gaussian, ResponseType::Gaussian6, ResponseType::Gaussian12,
                                  ResponseType::LinearPhase005, ResponseType::LinearPhase05})
            cases.push_back({type, n, 400});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Synthesis, ShapeTypes, testing::ValuesIn(Cases()), CaseName);

// Cohn's ripple, with crystals good enough not to round it away, is the
// equal-element ladder's own and grows with N; the report gives it as the
// ladder has it.
TEST(CohnRipple, IsWhatTheLadderGives)
{
    const struct {
        int crystals;
        double rippleDb;
    } expected[] = {{4, 0.9}, {6, 1.6}, {8, 2.0}};
    for (const auto& e : expected) {
        const std::optional<Built> built = Build(ResponseType::Cohn, e.crystals, 1000, 1e6);
        ASSERT_TRUE(built);
        const double ripple = built->sweep.RippleDb();
        EXPECT_NEAR(built->filter.achieved.rippleDb, ripple, 0.05) << e.crystals << " crystals";
        EXPECT_NEAR(ripple, e.rippleDb, 0.15) << e.crystals << " crystals";
    }
}

// The QER keeps Cohn's one value for every inner capacitor and frees only
// the end sections: less ripple than Cohn's ladder of the same crystal, N
// and B across its whole passband, with skirts as steep. Crystals good
// enough not to round either.
TEST(QerAgainstCohn, LessRippleWithSkirtsAsSteep)
{
    for (int crystals : {4, 6, 8}) {
        SCOPED_TRACE(std::to_string(crystals) + " crystals");
        const std::optional<Built> qer = Build(ResponseType::Qer, crystals, 1000, 1e7);
        const std::optional<Built> cohn = Build(ResponseType::Cohn, crystals, 1000, 1e7);
        ASSERT_TRUE(qer && cohn);
        const auto [lo, hi] = qer->sweep.Edges(6);
        EXPECT_NEAR((hi - lo) / 1000, 1, 0.01);
        EXPECT_LT(qer->sweep.WholePassbandRippleDb(), 0.85 * cohn->sweep.RippleDb());
        EXPECT_LT(qer->sweep.ShapeFactor(), 1.02 * cohn->sweep.ShapeFactor());

        std::vector<double> shunts;
        std::vector<std::size_t> seriesAt;
        const std::vector<test::LadderElement>& path = qer->ladder.path;
        for (std::size_t i = 0; i < path.size(); ++i) {
            if (path[i].kind == test::LadderElementKind::ShuntC)
                shunts.push_back(path[i].cPf);
            if (path[i].kind == test::LadderElementKind::SeriesC)
                seriesAt.push_back(i);
        }
        ASSERT_EQ(shunts.size(), std::size_t(crystals - 1));
        for (std::size_t i = 2; i + 1 < shunts.size(); ++i)
            EXPECT_NEAR(shunts[i] / shunts[1], 1, 1e-9) << "inner capacitor " << i + 1;
        EXPECT_NEAR(shunts.back() / shunts.front(), 1, 1e-9);
        // A series capacitor only outside the end crystals.
        for (std::size_t i : seriesAt)
            EXPECT_TRUE(i == 0 || i + 1 == path.size()) << path[i].name;
        EXPECT_NEAR(qer->filter.achieved.rippleDb, qer->sweep.RippleDb(), 0.05);
    }
    for (int crystals : {2, 11}) {
        const synthesis::SynthesisOutcome outcome =
            synthesis::Synthesize(CrystalOf(ResponseType::Qer, crystals, 1000, 1e6));
        EXPECT_FALSE(outcome.filter);
        EXPECT_NE(outcome.message.find("QER má žebříček o 3 až 10 krystalech"), std::string::npos) << outcome.message;
    }
}

// Every size of the QER's table is one shape: the same ripple whichever
// edge B is given at, and the ripple this sweep sees across the whole
// passband. A row whose valley has turned into a shoulder by an edge shows
// one ripple at one edge and another at the other.
TEST(QerRows, AreOneShapeAtEitherEdge)
{
    for (int crystals = 3; crystals <= 10; ++crystals) {
        SCOPED_TRACE(std::to_string(crystals) + " crystals");
        synthesis::SynthesisInputs in = CrystalOf(ResponseType::Qer, crystals, 1000, 1e7);
        in.c0Pf = 0;
        const synthesis::SynthesisOutcome at6 = synthesis::Synthesize(in);
        in.edgeDb = 3;
        const synthesis::SynthesisOutcome at3 = synthesis::Synthesize(in);
        ASSERT_TRUE(at6.filter && at3.filter);
        EXPECT_NEAR(at6.filter->achieved.rippleDb, at3.filter->achieved.rippleDb, 0.05);
        const std::optional<test::Ladder> ladder = test::ParseLadderCsv(circuit::LadderCsv(at6.filter->circuit));
        ASSERT_TRUE(ladder);
        const Sweep sweep = SweepOf(*ladder, at6.filter->achieved.centreHz, 1000);
        EXPECT_NEAR(sweep.WholePassbandRippleDb(), at6.filter->achieved.rippleDb, 0.05);
        EXPECT_LT(at6.filter->achieved.rippleDb, 3);
    }
}

// A Chebyshev ladder whose crystals' loss would round its passband into a
// hump: the loss designed in, it still shows the ripple asked for.
TEST(LossyChebyshev, HoldsItsRipple)
{
    synthesis::SynthesisInputs in = CrystalOf(ResponseType::Chebyshev, 8, 1000, 100000);
    in.rippleDb = 0.1;
    const synthesis::SynthesisOutcome outcome = synthesis::Synthesize(in);
    ASSERT_TRUE(outcome.filter) << outcome.message;
    const std::optional<test::Ladder> ladder = test::ParseLadderCsv(circuit::LadderCsv(outcome.filter->circuit));
    ASSERT_TRUE(ladder);
    const Sweep sweep = SweepOf(*ladder, outcome.filter->achieved.centreHz, 1000);
    EXPECT_GT(outcome.filter->achieved.insertionLossDb, 3);
    EXPECT_NEAR(sweep.RippleDb(), 0.1, 0.05);
    const auto [lo, hi] = sweep.Edges(6);
    EXPECT_NEAR((hi - lo) / 1000, 1, 0.01);
}

}  // namespace
}  // namespace rx57::shape_types_test
