// The worst return loss a design's tabs, sheet and rx57-report show, checked
// against the designs swept by the tests' own ABCD product (shares nothing
// with calc/): the band is found on that sweep by the rule the caption
// states, and S11 is read there. Taken across the -3 dB band the figure is
// decided by the band's edges, where half the power is already reflected.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <optional>
#include <string>
#include <vector>

#include "calc/circuit/ladder_csv.h"
#include "calc/study/design_study.h"
#include "tests/calc/alignment/measured_ladder.h"

namespace rx57::study {
namespace {

struct MatchSweep {
    std::vector<double> hz, s21Db, returnLossDb;
};

MatchSweep SweepForMatch(const test::Ladder& ladder, double loHz, double hiHz)
{
    constexpr int kPoints = 40001;
    MatchSweep sweep;
    for (int i = 0; i < kPoints; ++i) {
        const double hz = loHz + (hiHz - loHz) * i / (kPoints - 1);
        const test::TwoPortAt at = test::LadderAt(ladder, hz);
        sweep.hz.push_back(hz);
        sweep.s21Db.push_back(20 * std::log10(std::abs(at.s21)));
        sweep.returnLossDb.push_back(-20 * std::log10(std::abs(at.s11)));
    }
    return sweep;
}

// Read off the sweep as a builder reads the screen: the peak, the deepest
// valley between humps inside the -3 dB edges, and the return loss at each
// sample from the first to the last within the band's depth of the peak.
struct HandReading {
    double depthDb = 0;
    double worstInBandDb = INFINITY;
    double worstInside3DbDb = INFINITY;
};

HandReading ReadByHand(const MatchSweep& sweep)
{
    const std::size_t peak =
        std::size_t(std::max_element(sweep.s21Db.begin(), sweep.s21Db.end()) - sweep.s21Db.begin());
    const double peakDb = sweep.s21Db[peak];
    std::size_t lo3 = peak, hi3 = peak;
    while (lo3 > 0 && sweep.s21Db[lo3 - 1] > peakDb - 3)
        --lo3;
    while (hi3 + 1 < sweep.hz.size() && sweep.s21Db[hi3 + 1] > peakDb - 3)
        ++hi3;
    double deepest = peakDb;
    for (std::size_t i = lo3 + 1; i < hi3; ++i)
        if (sweep.s21Db[i] < sweep.s21Db[i - 1] && sweep.s21Db[i] <= sweep.s21Db[i + 1])
            deepest = std::min(deepest, sweep.s21Db[i]);
    HandReading reading;
    // Ripple below 0.01 dB is no ripple: the band is then where S21 is
    // within 1 dB of its peak.
    reading.depthDb = peakDb - deepest >= 0.01 ? peakDb - deepest : 1.0;
    std::size_t first = lo3, last = hi3;
    while (sweep.s21Db[first] < peakDb - reading.depthDb)
        ++first;
    while (sweep.s21Db[last] < peakDb - reading.depthDb)
        --last;
    for (std::size_t i = first; i <= last; ++i)
        reading.worstInBandDb = std::min(reading.worstInBandDb, sweep.returnLossDb[i]);
    for (std::size_t i = lo3; i <= hi3; ++i)
        reading.worstInside3DbDb = std::min(reading.worstInside3DbDb, sweep.returnLossDb[i]);
    return reading;
}

struct MatchCase {
    const char* name;
    synthesis::ResponseType type;
    int crystals;
    double rippleDb;
    // What the caption names, what the figure must reach, and what the
    // figure across the -3 dB band stays below.
    std::string caption;
    double atLeastDb;
    double acrossThe3DbBandBelowDb;
};

class PassbandMatchOfDesign : public testing::TestWithParam<MatchCase> {};

TEST_P(PassbandMatchOfDesign, IsTheWorstReturnLossWhereS21IsWithinItsBandOfThePeak)
{
    const MatchCase& c = GetParam();
    synthesis::SynthesisInputs in;
    in.fsHz = 4432190;
    in.lmH = 0.10212;
    in.c0Pf = 4;
    in.q = 100000;
    in.crystals = c.crystals;
    in.type = c.type;
    in.rippleDb = c.rippleDb;
    in.bandwidthHz = 2400;
    const DesignStudy studied = Study(SynthesisRequest{in, std::nullopt, std::nullopt}, StudyOptions{});
    ASSERT_TRUE(studied.HasDesign()) << studied.message;
    ASSERT_TRUE(studied.match);

    const std::optional<test::Ladder> ladder = test::ParseLadderCsv(circuit::LadderCsv(studied.simulated));
    ASSERT_TRUE(ladder);
    const double centreHz = studied.fsHz + studied.figures.centreOffsetHz.value_or(0);
    const HandReading hand = ReadByHand(SweepForMatch(*ladder, centreHz - 2 * in.bandwidthHz, centreHz + 2 * in.bandwidthHz));

    EXPECT_NEAR(studied.match->depthDb, hand.depthDb, 0.002);
    EXPECT_NEAR(studied.match->worstReturnLossDb, hand.worstInBandDb, 0.05);
    EXPECT_GE(studied.match->worstReturnLossDb, c.atLeastDb);
    // The -3 dB band's edges would have decided it, a figure no builder
    // tunes for.
    EXPECT_LT(hand.worstInside3DbDb, c.acrossThe3DbBandBelowDb);
    EXPECT_EQ(studied.passbandRows.back().first, c.caption);
    EXPECT_EQ(studied.sheet.figures[studied.figureRows.size() + 3].first, c.caption);
}

// A lossless Chebyshev of ripple r reflects 1 − 10^(−r/10) of the power at
// its valleys: 16.4 dB of return loss for 0.1 dB, 9.6 dB for 0.5 dB; a
// monotone curve 1 dB down reflects 20.6 %, 6.9 dB. The crystals' loss
// (Q 100000) moves that by a dB or so either way, and smooths the 0.1 dB
// ripple of five crystals to 0.09 dB: the band follows the curve drawn, not
// the ripple asked for. The five-crystal filter is the one a builder found
// reported at 4.12 dB, though S11 is below -17 dB all across its passband.
INSTANTIATE_TEST_SUITE_P(
    Designs, PassbandMatchOfDesign,
    testing::Values(MatchCase{"FiveCrystalChebyshev01", synthesis::ResponseType::Chebyshev, 5, 0.1,
                              "Nejhorší útlum odrazu (kde S21 je nejvýše 0.09 dB pod vrcholem)", 16.9, 4.2},
                    MatchCase{"EightCrystalChebyshev05", synthesis::ResponseType::Chebyshev, 8, 0.5,
                              "Nejhorší útlum odrazu (kde S21 je nejvýše 0.50 dB pod vrcholem)", 8.0, 6.0},
                    MatchCase{"FourCrystalButterworth", synthesis::ResponseType::Butterworth, 4, 0.1,
                              "Nejhorší útlum odrazu (kde S21 je nejvýše 1.00 dB pod vrcholem)", 7.0, 3.6}),
    [](const testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rx57::study
