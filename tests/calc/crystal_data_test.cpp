/*
 * Checks what DeriveCrystalData works out from a crystal's series frequency, motional inductance,
 * holder capacitance and Q. The first table puts the results back into the circuit's equations, so
 * it does not repeat the formulas under test; one crystal with known numbers then fixes the
 * absolute values. The rest covers the edges: no holder capacitance, which loses only the parallel
 * resonance, and inputs for which nothing at all is returned.
 */
#include "calc/crystal_data.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>

namespace rx57 {
namespace {

constexpr double kPicofarad = 1e-12;

struct CrystalCase {
    const char* name;
    double fsHz, lmH, c0Pf, q;
};

class DerivedCrystal : public testing::TestWithParam<CrystalCase> {};

// Checked against what the values mean rather than the formulas that give
// them: the motional arm resonates at fs, Q is its reactance over Rm, and at
// fp the arm's reactance cancels that of C0.
TEST_P(DerivedCrystal, MeansWhatTheCircuitSays)
{
    const CrystalCase& c = GetParam();
    const std::optional<CrystalData> data = DeriveCrystalData(c.fsHz, c.lmH, c.c0Pf, c.q);
    ASSERT_TRUE(data.has_value());
    const double omegaS = 2 * std::numbers::pi * c.fsHz;
    // The difference of two large reactances is measured against one of them: at the default
    // readings each is about 2.8 megohm, so 1e-9 allows some 3 milliohm.
    EXPECT_NEAR(omegaS * c.lmH - 1 / (omegaS * data->cmF), 0, 1e-9 * omegaS * c.lmH);
    EXPECT_NEAR(omegaS * c.lmH / data->rmOhm, c.q, 1e-12 * c.q);
    ASSERT_TRUE(data->fpHz.has_value());
    EXPECT_GT(*data->fpHz, c.fsHz);
    const double omegaP = 2 * std::numbers::pi * *data->fpHz;
    const double motional = omegaP * c.lmH - 1 / (omegaP * data->cmF);
    // Looser than the checks above because the subtraction loses digits: at the default readings
    // about 9 kilohm remain of two terms near 2.8 megohm.
    EXPECT_NEAR(motional, 1 / (omegaP * c.c0Pf * kPicofarad), 1e-6 * motional);
}

// The Q values spread Rm widely, from about 19 kilohm for LowQ_LargeC0 down to about 0.11 ohm for
// NearlyLossless. The parallel resonance is checked on reactances alone, so the loss must not
// shift it.
INSTANTIATE_TEST_SUITE_P(
    Crystals, DerivedCrystal,
    testing::Values(CrystalCase{"DefaultReadings_C0_4pF", 4432190, 0.10212121371361625, 4, 100000},
                    CrystalCase{"TenMegahertz_SmallC0", 10e6, 0.0125, 0.5, 20000},
                    CrystalCase{"LowQ_LargeC0", 3579545, 0.0834, 30, 100},
                    CrystalCase{"NearlyLossless", 8867238, 0.02, 6.5, 10e6}),
    [](const testing::TestParamInfo<CrystalCase>& info) { return std::string(info.param.name); });

// Rm can be followed by hand: 2 pi * 10e6 * 0.0125 / 100000 = 7.854 ohm.
TEST(DerivedCrystal, KnownValuesOfATenMegahertzCrystal)
{
    const std::optional<CrystalData> data = DeriveCrystalData(10e6, 0.0125, 5, 100000);
    ASSERT_TRUE(data.has_value());
    EXPECT_NEAR(data->cmF, 20.2642367284676e-15, 1e-24);
    EXPECT_NEAR(data->rmOhm, 7.853981633974483, 1e-12);
    ASSERT_TRUE(data->fpHz.has_value());
    EXPECT_NEAR(*data->fpHz, 10020243.746, 0.001);
}

// Zero is a valid holder capacitance, unlike a negative one. With nothing across the arm there is
// nothing to resonate with it, so fp stays empty while Cm is still given.
TEST(DerivedCrystal, WithoutHolderCapacitanceThereIsNoParallelResonance)
{
    const std::optional<CrystalData> data = DeriveCrystalData(4432190, 0.1, 0, 100000);
    ASSERT_TRUE(data.has_value());
    EXPECT_GT(data->cmF, 0);
    EXPECT_FALSE(data->fpHz.has_value());
}

struct RefusedCase {
    const char* name;
    double fsHz, lmH, c0Pf, q;
};

class RefusedCrystal : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedCrystal, GivesNothing)
{
    const RefusedCase& c = GetParam();
    EXPECT_FALSE(DeriveCrystalData(c.fsHz, c.lmH, c.c0Pf, c.q).has_value());
}

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Each case spoils one argument of an otherwise valid set, so the refusal can only come from that
// one. NaN needs its own cases because every ordered comparison with it is false, and a check such
// as "x <= 0" would let it through.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RefusedCrystal,
    testing::Values(RefusedCase{"NegativeLm_SwappedReadings", 4432190, -0.1, 4, 100000},
                    RefusedCase{"ZeroLm", 4432190, 0, 4, 100000},
                    RefusedCase{"ZeroFs", 0, 0.1, 4, 100000},
                    RefusedCase{"InfiniteFs", kInf, 0.1, 4, 100000},
                    RefusedCase{"NanLm", 4432190, kNan, 4, 100000},
                    RefusedCase{"ZeroQ", 4432190, 0.1, 4, 0},
                    RefusedCase{"NegativeC0", 4432190, 0.1, -0.5, 100000},
                    RefusedCase{"NanC0", 4432190, 0.1, kNan, 100000}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rx57
