// The Gaussian, transitional Gaussian and equiripple linear-phase ladders,
// each judged on its own response: the chain matrix of its g-values,
// evaluated here, against the type's defining property, computed here too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "calc/synthesis/prototype.h"
#include "tests/calc/synthesis/bessel_polynomial.h"

namespace rx57::synthesis {
namespace {
namespace allpole_prototype_test {

using Complex = std::complex<double>;

const double kHalfPowerDb = 10 * std::log10(2.0);

// --- The ladder's response, from its g-values alone -------------------------

// S21 of g0 | series L g1 | shunt C g2 | … | g(n+1); g(n+1) is a resistance
// after a capacitor and a conductance after an inductor.
Complex LadderS21(const std::vector<double>& g, double omega)
{
    const std::size_t n = g.size() - 2;
    const Complex s(0, omega);
    Complex a = 1, b = 0, c = 0, d = 1;
    for (std::size_t k = 1; k <= n; ++k) {
        if (k % 2 == 1) {
            b += a * s * g[k];
            d += c * s * g[k];
        } else {
            a += b * s * g[k];
            c += d * s * g[k];
        }
    }
    const double source = g.front();
    const double load = n % 2 == 0 ? g.back() : 1 / g.back();
    return 2 * std::sqrt(source * load) / (a * load + b + c * source * load + d * source);
}

double LossDb(const std::vector<double>& g, double omega) { return -20 * std::log10(std::abs(LadderS21(g, omega))); }

// −d arg S21/dω by a central difference (one-sided at ω = 0).
double GroupDelay(const std::vector<double>& g, double omega)
{
    const double h = 1e-5;
    const double lo = std::max(omega - h, 0.0);
    return -std::arg(LadderS21(g, omega + h) / LadderS21(g, lo)) / (omega + h - lo);
}

// Delay spread across the -3 dB band, in % of the delay at the centre.
double DelaySpreadPercent(const std::vector<double>& g)
{
    double lo = GroupDelay(g, 0), hi = lo;
    for (int i = 1; i <= 1000; ++i) {
        const double delay = GroupDelay(g, i / 1000.0);
        lo = std::min(lo, delay);
        hi = std::max(hi, delay);
    }
    return 100 * (hi - lo) / GroupDelay(g, 0);
}

// --- Reference responses, by closed form -------------------------------------

// Σ (a x)^k / k! to k = n: the classical Gaussian's |S21|⁻² at x = ω².
double GaussianSeries(int n, double a, double x)
{
    double term = 1, sum = 1;
    for (int k = 1; k <= n; ++k) {
        term *= a * x / k;
        sum += term;
    }
    return sum;
}

// The a that puts the series' -3 dB point at ω = 1; the sum rises with a.
double GaussianScale(int n)
{
    double lo = 0, hi = 2;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (GaussianSeries(n, mid, 1) < 2 ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

double GaussianLossDb(int n, double omega)
{
    return 10 * std::log10(GaussianSeries(n, GaussianScale(n), omega * omega));
}

// Bessel's E(jω), 1/S21, with its -3 dB point at ω = 1: the reverse Bessel
// polynomial from the recurrence θn = (2n−1)θ(n−1) + s²θ(n−2).
Complex BesselDenominator(int n, double omega)
{
    const std::vector<double> e = test::BesselDenominatorByRecurrence(n);
    const auto at = [&](double w) {
        Complex sum = 0;
        for (std::size_t k = e.size(); k-- > 0;)
            sum = sum * Complex(0, w) + e[k];
        return sum;
    };
    double lo = 0, hi = 2 * n + 2;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (std::norm(at(mid)) < 2 ? lo : hi) = mid;
    }
    return at(omega * (lo + hi) / 2);
}

double BesselLossDb(int n, double omega) { return 10 * std::log10(std::norm(BesselDenominator(n, omega))); }

double BesselDelaySpreadPercent(int n)
{
    const auto delay = [n](double w) {
        const double h = 1e-5, lo = std::max(w - h, 0.0);
        return std::arg(BesselDenominator(n, w + h) / BesselDenominator(n, lo)) / (w + h - lo);
    };
    double lo = delay(0), hi = lo;
    for (int i = 1; i <= 1000; ++i) {
        lo = std::min(lo, delay(i / 1000.0));
        hi = std::max(hi, delay(i / 1000.0));
    }
    return 100 * (hi - lo) / delay(0);
}

// --- The cases ---------------------------------------------------------------

enum class Type { Gaussian, Transitional6, Transitional12, LinearPhase005, LinearPhase05 };

struct Case {
    Type type;
    int n;
};

std::string Name(const Case& c)
{
    const char* names[] = {"Gaussian", "TransitionalGaussian6dB", "TransitionalGaussian12dB", "LinearPhase0_05deg",
                           "LinearPhase0_5deg"};
    return std::string(names[static_cast<int>(c.type)]) + "_n" + std::to_string(c.n);
}
void PrintTo(const Case& c, std::ostream* os) { *os << Name(c); }

std::optional<std::vector<double>> Designed(const Case& c)
{
    switch (c.type) {
    case Type::Gaussian: return GaussianPrototype(c.n);
    case Type::Transitional6: return TransitionalGaussianPrototype(c.n, 6);
    case Type::Transitional12: return TransitionalGaussianPrototype(c.n, 12);
    case Type::LinearPhase005: return LinearPhasePrototype(c.n, 0.05);
    case Type::LinearPhase05: return LinearPhasePrototype(c.n, 0.5);
    }
    return std::nullopt;
}

// 0.5° asks for so much phase ripple that from n = 12 on the even orders'
// |S21| would rise above 1 just off ω = 0: no ladder between equal
// terminations has it. The odd orders' stays below.
bool Realisable(const Case& c) { return !(c.type == Type::LinearPhase05 && c.n >= 12 && c.n % 2 == 0); }

class AllPolePrototype : public testing::TestWithParam<Case> {};

TEST_P(AllPolePrototype, PositiveElementsEqualEndsHalfPowerAtOne)
{
    const Case& c = GetParam();
    const std::optional<std::vector<double>> g = Designed(c);
    ASSERT_EQ(g.has_value(), Realisable(c));
    if (!g)
        return;
    ASSERT_EQ(g->size(), static_cast<std::size_t>(c.n) + 2);
    for (std::size_t k = 0; k < g->size(); ++k)
        EXPECT_TRUE(std::isfinite((*g)[k]) && (*g)[k] > 0) << "g" << k << " = " << (*g)[k];
    EXPECT_EQ(g->front(), 1);
    EXPECT_EQ(g->back(), 1);
    EXPECT_NEAR(std::norm(LadderS21(*g, 1)), 0.5, 1e-6);
    EXPECT_NEAR(PrototypePowerGain(*g, 1), 0.5, 1e-6);
}

// --- Gaussian: the truncated exponential series, exactly ---------------------

void ExpectGaussian(const Case& c, const std::vector<double>& g)
{
    const double a = GaussianScale(c.n);
    for (const double omega : {0.2, 0.5, 0.8, 1.0, 1.3, 2.0, 3.0, 5.0}) {
        const double expected = GaussianSeries(c.n, a, omega * omega);
        EXPECT_NEAR(1 / std::norm(LadderS21(g, omega)) / expected, 1, 1e-8) << "ω = " << omega;
    }
}

// --- Transitional Gaussian ---------------------------------------------------

// The loss follows 3.01 dB·ω² to the edge level within this (dB): what a
// polynomial of degree n can do, with room. The fit's error shrinks about
// tenfold per order at 6 dB (0.097 dB at n = 2) and fivefold at 12 dB
// (0.58 dB at n = 2), down to the rounding of this evaluation.
double FitToleranceDb(int n, double edgeDb)
{
    const double first = edgeDb < 9 ? 0.12 : 0.7;
    const double ratio = edgeDb < 9 ? 0.1 : 0.2;
    return std::max(1e-6, first * std::pow(ratio, n - 2));
}

void ExpectTransitional(const Case& c, const std::vector<double>& g, double edgeDb)
{
    const double edge = std::sqrt(edgeDb / kHalfPowerDb);
    double worst = 0;
    for (int i = 0; i <= 2000; ++i) {
        const double omega = edge * i / 2000;
        worst = std::max(worst, std::fabs(LossDb(g, omega) - kHalfPowerDb * omega * omega));
    }
    EXPECT_LE(worst, FitToleranceDb(c.n, edgeDb)) << "largest departure from the Gaussian's loss up to " << edgeDb
                                                   << " dB";

    double previous = 0;
    for (int i = 1; i <= 2000; ++i) {
        const double loss = LossDb(g, 10.0 * i / 2000);
        EXPECT_GT(loss, previous) << "not monotone at ω = " << 10.0 * i / 2000;
        previous = loss;
    }

    // Beyond the edge, at least the Gaussian of the same order's loss, and
    // more at three times the edge; the two meet as the order grows and
    // both near exp(a ω²), to 0.03 dB there at n = 20 and 6 dB.
    for (const double factor : {1.1, 1.5, 2.0, 3.0})
        EXPECT_GE(LossDb(g, edge * factor), GaussianLossDb(c.n, edge * factor) - 1e-6)
            << "at " << factor << " times the edge";
    EXPECT_GT(LossDb(g, 3 * edge), GaussianLossDb(c.n, 3 * edge) + 0.01);
}

// --- Linear phase with equiripple error --------------------------------------

// The phase error −arg S21(ω) − τ0·ω is stationary where the delay is τ0.
// Its first n stationary points, found on a grid of the delay.
struct PhaseGrid {
    const std::vector<double>& g;
    std::vector<double> omega, delay, phase;  // phase: −arg S21, unwrapped

    explicit PhaseGrid(const std::vector<double>& ladder) : g(ladder)
    {
        double unwrapped = 0;
        Complex previous = LadderS21(g, 0);
        for (int i = 0; i <= 8000; ++i) {
            const double w = 16.0 * i / 8000;
            const Complex now = LadderS21(g, w);
            unwrapped -= std::arg(now / previous);
            previous = now;
            omega.push_back(w);
            delay.push_back(GroupDelay(g, w));
            phase.push_back(unwrapped);
        }
    }

    // The stationary point placed linearly between grid points is enough:
    // there the error moves only to second order with the point's place.
    double Error(std::size_t i, double fraction, double tau) const
    {
        const double w = omega[i] + (omega[i + 1] - omega[i]) * fraction;
        return phase[i] - std::arg(LadderS21(g, w) / LadderS21(g, omega[i])) - tau * w;
    }

    // Errors at the first `count` stationary points (fewer if there are not).
    std::vector<double> StationaryErrors(double tau, std::size_t count) const
    {
        std::vector<double> errors;
        for (std::size_t i = 1; i + 1 < omega.size() && errors.size() < count; ++i)
            if ((delay[i] - tau < 0) != (delay[i + 1] - tau < 0))
                errors.push_back(Error(i, (tau - delay[i]) / (delay[i + 1] - delay[i]), tau));
        return errors;
    }
};

void ExpectLinearPhase(const Case& c, const std::vector<double>& g, double errorDegrees)
{
    const double epsilon = errorDegrees * std::numbers::pi / 180;
    const std::size_t n = static_cast<std::size_t>(c.n);
    const PhaseGrid grid(g);

    // τ0 such that the last stationary error is +ε (the phase of an
    // all-pole ladder falls behind any line beyond its band); that error
    // falls as τ0 rises. Too few stationary points: τ0 is off the delay's
    // ripple, below it if below the delay at ω = 0 (the bracket is uneven
    // so as never to try that delay itself, where the first point is at 0).
    const double centre = GroupDelay(g, 0);
    double lo = 0.8 * centre, hi = 1.3 * centre;
    for (int i = 0; i < 100; ++i) {
        const double tau = (lo + hi) / 2;
        const std::vector<double> errors = grid.StationaryErrors(tau, n);
        const bool tooSmall = errors.size() == n ? errors.back() > epsilon : tau < centre;
        (tooSmall ? lo : hi) = tau;
    }
    const double tau = (lo + hi) / 2;
    const std::vector<double> errors = grid.StationaryErrors(tau, n);
    ASSERT_EQ(errors.size(), n);
    for (std::size_t k = 0; k < n; ++k) {
        const double expected = (n - 1 - k) % 2 == 0 ? epsilon : -epsilon;
        EXPECT_NEAR(errors[k] / expected, 1, 1e-4) << "stationary point " << k + 1 << " of " << n;
    }

    // Delay across the -3 dB band: flat to Bessel's spread and what the
    // phase ripple allows, 10 % per degree.
    EXPECT_LE(DelaySpreadPercent(g), BesselDelaySpreadPercent(c.n) + 10 * errorDegrees);

    // Steeper than Bessel up to n = 8. Beyond, the band of linear phase
    // reaches so far past -3 dB that the loss near it keeps close to
    // Gaussian, and Bessel's is larger at ω = 3.
    if (c.n <= 8) {
        EXPECT_GT(LossDb(g, 3), BesselLossDb(c.n, 3));
    }
}

TEST_P(AllPolePrototype, MeetsItsDefiningProperty)
{
    const Case& c = GetParam();
    const std::optional<std::vector<double>> g = Designed(c);
    if (!g)
        GTEST_SKIP() << "not realisable";
    switch (c.type) {
    case Type::Gaussian: ExpectGaussian(c, *g); break;
    case Type::Transitional6: ExpectTransitional(c, *g, 6); break;
    case Type::Transitional12: ExpectTransitional(c, *g, 12); break;
    case Type::LinearPhase005: ExpectLinearPhase(c, *g, 0.05); break;
    case Type::LinearPhase05: ExpectLinearPhase(c, *g, 0.5); break;
    }
}

std::vector<Case> AllCases()
{
    std::vector<Case> cases;
    for (const Type type :
         {Type::Gaussian, Type::Transitional6, Type::Transitional12, Type::LinearPhase005, Type::LinearPhase05})
        for (const int n : {2, 3, 4, 6, 8, 10, 14, 20})
            cases.push_back({type, n});
    // The odd orders that step over an even one without a ladder.
    cases.push_back({Type::LinearPhase05, 13});
    cases.push_back({Type::LinearPhase05, 19});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Prototype, AllPolePrototype, testing::ValuesIn(AllCases()),
                         [](const auto& info) { return Name(info.param); });

// The workbench designs on worker threads: several asking at once for a
// design not yet in the cache (a type, order and parameter no other case
// asks for) all get it, the same.
TEST(AllPolePrototype, ThreadsAskingAtOnceGetTheSameValues)
{
    constexpr int kThreads = 4;
    std::vector<std::optional<std::vector<double>>> transitional(kThreads), linear(kThreads);
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < kThreads; ++i)
            threads.emplace_back([&, i] {
                transitional[static_cast<std::size_t>(i)] = TransitionalGaussianPrototype(7, 9);
                linear[static_cast<std::size_t>(i)] = LinearPhasePrototype(7, 0.2);
            });
    }
    for (int i = 0; i < kThreads; ++i) {
        ASSERT_TRUE(transitional[static_cast<std::size_t>(i)] && linear[static_cast<std::size_t>(i)]);
        EXPECT_EQ(*transitional[static_cast<std::size_t>(i)], *transitional[0]);
        EXPECT_EQ(*linear[static_cast<std::size_t>(i)], *linear[0]);
    }
}

TEST(AllPolePrototype, OrdersAndParametersOutsideTheRangeGiveNone)
{
    for (const int n : {1, 21}) {
        EXPECT_FALSE(GaussianPrototype(n)) << n;
        EXPECT_FALSE(TransitionalGaussianPrototype(n, 6)) << n;
        EXPECT_FALSE(LinearPhasePrototype(n, 0.05)) << n;
    }
    for (const double bad : {0.0, -1.0, 21.0, std::nan("")})
        EXPECT_FALSE(TransitionalGaussianPrototype(6, bad)) << bad;
    for (const double bad : {0.0, -0.5, 1.5, std::nan("")})
        EXPECT_FALSE(LinearPhasePrototype(6, bad)) << bad;
}

}  // namespace allpole_prototype_test
}  // namespace
}  // namespace rx57::synthesis
