// The tolerance analysis against what can be known without it: a build
// with no spread is the design itself, a seed repeats to the bit on any
// number of threads, and the yield and the ranking of a circuit with a
// single varied part follow from that part's distribution and the
// circuit's own closed-form response.
#include "calc/tolerance/tolerance.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

#include "calc/circuit/circuit_response.h"
#include "tests/calc/hand_built_circuit.h"
#include "tests/calc/named_element.h"
#include "tests/support/si_values.h"

namespace rx57::tolerance {
namespace {

using circuit::ElementKind;
using Complex = std::complex<double>;
constexpr double kTwoPi = 2 * std::numbers::pi;

constexpr double kFsHz = 4'433'600;
constexpr double kLmH = 0.1;
constexpr double kOhm = 1000;

circuit::Element Crystal(const char* name)
{
    circuit::Element crystal = test::CrystalPart({kFsHz, kLmH, 0, 0});
    crystal.name = name;
    return crystal;
}

// Two crystals coupled by a shunt capacitor, and with `seriesPf` a series
// one pulling the first crystal up: the smallest ladder whose bandwidth
// hangs on one part.
circuit::Circuit TwoCrystals(double shuntPf, double seriesPf)
{
    std::vector<circuit::Element> inner{Crystal("X1"), test::NamedElement(ElementKind::ShuntC, "C1", test::Pf(shuntPf)),
                                        Crystal("X2")};
    if (seriesPf > 0)
        inner.insert(inner.begin(), test::NamedElement(ElementKind::SeriesC, "CS", test::Pf(seriesPf)));
    return test::Between(kOhm, inner, kOhm);
}

// |S21| in dB of TwoCrystals, multiplied out by hand: lossless crystals are
// a coil and a capacitor in series.
double TwoCrystalsDb(double shuntPf, double seriesPf, double hz)
{
    const double omega = kTwoPi * hz;
    const double cm = 1 / (kTwoPi * kFsHz * kTwoPi * kFsHz * kLmH);
    const Complex crystal{0, omega * kLmH - 1 / (omega * cm)};
    const Complex series = seriesPf > 0 ? crystal + Complex{0, -1 / (omega * seriesPf * 1e-12)} : crystal;
    const Complex shunt{0, omega * shuntPf * 1e-12};
    // [1 Zs; 0 1] · [1 0; Y 1] · [1 Zx; 0 1]
    const Complex a = 1.0 + series * shunt;
    const Complex b = a * crystal + series;
    const Complex c = shunt;
    const Complex d = shunt * crystal + 1.0;
    return 20 * std::log10(2 * kOhm / std::abs(a * kOhm + b + c * kOhm * kOhm + d * kOhm));
}

struct Passband {
    double bandwidthHz;
    double centreHz;
};

// The -6 dB edges of TwoCrystalsDb below its highest point: a 0.25 Hz scan
// from fs to 8 kHz above it, the edges bisected to a micro-hertz.
Passband TwoCrystalsPassband(double shuntPf, double seriesPf)
{
    const auto db = [&](double hz) { return TwoCrystalsDb(shuntPf, seriesPf, hz); };
    constexpr double kStep = 0.25;
    double peakHz = kFsHz, peakDb = db(kFsHz);
    for (double hz = kFsHz; hz < kFsHz + 8000; hz += kStep)
        if (const double x = db(hz); x > peakDb) {
            peakDb = x;
            peakHz = hz;
        }
    const double level = peakDb - 6;
    const auto edge = [&](double direction) {
        double inside = peakHz, outside = peakHz;
        while (db(outside) > level)
            outside += direction * kStep;
        for (int i = 0; i < 60; ++i) {
            const double middle = (inside + outside) / 2;
            (db(middle) > level ? inside : outside) = middle;
        }
        return (inside + outside) / 2;
    };
    const double low = edge(-1), high = edge(+1);
    return {high - low, (high + low) / 2};
}

Request TwoCrystalRequest(double shuntPf, double seriesPf, Spreads spreads, int trials)
{
    Request request;
    request.circuit = TwoCrystals(shuntPf, seriesPf);
    const Passband nominal = TwoCrystalsPassband(shuntPf, seriesPf);
    request.sweep = SweepFor(request.circuit, kFsHz, nominal.bandwidthHz);
    request.spreads = spreads;
    request.target = {nominal.bandwidthHz, 5, 100, 100};
    request.trials = trials;
    return request;
}

Spreads NoSpread() { return {0, Spread::Uniform, 0, 0, 0}; }

Analysis Analysed(std::variant<Analysis, Problem> outcome)
{
    if (const Problem* problem = std::get_if<Problem>(&outcome)) {
        ADD_FAILURE() << ProblemText(*problem);
        return {};
    }
    return std::get<Analysis>(std::move(outcome));
}

constexpr double kShuntPf = 24;
constexpr double kSeriesPf = 0;

TEST(ToleranceAnalysis, BuildsWithoutSpreadAreTheDesign)
{
    Request request = TwoCrystalRequest(kShuntPf, kSeriesPf, NoSpread(), 50);
    const std::vector<response::CurvePoint> nominal = circuit::SweepCircuit(
        request.circuit, kFsHz, request.sweep.loOffsetHz, request.sweep.hiOffsetHz, request.sweep.points);
    // The target met, and missed by asking for half the bandwidth.
    for (const double wantedShare : {1.0, 0.5}) {
        request.target.bandwidthHz = TwoCrystalsPassband(kShuntPf, kSeriesPf).bandwidthHz * wantedShare;
        const Analysis analysis = Analysed(Analyse(request));
        ASSERT_EQ(analysis.envelope.size(), nominal.size());
        for (std::size_t i = 0; i < nominal.size(); ++i) {
            EXPECT_EQ(analysis.envelope[i].offsetHz, nominal[i].offsetHz);
            EXPECT_EQ(analysis.envelope[i].p5Db, nominal[i].s21Db);
            EXPECT_EQ(analysis.envelope[i].p50Db, nominal[i].s21Db);
            EXPECT_EQ(analysis.envelope[i].p95Db, nominal[i].s21Db);
        }
        const Percentiles bandwidth = analysis.bandwidth6Hz.percentiles;
        EXPECT_EQ(bandwidth.p5, *analysis.nominal.bandwidth6Hz);
        EXPECT_EQ(bandwidth.p95, *analysis.nominal.bandwidth6Hz);
        EXPECT_EQ(analysis.centreHz.percentiles.p50, *analysis.nominal.centreHz);
        EXPECT_EQ(analysis.yield.fraction, wantedShare == 1.0 ? 1.0 : 0.0);
        EXPECT_EQ(analysis.nominalMeetsTarget, wantedShare == 1.0);
        EXPECT_TRUE(analysis.sensitivities.empty());
    }
}

TEST(ToleranceAnalysis, TheNominalFiguresAreTheClosedFormsToTheSweepsResolution)
{
    const Request request = TwoCrystalRequest(kShuntPf, kSeriesPf, NoSpread(), 1);
    const Analysis analysis = Analysed(Analyse(request));
    const Passband exact = TwoCrystalsPassband(kShuntPf, kSeriesPf);
    const double step = (request.sweep.hiOffsetHz - request.sweep.loOffsetHz) / (request.sweep.points - 1);
    EXPECT_NEAR(*analysis.nominal.bandwidth6Hz, exact.bandwidthHz, step / 10);
    EXPECT_NEAR(*analysis.nominal.centreHz, exact.centreHz, step / 10);
}

TEST(ToleranceAnalysis, ASeedRepeatsToTheBitOnOneAndTwoThreads)
{
    Request request = TwoCrystalRequest(kShuntPf, kSeriesPf, Spreads{}, 300);
    const Analysis one = Analysed(Analyse(request, 1));
    const Analysis two = Analysed(Analyse(request, 2));
    ASSERT_EQ(one.envelope.size(), two.envelope.size());
    for (std::size_t i = 0; i < one.envelope.size(); ++i) {
        EXPECT_EQ(one.envelope[i].p5Db, two.envelope[i].p5Db);
        EXPECT_EQ(one.envelope[i].p95Db, two.envelope[i].p95Db);
    }
    EXPECT_EQ(one.bandwidth6Hz.percentiles.p50, two.bandwidth6Hz.percentiles.p50);
    EXPECT_EQ(one.rippleDb.histogram.counts, two.rippleDb.histogram.counts);
    EXPECT_EQ(one.yield.good, two.yield.good);
    ASSERT_EQ(one.sensitivities.size(), two.sensitivities.size());
    for (std::size_t i = 0; i < one.sensitivities.size(); ++i) {
        EXPECT_EQ(one.sensitivities[i].part, two.sensitivities[i].part);
        EXPECT_EQ(one.sensitivities[i].bandwidthShare, two.sensitivities[i].bandwidthShare);
    }
    request.seed += 1;
    EXPECT_NE(Analysed(Analyse(request, 2)).bandwidth6Hz.percentiles.p50, one.bandwidth6Hz.percentiles.p50);
}

// The capacitor values at which the closed form's bandwidth crosses a level,
// by bisection: the bandwidth narrows as the coupling capacitor grows.
double ShuntWhereBandwidthIs(double bandwidthHz)
{
    double narrower = kShuntPf * 1.5, wider = kShuntPf / 1.5;
    for (int i = 0; i < 50; ++i) {
        const double middle = (narrower + wider) / 2;
        (TwoCrystalsPassband(middle, kSeriesPf).bandwidthHz > bandwidthHz ? wider : narrower) = middle;
    }
    return (narrower + wider) / 2;
}

double NormalCdf(double x) { return std::erfc(-x / std::numbers::sqrt2) / 2; }

TEST(ToleranceAnalysis, TheYieldOfOneVariedCapacitorIsItsProbabilityOfTheTargetBand)
{
    constexpr int kTrials = 2000;
    const double bandwidthHz = TwoCrystalsPassband(kShuntPf, kSeriesPf).bandwidthHz;
    for (const Spread distribution : {Spread::Uniform, Spread::Normal}) {
        Spreads spreads = NoSpread();
        spreads.capacitorPercent = 8;
        spreads.distribution = distribution;
        Request request = TwoCrystalRequest(kShuntPf, kSeriesPf, spreads, kTrials);
        request.target.bandwidthPercent = 3;
        // Inside the target from the widest allowed bandwidth's capacitor
        // to the narrowest one's.
        const double lowPf = ShuntWhereBandwidthIs(bandwidthHz * 1.03);
        const double highPf = ShuntWhereBandwidthIs(bandwidthHz * 0.97);
        const double tolerancePf = kShuntPf * 0.08;
        const double expected =
            distribution == Spread::Uniform
                ? (std::min(highPf, kShuntPf + tolerancePf) - std::max(lowPf, kShuntPf - tolerancePf)) / (2 * tolerancePf)
                : NormalCdf((highPf - kShuntPf) / (tolerancePf / 2)) - NormalCdf((lowPf - kShuntPf) / (tolerancePf / 2));
        const Yield yield = Analysed(Analyse(request)).yield;
        EXPECT_EQ(yield.trials, kTrials);
        EXPECT_NEAR(yield.fraction, expected, 4 * std::sqrt(expected * (1 - expected) / kTrials))
            << (distribution == Spread::Uniform ? "uniform" : "normal");
        EXPECT_LT(yield.low, yield.fraction);
        EXPECT_GT(yield.high, yield.fraction);
    }
}

// The first-order share of each capacitor in the spread of a figure: its
// slope times its spread, squared, over the sum of these. Equal percentage
// tolerances make each spread proportional to the value.
struct Slopes {
    double bandwidthShunt, bandwidthSeries, centreShunt, centreSeries;
};

Slopes ClosedFormSlopes(double shuntPf, double seriesPf)
{
    constexpr double h = 1e-3;  // relative
    const auto difference = [&](double dShunt, double dSeries) {
        const Passband up = TwoCrystalsPassband(shuntPf * (1 + dShunt), seriesPf * (1 + dSeries));
        const Passband down = TwoCrystalsPassband(shuntPf * (1 - dShunt), seriesPf * (1 - dSeries));
        return Passband{(up.bandwidthHz - down.bandwidthHz) / (2 * h), (up.centreHz - down.centreHz) / (2 * h)};
    };
    const Passband shunt = difference(h, 0), series = difference(0, h);
    return {shunt.bandwidthHz, series.bandwidthHz, shunt.centreHz, series.centreHz};
}

const Sensitivity* Find(const std::vector<Sensitivity>& sensitivities, const std::string& part)
{
    for (const Sensitivity& s : sensitivities)
        if (s.part == part)
            return &s;
    return nullptr;
}

TEST(ToleranceAnalysis, SharesFollowTheClosedFormsSlopes)
{
    constexpr double kPulledSeriesPf = 300;
    Spreads spreads = NoSpread();
    spreads.capacitorPercent = 1;
    const Request request = TwoCrystalRequest(kShuntPf, kPulledSeriesPf, spreads, 3000);
    const Analysis analysis = Analysed(Analyse(request));
    ASSERT_EQ(analysis.sensitivities.size(), 2u);
    const Slopes slopes = ClosedFormSlopes(kShuntPf, kPulledSeriesPf);
    const auto share = [](double mine, double other) { return mine * mine / (mine * mine + other * other); };
    const Sensitivity* shunt = Find(analysis.sensitivities, "C1");
    const Sensitivity* series = Find(analysis.sensitivities, "CS");
    ASSERT_TRUE(shunt && series);
    EXPECT_TRUE(shunt->what.empty());
    EXPECT_NEAR(shunt->bandwidthShare, share(slopes.bandwidthShunt, slopes.bandwidthSeries), 0.03);
    EXPECT_NEAR(series->bandwidthShare, share(slopes.bandwidthSeries, slopes.bandwidthShunt), 0.03);
    EXPECT_NEAR(shunt->centreShare, share(slopes.centreShunt, slopes.centreSeries), 0.03);
    EXPECT_NEAR(series->centreShare, share(slopes.centreSeries, slopes.centreShunt), 0.03);
    EXPECT_GE(analysis.sensitivities[0].bandwidthShare, analysis.sensitivities[1].bandwidthShare);
}

// Each crystal spreads in three quantities, named by what varies.
TEST(ToleranceAnalysis, CrystalsRankByWhatVaries)
{
    Spreads spreads{0, Spread::Normal, 20, 1, 0.5};
    const Analysis analysis = Analysed(Analyse(TwoCrystalRequest(kShuntPf, kSeriesPf, spreads, 200)));
    ASSERT_EQ(analysis.sensitivities.size(), 6u);
    double bandwidthSum = 0;
    for (const Sensitivity& s : analysis.sensitivities) {
        EXPECT_TRUE(s.part == "X1" || s.part == "X2") << s.part;
        EXPECT_TRUE(s.what == "fs" || s.what == "Lm" || s.what == "C0") << s.what;
        bandwidthSum += s.bandwidthShare;
    }
    EXPECT_NEAR(bandwidthSum, 1, 1e-12);
}

// A symmetric pair named alike, as the table designs name their end
// capacitors: each keeps its own row, told apart by its place.
TEST(ToleranceAnalysis, PartsNamedAlikeAreToldApart)
{
    Request request = TwoCrystalRequest(kShuntPf, kSeriesPf, Spreads{5, Spread::Uniform, 0, 0, 0}, 50);
    auto& elements = request.circuit.elements;
    elements.insert(elements.begin() + 1, test::NamedElement(ElementKind::SeriesC, "C1", 500e-12));
    elements.insert(elements.end() - 1, test::NamedElement(ElementKind::SeriesC, "C1", 500e-12));
    std::vector<std::string> parts;
    for (const Sensitivity& s : Analysed(Analyse(request)).sensitivities)
        parts.push_back(s.part);
    std::ranges::sort(parts);
    EXPECT_EQ(parts, (std::vector<std::string>{"C1 (1. od vstupu)", "C1 (2. od vstupu)", "C1 (3. od vstupu)"}));
}

TEST(ToleranceAnalysis, RefusesWhatCannotBeAnalysed)
{
    const Request good = TwoCrystalRequest(kShuntPf, kSeriesPf, Spreads{}, 10);
    struct Case {
        const char* what;
        void (*spoil)(Request&);
        Problem problem;
    };
    const Case cases[] = {
        {"no terminations", [](Request& r) { r.circuit.elements.pop_back(); }, Problem::Unterminated},
        {"empty span", [](Request& r) { r.sweep.hiOffsetHz = r.sweep.loOffsetHz; }, Problem::BadSweep},
        {"one point", [](Request& r) { r.sweep.points = 1; }, Problem::BadSweep},
        {"too many points", [](Request& r) { r.sweep.points = kMostPoints + 1; }, Problem::BadSweep},
        {"no trials", [](Request& r) { r.trials = 0; }, Problem::BadTrials},
        {"too many trials", [](Request& r) { r.trials = kMostTrials + 1; }, Problem::BadTrials},
        {"negative tolerance", [](Request& r) { r.spreads.capacitorPercent = -1; }, Problem::BadSpread},
        {"a part could vanish", [](Request& r) { r.spreads.lmPercent = 60; }, Problem::BadSpread},
        {"NaN sigma", [](Request& r) { r.spreads.fsSigmaHz = std::nan(""); }, Problem::BadSpread},
        {"no bandwidth", [](Request& r) { r.target.bandwidthHz = 0; }, Problem::BadTarget},
        {"negative ripple", [](Request& r) { r.target.rippleDb = -1; }, Problem::BadTarget},
    };
    for (const Case& c : cases) {
        Request request = good;
        c.spoil(request);
        const auto outcome = Analyse(request);
        ASSERT_TRUE(std::holds_alternative<Problem>(outcome)) << c.what;
        EXPECT_EQ(std::get<Problem>(outcome), c.problem) << c.what;
        EXPECT_FALSE(ProblemText(c.problem).empty());
    }
}

TEST(ToleranceAnalysis, CancelsAndCountsBuilds)
{
    const Request request = TwoCrystalRequest(kShuntPf, kSeriesPf, Spreads{}, 40);
    Progress counted;
    Analysed(Analyse(request, 2, &counted));
    EXPECT_EQ(counted.done.load(), 40);
    Progress cancelled;
    cancelled.cancel = true;
    const auto outcome = Analyse(request, 2, &cancelled);
    ASSERT_TRUE(std::holds_alternative<Problem>(outcome));
    EXPECT_EQ(std::get<Problem>(outcome), Problem::Cancelled);
    EXPECT_EQ(cancelled.done.load(), 0);
}

}  // namespace
}  // namespace rx57::tolerance
