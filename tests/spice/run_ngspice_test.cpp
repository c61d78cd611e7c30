#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "tests/spice/needs_ngspice.h"
#include "tests/spice/reference_ladder.h"
#include "tests/support/ladder_csv.h"
#include "tests/support/run_ngspice.h"
#include "tests/support/spice_figures.h"
#include "tests/support/spice_netlist.h"

namespace rx57::test {
namespace {

const ReferenceLadder kOneCrystal{50, 50, {{"crystal", 0, 0, {4432190, 0.0862, 4.1, 10}}}};

bool Contains(const std::string& text, const std::string& fragment) { return text.find(fragment) != std::string::npos; }

TEST(SpiceCheck, AMissingSimulatorIsNamed)
{
    const Ladder ladder = *ParseLadderCsv(ReferenceCsv(kOneCrystal));
    std::string why;
    EXPECT_FALSE(RunNgspice(SpiceNetlist(ladder, 4.43e6, 4.44e6, 11), &why, "/nonexistent/ngspice"));
    EXPECT_TRUE(Contains(why, "/nonexistent/ngspice is not installed")) << why;
}

TEST(SpiceCheck, AMalformedCsvNamesItsLine)
{
    std::string csv = ReferenceCsv(kOneCrystal);
    csv.replace(csv.find("crystal"), 7, "crystals");
    std::string why;
    EXPECT_FALSE(SpiceFigures(csv, 4.43e6, 4.44e6, 101, &why));
    EXPECT_EQ(why, "ladder CSV line 3: unknown element: crystals");
}

TEST(SpiceCheck, ASweepOfTwoPointsIsRefused)
{
    std::string why;
    EXPECT_FALSE(SpiceCurve(ReferenceCsv(kOneCrystal), 4.43e6, 4.44e6, 2, &why));
    EXPECT_TRUE(Contains(why, "at least 3 points")) << why;
}

class SpiceRun : public NeedsNgspice<> {};

TEST_F(SpiceRun, AnErrorInTheNetlistQuotesNgspice)
{
    const std::string netlist = "broken\nV1 in 0 dc 0 ac 2\nX1 in 0 nosuch\n.control\nac lin 3 1 2\n"
                                "wrdata s21.data v(in)\nquit 0\n.endc\n.end\n";
    std::string why;
    EXPECT_FALSE(RunNgspice(netlist, &why));
    EXPECT_TRUE(Contains(why, "ngspice failed")) << why;
    EXPECT_TRUE(Contains(why, "nosuch")) << why;
}

TEST_F(SpiceRun, ASweepThatMissesAnEdgeGivesNoFigures)
{
    std::string why;
    // Only the upper skirt: the -6 dB edge below the peak is outside.
    EXPECT_FALSE(SpiceFigures(ReferenceCsv(kOneCrystal), 4432190, 4432190 + 8000, 101, &why));
    EXPECT_EQ(why, "the -6 dB band does not fit in the sweep");
}

TEST_F(SpiceRun, FiguresOfABareArmFollowItsReactance)
{
    // Between 50 ohm terminations a 10 ohm arm passes 100 / 110 at resonance
    // and falls L dB where its reactance X is 110 sqrt(10^(L/10) - 1). As
    // X = 2 pi Lm (f - fs^2 / f), the two frequencies of reactance -X and +X
    // lie exactly X / (2 pi Lm) apart.
    const ReferenceLadder bareArm{50, 50, {{"crystal", 0, 0, {4432190, 0.0862, 0, 10}}}};
    const auto widthHz = [](double levelDb) {
        return 110 * std::sqrt(std::pow(10, levelDb / 10) - 1) / (2 * std::numbers::pi * 0.0862);
    };
    std::string why;
    const auto figures = SpiceFigures(ReferenceCsv(bareArm), 4432190 - 2000, 4432190 + 2000, 4001, &why);
    ASSERT_TRUE(figures) << why;
    const double lossAtResonanceDb = -20 * std::log10(100.0 / 110);
    EXPECT_NEAR(figures->peakDb, -lossAtResonanceDb, 1e-9);
    EXPECT_NEAR(figures->peakHz, 4432190, 1e-6);
    EXPECT_NEAR(figures->minus3Db.WidthHz(), widthHz(3), 0.01);
    EXPECT_NEAR(figures->minus6Db.WidthHz(), widthHz(6), 0.01);
    EXPECT_NEAR(figures->centreHz, 4432190, 0.01);
    // The chord between the samples beside the crest lies a little below it.
    EXPECT_NEAR(figures->insertionLossDb, lossAtResonanceDb, 1e-5);
    EXPECT_EQ(figures->rippleDb, 0);
}

}  // namespace
}  // namespace rx57::test
