#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <ostream>
#include <string>

#include "tests/spice/needs_ngspice.h"
#include "tests/spice/reference_ladder.h"
#include "tests/support/spice_figures.h"

namespace rx57::test {
namespace {

// ngspice agrees to about 1e-10 dB even 900 dB down a 20-crystal skirt. Data
// printed to ngspice's default 8 digits would miss this by 1e-7 dB, a 1
// milliohm stand-in for a lossless arm by 1e-4 dB.
constexpr double kAgreementDb = 1e-8;

struct OneCrystal {
    const char* name;
    double sourceOhm;
    double loadOhm;
    ReferenceCrystal crystal;
};

void PrintTo(const OneCrystal& row, std::ostream* out) { *out << row.name; }

class OneCrystalThroughNgspice : public NeedsNgspice<testing::TestWithParam<OneCrystal>> {};

// |S21| of a series impedance Z between Rs and RL is 2 sqrt(Rs RL) / |Rs + RL + Z|.
TEST_P(OneCrystalThroughNgspice, MatchesTheSeriesImpedanceFormula)
{
    const OneCrystal& c = GetParam();
    const double fs = c.crystal.fsHz;
    // 1 kHz steps from below the series to above the parallel resonance,
    // with a point on the series resonance.
    const double loHz = fs - 2000;
    const double hiHz = fs + 12000;
    const int points = 15;
    std::string why;
    const auto curve =
        SpiceCurve(ReferenceCsv({c.sourceOhm, c.loadOhm, {{"crystal", 0, 0, c.crystal}}}), loHz, hiHz, points, &why);
    ASSERT_TRUE(curve) << why;
    ASSERT_EQ(curve->size(), static_cast<std::size_t>(points));
    EXPECT_NEAR(curve->front().hz, loHz, 1e-6);
    EXPECT_NEAR(curve->back().hz, hiHz, 1e-6);
    for (const CurvePoint& point : *curve) {
        const Complex total = c.sourceOhm + c.loadOhm + CrystalImpedance(c.crystal, point.hz);
        const double expectedDb = 20 * std::log10(2 * std::sqrt(c.sourceOhm * c.loadOhm) / std::abs(total));
        EXPECT_NEAR(point.s21Db, expectedDb, kAgreementDb) << "at " << point.hz << " Hz";
    }
}

INSTANTIATE_TEST_SUITE_P(
    SpiceCheck, OneCrystalThroughNgspice,
    testing::Values(OneCrystal{"LosslessArmAlone", 50, 50, {4432190, 0.0862, 0, 0}},
                    OneCrystal{"LosslessWithHolder", 50, 50, {4432190, 0.0862, 4.1, 0}},
                    OneCrystal{"LossyWithHolder", 50, 50, {4432190, 0.0862, 4.1, 35}},
                    OneCrystal{"UnequalTerminations", 50, 200, {4432190, 0.0862, 4.1, 35}},
                    OneCrystal{"HighSourceLowLoad", 1641, 22, {9999870, 0.0124, 6.3, 8.5}}),
    [](const testing::TestParamInfo<OneCrystal>& info) { return std::string(info.param.name); });

class LadderThroughNgspice : public NeedsNgspice<> {
protected:
    static void ExpectAgreement(const ReferenceLadder& ladder, double loHz, double hiHz, int points)
    {
        std::string why;
        const auto curve = SpiceCurve(ReferenceCsv(ladder), loHz, hiHz, points, &why);
        ASSERT_TRUE(curve) << why;
        ASSERT_EQ(curve->size(), static_cast<std::size_t>(points));
        double worstDb = 0;
        for (const CurvePoint& point : *curve) {
            const double expectedDb = ReferenceS21Db(ladder, point.hz);
            EXPECT_NEAR(point.s21Db, expectedDb, kAgreementDb) << "at " << point.hz << " Hz";
            worstDb = std::max(worstDb, std::abs(point.s21Db - expectedDb));
        }
        std::ostringstream worst;
        worst << std::scientific << worstDb;
        RecordProperty("worst_difference_db", worst.str());
    }
};

TEST_F(LadderThroughNgspice, TwoCrystalsMatchTheChainMatrix)
{
    // Two slightly different crystals, one lossless, and capacitor-only nodes
    // that have no path to ground at DC.
    const ReferenceLadder ladder{975,
                                 975,
                                 {{"series_c", 150},
                                  {"shunt_c", 31.7},
                                  {"crystal", 0, 0, {4432190, 0.0862, 4.1, 12}},
                                  {"shunt_c", 36.8},
                                  {"crystal", 0, 0, {4432250.5, 0.0865, 3.9, 0}},
                                  {"shunt_c", 31.7},
                                  {"series_c", 150}}};
    ExpectAgreement(ladder, 4432190 - 8000, 4432190 + 8000, 801);
}

TEST_F(LadderThroughNgspice, EveryKindOfElementMatchesTheChainMatrix)
{
    const ReferenceLadder ladder{50,
                                 200,
                                 {{"shunt_l", 10, 0.5},
                                  {"series_l", 22, 2},
                                  {"series_c", 47},
                                  {"crystal", 0, 0, {10e6, 0.012, 5.5, 8}},
                                  {"shunt_l", 3.3},
                                  {"series_l", 1},
                                  {"shunt_c", 100}}};
    ExpectAgreement(ladder, 9.98e6, 10.03e6, 501);
}

}  // namespace
}  // namespace rx57::test
