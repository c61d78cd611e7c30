// The crystal fit against sweeps this file makes itself from known
// crystals (Zx = (Rm + jωLm + 1/(jωCm)) ∥ 1/(jωC0), S21 = 2R0/(2R0 + Zx))
// with seeded 0.1 % complex noise: the values it finds, the warnings it
// gives and the sweeps it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "calc/units.h"
#include "calc/vna/crystal_fit.h"
#include "calc/vna/crystal_start.h"

namespace rx57::vna {
namespace crystal_fit_test {
namespace {

struct Crystal {
    double fsHz, lmH, rmOhm, c0F;
};

double CmOf(const Crystal& x)
{
    const double omega = kTwoPi * x.fsHz;
    return 1 / (omega * omega * x.lmH);
}

double FpOf(const Crystal& x) { return x.fsHz * std::sqrt(1 + CmOf(x) / x.c0F); }

double LoadedBandwidthOf(const Crystal& x, double fixtureOhm) { return (x.rmOhm + 2 * fixtureOhm) / (kTwoPi * x.lmH); }

std::complex<double> TrueS21(const Crystal& x, double fixtureOhm, double hz)
{
    const std::complex<double> j(0, 1);
    const double omega = kTwoPi * hz;
    const std::complex<double> zm = x.rmOhm + j * omega * x.lmH + 1.0 / (j * omega * CmOf(x));
    const std::complex<double> zx = 1.0 / (1.0 / zm + j * omega * x.c0F);
    return 2 * fixtureOhm / (2 * fixtureOhm + zx);
}

TwoPortSweep SweepOf(const Crystal& x, double fixtureOhm, double fromHz, double toHz, int points, unsigned seed,
                     double noise = 1e-3)
{
    std::mt19937 random(seed);
    std::normal_distribution<double> deviation(0, noise);
    TwoPortSweep sweep;
    for (int i = 0; i < points; ++i) {
        const double hz = fromHz + (toHz - fromHz) * i / (points - 1);
        const double re = deviation(random), im = deviation(random);
        const std::complex<double> s21 = TrueS21(x, fixtureOhm, hz) * std::complex<double>(1 + re, im);
        sweep.points.push_back({hz, 1.0 - s21, s21, s21, 1.0 - s21});
    }
    return sweep;
}

// The two spans builders use: three loaded bandwidths either side of fs,
// and from there to half as far again past fp as fp lies above fs.
enum class Span { Narrow, Wide };

TwoPortSweep SweepOf(const Crystal& x, double fixtureOhm, Span span, int points, unsigned seed)
{
    const double below = x.fsHz - 3 * LoadedBandwidthOf(x, fixtureOhm);
    const double above = span == Span::Narrow ? x.fsHz + 3 * LoadedBandwidthOf(x, fixtureOhm)
                                              : FpOf(x) + 0.5 * (FpOf(x) - x.fsHz);
    return SweepOf(x, fixtureOhm, below, above, points, seed);
}

std::set<CrystalFitWarning> WarningsOf(const CrystalFit& fit)
{
    return {fit.warnings.begin(), fit.warnings.end()};
}

std::string Described(const CrystalFitResult& r)
{
    if (r.error)
        return CrystalFitErrorText(*r.error);
    std::string text;
    for (CrystalFitWarning w : r.fit->warnings)
        text += CrystalFitWarningText(w) + "\n";
    return text;
}

constexpr Crystal k4M0{4.0e6, 0.090, 30, 4.0e-12};
constexpr Crystal k10M7{10.7e6, 0.012, 15, 3.5e-12};
constexpr Crystal k20M{20.0e6, 0.009, 25, 5.0e-12};
constexpr Crystal k1M0{1.0e6, 0.25, 60, 3.0e-12};             // Q 26 000
constexpr Crystal k7M0LowQ{7.0e6, 0.015, 33, 4.5e-12};        // Q 20 000
constexpr Crystal k5M0HighQ{5.0e6, 0.100, 6.3, 3.0e-12};      // Q 500 000
constexpr Crystal k60M{60.0e6, 0.010, 40, 3.0e-12};           // an overtone, Q 94 000
constexpr Crystal k9M0{9.0e6, 0.0175, 18, 3.6e-12};          // the usual ladder crystal

using W = CrystalFitWarning;

struct AccuracyCase {
    const char* name;
    Crystal crystal;
    double fixtureOhm;
    Span span;
    int points;
    unsigned seed;
    std::set<CrystalFitWarning> warnings;  // without C0Undetermined, C0 is checked
};
void PrintTo(const AccuracyCase& c, std::ostream* os) { *os << c.name; }

class CrystalFitAccuracy : public testing::TestWithParam<AccuracyCase> {};

// Goals: fs within 1 Hz, Lm within 1 %, Rm and Q within 3 %, and C0
// within 2 % where the sweep tells it.
TEST_P(CrystalFitAccuracy, FindsTheCrystal)
{
    const AccuracyCase& c = GetParam();
    const Crystal& x = c.crystal;
    const CrystalFitResult r = FitCrystal(SweepOf(x, c.fixtureOhm, c.span, c.points, c.seed), c.fixtureOhm);
    ASSERT_TRUE(r.fit) << Described(r);
    const CrystalFit& fit = *r.fit;
    EXPECT_NEAR(fit.fsHz, x.fsHz, 1.0);
    EXPECT_NEAR(fit.lmH / x.lmH, 1, 0.01);
    EXPECT_NEAR(fit.cmF / CmOf(x), 1, 0.01);
    EXPECT_NEAR(fit.rmOhm / x.rmOhm, 1, 0.03);
    EXPECT_NEAR(fit.q / (kTwoPi * x.fsHz * x.lmH / x.rmOhm), 1, 0.03);
    // 0.1 % noise is 0.009 dB.
    EXPECT_LT(fit.rmsDb, 0.02);
    EXPECT_EQ(WarningsOf(fit), c.warnings) << Described(r);
    if (c.warnings.contains(W::C0Undetermined)) {
        EXPECT_FALSE(fit.c0F);
        EXPECT_FALSE(fit.fpHz);
    } else {
        ASSERT_TRUE(fit.c0F && fit.fpHz) << Described(r);
        EXPECT_NEAR(*fit.c0F / x.c0F, 1, 0.02);
        EXPECT_NEAR(*fit.fpHz - x.fsHz, FpOf(x) - x.fsHz, 0.02 * (FpOf(x) - x.fsHz));
    }
}

// Narrow sweeps leave C0 out, but where fp lies within about two spans'
// widths (the 20 and 60 MHz crystals): there its bend shows near fs too.
const std::set<W> kNoC0{W::C0Undetermined};
INSTANTIATE_TEST_SUITE_P(
    CrystalFit, CrystalFitAccuracy,
    testing::Values(AccuracyCase{"f4M0_50ohm_narrow_401", k4M0, 50, Span::Narrow, 401, 1, kNoC0},
                    AccuracyCase{"f4M0_12ohm5_narrow_1601", k4M0, 12.5, Span::Narrow, 1601, 2, kNoC0},
                    AccuracyCase{"f4M0_50ohm_wide_1601", k4M0, 50, Span::Wide, 1601, 3, {}},
                    AccuracyCase{"f10M7_50ohm_narrow_201", k10M7, 50, Span::Narrow, 201, 4, kNoC0},
                    AccuracyCase{"f10M7_12ohm5_narrow_801", k10M7, 12.5, Span::Narrow, 801, 5, kNoC0},
                    AccuracyCase{"f10M7_50ohm_wide_1601", k10M7, 50, Span::Wide, 1601, 6, {}},
                    // 27 Hz steps in a loaded bandwidth of 530 Hz
                    AccuracyCase{"f10M7_12ohm5_wide_1601_coarse", k10M7, 12.5, Span::Wide, 1601, 7, {W::CoarseStep}},
                    AccuracyCase{"f20M_50ohm_narrow_401", k20M, 50, Span::Narrow, 401, 8, {}},
                    AccuracyCase{"f20M_12ohm5_wide_1601", k20M, 12.5, Span::Wide, 1601, 9, {}},
                    AccuracyCase{"f1M0_12ohm5_narrow_201", k1M0, 12.5, Span::Narrow, 201, 10, kNoC0},
                    AccuracyCase{"f7M0_q20k_50ohm_narrow_401", k7M0LowQ, 50, Span::Narrow, 401, 11, kNoC0},
                    AccuracyCase{"f7M0_q20k_12ohm5_wide_1601", k7M0LowQ, 12.5, Span::Wide, 1601, 12, {}},
                    AccuracyCase{"f5M0_q500k_12ohm5_narrow_801", k5M0HighQ, 12.5, Span::Narrow, 801, 13, kNoC0},
                    AccuracyCase{"f5M0_q500k_50ohm_narrow_201", k5M0HighQ, 50, Span::Narrow, 201, 14, kNoC0},
                    AccuracyCase{"f60M_50ohm_narrow_401", k60M, 50, Span::Narrow, 401, 15, {}},
                    AccuracyCase{"f60M_50ohm_wide_1601", k60M, 50, Span::Wide, 1601, 16, {}}),
    [](const testing::TestParamInfo<AccuracyCase>& info) { return info.param.name; });

// The corners of what builders measure: 1 and 60 MHz, Q of 20 000 and
// 500 000, both fixtures, narrow and wide, all from the quick start. The
// widest steps here are half a loaded bandwidth: warned of, and met still.
TEST(CrystalFitRange, CornersMeetTheGoals)
{
    for (const double fsHz : {1e6, 60e6})
        for (const double q : {20e3, 500e3})
            for (const double fixtureOhm : {50.0, 12.5})
                for (const Span span : {Span::Narrow, Span::Wide}) {
                    const double lmH = fsHz < 10e6 ? 0.72 : 0.008;
                    const Crystal x{fsHz, lmH, kTwoPi * fsHz * lmH / q, 4e-12};
                    const TwoPortSweep sweep = SweepOf(x, fixtureOhm, span, 1601, 71);
                    const std::string where = testing::PrintToString(std::vector<double>{fsHz, q, fixtureOhm}) +
                                              (span == Span::Wide ? " wide" : " narrow");
                    const CrystalFitResult r = FitCrystal(sweep, fixtureOhm);
                    ASSERT_TRUE(r.fit) << where << ": " << Described(r);
                    EXPECT_NEAR(r.fit->fsHz, x.fsHz, 1.0) << where;
                    EXPECT_NEAR(r.fit->lmH / x.lmH, 1, 0.01) << where;
                    EXPECT_NEAR(r.fit->rmOhm / x.rmOhm, 1, 0.03) << where;
                    if (r.fit->c0F) {
                        EXPECT_NEAR(*r.fit->c0F / x.c0F, 1, 0.02) << where;
                    }
                    // At 60 MHz fp lies within a few loaded bandwidths of fs,
                    // so the narrow sweeps reach near it or past it too.
                    EXPECT_EQ(!r.fit->c0F, span == Span::Narrow && fsHz < 10e6) << where;
                    const double stepHz = sweep.points[1].hz - sweep.points[0].hz;
                    const bool coarse = stepHz > LoadedBandwidthOf(x, fixtureOhm) / 20;
                    EXPECT_EQ(WarningsOf(*r.fit).contains(W::CoarseStep), coarse) << where;
                    EXPECT_FALSE(WarningsOf(*r.fit).contains(W::PoorMatch)) << where;
                }
}

// The curve the view draws is the crystal's own, between the points and
// beyond the sweep too.
TEST(CrystalFitCurve, FollowsTheCrystalOffThePoints)
{
    const Crystal& x = k10M7;
    const double bw = LoadedBandwidthOf(x, 50);
    const CrystalFitResult r = FitCrystal(SweepOf(x, 50, Span::Wide, 801, 21), 50);
    ASSERT_TRUE(r.fit) << Described(r);
    for (double hz : {x.fsHz - 10 * bw, x.fsHz - 0.37 * bw, x.fsHz + 0.011 * bw, x.fsHz + 2.5 * bw, FpOf(x) - bw,
                      FpOf(x) + 3 * (FpOf(x) - x.fsHz)})
        EXPECT_LT(std::abs(FittedS21(*r.fit, hz) / TrueS21(x, 50, hz) - 1.0), 0.005) << hz;
}

struct WarningCase {
    const char* name;
    double fromBandwidths, toBandwidths;  // around fs, in loaded bandwidths
    int points;
    std::set<CrystalFitWarning> expected;
};
void PrintTo(const WarningCase& c, std::ostream* os) { *os << c.name; }

class CrystalFitWarnings : public testing::TestWithParam<WarningCase> {};

// Warned of, and fitted still: the values stay near enough to show.
TEST_P(CrystalFitWarnings, Named)
{
    const WarningCase& c = GetParam();
    const Crystal& x = k9M0;
    const double bw = LoadedBandwidthOf(x, 50);
    const CrystalFitResult r =
        FitCrystal(SweepOf(x, 50, x.fsHz + c.fromBandwidths * bw, x.fsHz + c.toBandwidths * bw, c.points, 31), 50);
    ASSERT_TRUE(r.fit) << Described(r);
    EXPECT_EQ(WarningsOf(*r.fit), c.expected) << Described(r);
    EXPECT_NEAR(r.fit->fsHz, x.fsHz, 0.02 * bw);
    EXPECT_NEAR(r.fit->lmH / x.lmH, 1, 0.02);
}

INSTANTIATE_TEST_SUITE_P(
    CrystalFit, CrystalFitWarnings,
    testing::Values(WarningCase{"step_a_nineteenth_of_the_bandwidth", -3, 3, 115, {W::CoarseStep, W::C0Undetermined}},
                    WarningCase{"step_a_twenty_first_of_the_bandwidth", -3, 3, 128, {W::C0Undetermined}},
                    WarningCase{"step_half_the_bandwidth", -4, 4, 17, {W::CoarseStep, W::C0Undetermined}},
                    WarningCase{"fs_half_a_bandwidth_from_the_start", -0.5, 6, 401, {W::ResonanceAtEdge, W::C0Undetermined}},
                    WarningCase{"fs_just_over_a_bandwidth_from_the_start", -1.1, 6, 401, {W::C0Undetermined}},
                    WarningCase{"fs_a_fifth_of_a_bandwidth_from_the_end", -6, 0.2, 401, {W::ResonanceAtEdge, W::C0Undetermined}}),
    [](const testing::TestParamInfo<WarningCase>& info) { return info.param.name; });

// A second crystal across the first, a loaded bandwidth and a half above
// it: two peaks no single crystal makes.
TEST(CrystalFitPoorMatch, TwoResonances)
{
    const Crystal& x = k9M0;
    Crystal spurious = x;
    const double bw = LoadedBandwidthOf(x, 50);
    spurious.fsHz += 1.5 * bw;
    TwoPortSweep sweep = SweepOf(x, 50, Span::Narrow, 401, 41);
    for (SweepPoint& p : sweep.points) {
        const std::complex<double> zx = 100.0 / p.s21 - 100.0;
        const std::complex<double> zs = 100.0 / TrueS21(spurious, 50, p.hz) - 100.0;
        p.s21 = 100.0 / (100.0 + 1.0 / (1.0 / zx + 1.0 / zs));
    }
    const CrystalFitResult r = FitCrystal(sweep, 50);
    ASSERT_TRUE(r.fit) << Described(r);
    EXPECT_GT(r.fit->rmsDb, kPoorMatchDb);
    EXPECT_TRUE(WarningsOf(*r.fit).contains(CrystalFitWarning::PoorMatch)) << Described(r);
}

struct RefusedCase {
    const char* name;
    TwoPortSweep sweep;
    double fixtureOhm;
    CrystalFitProblem problem;
    std::size_t point;
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

TwoPortSweep Good() { return SweepOf(k9M0, 50, Span::Narrow, 201, 51); }

TwoPortSweep OnePort()
{
    TwoPortSweep s = Good();
    s.onePort = true;
    return s;
}

TwoPortSweep S21Zeros()
{
    TwoPortSweep s = Good();
    for (SweepPoint& p : s.points)
        p.s21 = p.s12 = 0;
    return s;
}

TwoPortSweep FirstPoints(std::size_t n)
{
    TwoPortSweep s = Good();
    s.points.resize(n);
    return s;
}

TwoPortSweep Changed(std::size_t index, double hz, double s21Real)
{
    TwoPortSweep s = Good();
    s.points[index].hz = hz;
    s.points[index].s21.real(s21Real);
    return s;
}

TwoPortSweep Through()
{
    TwoPortSweep s = Good();
    for (SweepPoint& p : s.points)
        p.s21 = 1.0 + 1e-3 * std::sin(p.hz);
    return s;
}

// Far below fs the curve only climbs a few per cent across 2 kHz.
TwoPortSweep FarBelow() { return SweepOf(k9M0, 50, k9M0.fsHz - 60e3, k9M0.fsHz - 58e3, 201, 52); }

// A good crystal's curve, but 42 dB down: as if Rm were a hundred times
// the fixture's loop.
TwoPortSweep Buried()
{
    TwoPortSweep s = Good();
    for (SweepPoint& p : s.points)
        p.s21 *= 0.008;
    return s;
}

class CrystalFitRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(CrystalFitRefused, NamesWhy)
{
    const RefusedCase& c = GetParam();
    const CrystalFitResult r = FitCrystal(c.sweep, c.fixtureOhm);
    ASSERT_TRUE(r.error);
    EXPECT_FALSE(r.fit);
    EXPECT_EQ(r.error->problem, c.problem) << CrystalFitErrorText(*r.error);
    EXPECT_EQ(r.error->point, c.point);
    EXPECT_EQ(r.error->points, c.sweep.points.size());
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
using P = CrystalFitProblem;
INSTANTIATE_TEST_SUITE_P(
    CrystalFit, CrystalFitRefused,
    testing::Values(RefusedCase{"one_port", OnePort(), 50, P::NoS21, 0},
                    RefusedCase{"s21_written_as_zeros", S21Zeros(), 50, P::NoS21, 0},
                    RefusedCase{"nine_points", FirstPoints(9), 50, P::TooFewPoints, 0},
                    RefusedCase{"no_points", FirstPoints(0), 50, P::TooFewPoints, 0},
                    RefusedCase{"frequency_repeated_at_point_7", Changed(6, Good().points[5].hz, 0.1), 50, P::BadPoint, 7},
                    RefusedCase{"frequency_nan_at_point_1", Changed(0, kNaN, 0.1), 50, P::BadPoint, 1},
                    RefusedCase{"s21_nan_at_point_12", Changed(11, Good().points[11].hz, kNaN), 50, P::BadPoint, 12},
                    RefusedCase{"s21_infinite_at_the_last_point",
                                Changed(200, Good().points[200].hz, std::numeric_limits<double>::infinity()), 50,
                                P::BadPoint, 201},
                    RefusedCase{"fixture_of_zero_ohms", Good(), 0, P::BadFixtureResistance, 0},
                    RefusedCase{"fixture_of_nan_ohms", Good(), kNaN, P::BadFixtureResistance, 0},
                    RefusedCase{"flat_through", Through(), 50, P::NoResonance, 0},
                    RefusedCase{"far_below_the_resonance", FarBelow(), 50, P::NoResonance, 0},
                    RefusedCase{"peak_at_minus_42_db", Buried(), 50, P::NoResonance, 0}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

// Each problem and warning has its own text; counts and points are named.
TEST(CrystalFitTexts, OneTextEachNamingTheNumbers)
{
    std::set<std::string> texts;
    for (P p : {P::BadFixtureResistance, P::TooFewPoints, P::NoS21, P::BadPoint, P::NoResonance, P::FitFailed})
        texts.insert(CrystalFitErrorText({p, 0, 0}));
    for (W w : {W::CoarseStep, W::ResonanceAtEdge, W::PoorMatch, W::C0Undetermined})
        texts.insert(CrystalFitWarningText(w));
    EXPECT_EQ(texts.size(), 10u);
    EXPECT_FALSE(texts.contains(""));
    EXPECT_NE(CrystalFitErrorText({P::TooFewPoints, 0, 3}).find("3 body"), std::string::npos);
    EXPECT_NE(CrystalFitErrorText({P::TooFewPoints, 0, 7}).find("7 bodů"), std::string::npos);
    EXPECT_NE(CrystalFitErrorText({P::BadPoint, 12, 201}).find("Bod 12 "), std::string::npos);
}

struct StartCase {
    const char* name;
    Crystal crystal;
    double fixtureOhm;
    Span span;
};
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class CrystalFitStart : public testing::TestWithParam<StartCase> {};

// The quick reading alone is close enough for the fit to start from: fs
// within a tenth of the loaded bandwidth, Lm and Rm within 10 %, C0 within
// 10 % from the notch where the sweep shows one.
TEST_P(CrystalFitStart, NearTheCrystal)
{
    const StartCase& c = GetParam();
    const Crystal& x = c.crystal;
    const std::optional<CrystalStart> s = StartFromCurve(SweepOf(x, c.fixtureOhm, c.span, 801, 61), c.fixtureOhm);
    ASSERT_TRUE(s);
    const double bw = LoadedBandwidthOf(x, c.fixtureOhm);
    EXPECT_NEAR(s->crystal.fsHz, x.fsHz, 0.1 * bw);
    EXPECT_NEAR(s->loadedBandwidthHz / bw, 1, 0.1);
    EXPECT_NEAR(s->crystal.lmH / x.lmH, 1, 0.1);
    EXPECT_NEAR(s->crystal.rmOhm / x.rmOhm, 1, 0.1);
    EXPECT_EQ(s->notchSeen, c.span == Span::Wide);
    EXPECT_NEAR(s->crystal.c0F / x.c0F, 1, c.span == Span::Wide ? 0.1 : 1.0);
}

INSTANTIATE_TEST_SUITE_P(CrystalFit, CrystalFitStart,
                         testing::Values(StartCase{"f4M0_50ohm_narrow", k4M0, 50, Span::Narrow},
                                         StartCase{"f10M7_12ohm5_wide", k10M7, 12.5, Span::Wide},
                                         StartCase{"f20M_50ohm_wide", k20M, 50, Span::Wide},
                                         StartCase{"f5M0_q500k_12ohm5_narrow", k5M0HighQ, 12.5, Span::Narrow}),
                         [](const testing::TestParamInfo<StartCase>& info) { return info.param.name; });

}  // namespace
}  // namespace crystal_fit_test
}  // namespace rx57::vna
