#include "calc/synthesis/prototype.h"
#include "tests/calc/synthesis/bessel_polynomial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <ostream>
#include <string>
#include <vector>

namespace rx57::synthesis {
namespace {

// Frequencies in and out of band, clustered around the band edge.
const std::vector<double> kOmegas{0, 0.1, 0.3, 0.5, 0.7, 0.9, 0.95, 0.99, 1, 1.01, 1.05, 1.2, 1.5, 2, 3, 5};

void ExpectRelativelyNear(double expected, double actual, double tolerance, double omega)
{
    EXPECT_NEAR(actual / expected, 1, tolerance) << "at ω = " << omega << ": expected " << expected
                                                 << ", got " << actual;
}

// --- Chebyshev element values against published tables -------------------

struct TabulatedCase {
    std::string name;
    int n;
    double rippleDb;
    std::vector<double> g;  // g1 … g(n+1)
};
void PrintTo(const TabulatedCase& c, std::ostream* os) { *os << c.name; }

class ChebyshevTable : public testing::TestWithParam<TabulatedCase> {};

TEST_P(ChebyshevTable, MatchesPublishedValues)
{
    const TabulatedCase& c = GetParam();
    const std::vector<double> g = ChebyshevPrototype(c.n, c.rippleDb);
    ASSERT_EQ(g.size(), c.g.size() + 1);
    EXPECT_DOUBLE_EQ(g[0], 1);
    for (std::size_t k = 0; k < c.g.size(); ++k)
        EXPECT_NEAR(g[k + 1], c.g[k], 5e-5) << "g" << k + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Prototype, ChebyshevTable,
    testing::Values(TabulatedCase{"n3_ripple0_5dB", 3, 0.5, {1.5963, 1.0967, 1.5963, 1}},
                    TabulatedCase{"n4_ripple0_1dB_unequalLoad", 4, 0.1, {1.1088, 1.3062, 1.7704, 0.8181, 1.3554}}),
    [](const auto& info) { return info.param.name; });

// --- Butterworth and Chebyshev ladders against their closed forms ---------

struct ClosedFormCase {
    std::string name;
    int n;
    double rippleDb;  // 0 for Butterworth
};
void PrintTo(const ClosedFormCase& c, std::ostream* os) { *os << c.name; }

double ChebyshevPolynomial(int n, double x)
{
    if (std::fabs(x) <= 1)
        return std::cos(n * std::acos(x));
    return std::cosh(n * std::acosh(x));
}

double ClosedFormGain(const ClosedFormCase& c, double omega)
{
    if (c.rippleDb == 0)
        return 1 / (1 + std::pow(omega, 2 * c.n));
    const double epsilonSquared = std::pow(10, c.rippleDb / 10) - 1;
    return 1 / (1 + epsilonSquared * std::pow(ChebyshevPolynomial(c.n, omega), 2));
}

class ClosedFormLadder : public testing::TestWithParam<ClosedFormCase> {};

TEST_P(ClosedFormLadder, ChainMatrixGainFollowsClosedForm)
{
    const ClosedFormCase& c = GetParam();
    const std::vector<double> g = c.rippleDb == 0 ? ButterworthPrototype(c.n) : ChebyshevPrototype(c.n, c.rippleDb);
    for (double omega : kOmegas)
        ExpectRelativelyNear(ClosedFormGain(c, omega), PrototypePowerGain(g, omega), 1e-9, omega);
}

INSTANTIATE_TEST_SUITE_P(Prototype, ClosedFormLadder,
                         testing::Values(ClosedFormCase{"Butterworth_n2", 2, 0}, ClosedFormCase{"Butterworth_n5", 5, 0},
                                         ClosedFormCase{"Butterworth_n20", 20, 0},
                                         ClosedFormCase{"Chebyshev_n3_0_01dB", 3, 0.01},
                                         ClosedFormCase{"Chebyshev_n3_0_5dB", 3, 0.5},
                                         ClosedFormCase{"Chebyshev_n3_3dB", 3, 3},
                                         ClosedFormCase{"Chebyshev_n4_0_01dB", 4, 0.01},
                                         ClosedFormCase{"Chebyshev_n4_0_5dB", 4, 0.5},
                                         ClosedFormCase{"Chebyshev_n4_3dB", 4, 3},
                                         ClosedFormCase{"Chebyshev_n8_0_01dB", 8, 0.01},
                                         ClosedFormCase{"Chebyshev_n8_0_5dB", 8, 0.5},
                                         ClosedFormCase{"Chebyshev_n8_3dB", 8, 3},
                                         ClosedFormCase{"Chebyshev_n20_0_01dB", 20, 0.01},
                                         ClosedFormCase{"Chebyshev_n20_0_5dB", 20, 0.5},
                                         ClosedFormCase{"Chebyshev_n20_3dB", 20, 3}),
                         [](const auto& info) { return info.param.name; });

// --- Bessel ladders against the Bessel polynomial -------------------------

using test::BesselDenominatorByRecurrence;

double BesselAttenuation(const std::vector<double>& e, double omega)
{
    std::complex<double> sum = 0;
    for (std::size_t k = e.size(); k-- > 0;)
        sum = sum * std::complex<double>(0, omega) + e[k];
    return std::norm(sum);
}

double HalfPowerFrequency(const std::vector<double>& e)
{
    double lo = 0;
    double hi = 100;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (BesselAttenuation(e, mid) < 2 ? lo : hi) = mid;
    }
    return lo;
}

class BesselLadder : public testing::TestWithParam<int> {};

TEST_P(BesselLadder, ChainMatrixGainFollowsBesselPolynomial)
{
    const int n = GetParam();
    const std::vector<double> g = BesselPrototype(n);
    ASSERT_EQ(g.size(), static_cast<std::size_t>(n) + 2);
    for (std::size_t k = 0; k < g.size(); ++k)
        EXPECT_TRUE(std::isfinite(g[k]) && g[k] > 0) << "g" << k << " = " << g[k];
    EXPECT_EQ(g.front(), 1);
    EXPECT_EQ(g.back(), 1);

    const std::vector<double> e = BesselDenominatorByRecurrence(n);
    const double halfPower = HalfPowerFrequency(e);
    for (double omega : kOmegas)
        ExpectRelativelyNear(1 / BesselAttenuation(e, omega * halfPower), PrototypePowerGain(g, omega), 1e-6,
                             omega);
    EXPECT_NEAR(PrototypePowerGain(g, 1), 0.5, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Prototype, BesselLadder, testing::Range(2, 21),
                         [](const auto& info) { return "n" + std::to_string(info.param); });

TEST(BesselPrototype, SecondOrderMatchesHandDerivation)
{
    // E(s) = (s² + 3s + 3)/3 gives F(s) = s(s + √3)/3, hence L = 1 + 1/√3 and
    // C = 1 − 1/√3; moving the -3 dB point, ω² = (3√5 − 3)/2, to 1 enlarges both.
    const double halfPower = std::sqrt((3 * std::sqrt(5.0) - 3) / 2);
    const std::vector<double> g = BesselPrototype(2);
    ASSERT_EQ(g.size(), 4u);
    EXPECT_NEAR(g[1], (1 + 1 / std::sqrt(3.0)) * halfPower, 1e-12);
    EXPECT_NEAR(g[2], (1 - 1 / std::sqrt(3.0)) * halfPower, 1e-12);
}

// The gain alone does not tell the ladders of one E apart (each choice of
// F's roots gives another); these rows pin the one with F's roots in the
// left half-plane. Winder's table prints the same ladder from the load end,
// to three or four decimals.
struct BesselValuesCase {
    std::string name;
    int n;
    std::vector<double> g;  // g1 … gn
    double tolerance;
};
void PrintTo(const BesselValuesCase& c, std::ostream* os) { *os << c.name; }

class BesselTable : public testing::TestWithParam<BesselValuesCase> {};

TEST_P(BesselTable, MatchesReferenceValues)
{
    const BesselValuesCase& c = GetParam();
    const std::vector<double> g = BesselPrototype(c.n);
    ASSERT_EQ(g.size(), c.g.size() + 2);
    for (std::size_t k = 0; k < c.g.size(); ++k)
        EXPECT_NEAR(g[k + 1], c.g[k], c.tolerance) << "g" << k + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Prototype, BesselTable,
    testing::Values(BesselValuesCase{"n3_published", 3, {2.2034, 0.9705, 0.3374}, 1e-4},
                    BesselValuesCase{"n10_published",
                                     10,
                                     {2.2641, 1.0781, 0.8561, 0.742, 0.6493, 0.5528, 0.4454, 0.327, 0.1998, 0.0672},
                                     6e-4},
                    // Darlington synthesis carried out with 400-bit arithmetic.
                    BesselValuesCase{"n20_highPrecision",
                                     20,
                                     {2.26099997588, 1.0415805125, 0.803450702982, 0.690615398336, 0.623925934064,
                                      0.579291615709, 0.545451507393, 0.515927378604, 0.486899934364, 0.456312616555,
                                      0.423230895024, 0.387362256243, 0.348748106482, 0.307592969023, 0.264178979251,
                                      0.218825595565, 0.171871086674, 0.123663927438, 0.0745585478603,
                                      0.0249129435355},
                                     1e-11}),
    [](const auto& info) { return info.param.name; });

TEST(BesselPrototype, OrdersOutsideTheRangeGiveNoValues)
{
    EXPECT_TRUE(BesselPrototype(1).empty());
    EXPECT_TRUE(BesselPrototype(21).empty());
}

}  // namespace
}  // namespace rx57::synthesis
