#include "calc/synthesis/predistortion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <ostream>
#include <string>
#include <vector>

namespace rx57::synthesis {
namespace {

using Complex = std::complex<double>;

// |S21| of coupled resonators, each losing δ, from their loop equations
// solved as a dense system: (jω + δ + R + jM)·i = e, S21 = 2·√(r1·rn)·i(n).
double LossyGain(const Coupling& c, double delta, double omega)
{
    const std::size_t n = c.k.size() + 1;
    std::vector<std::vector<Complex>> z(n, std::vector<Complex>(n + 1, 0));
    for (std::size_t i = 0; i < n; ++i)
        z[i][i] = Complex(delta, omega);
    z[0][0] += 1 / c.qIn;
    z[n - 1][n - 1] += 1 / c.qOut;
    for (std::size_t i = 0; i + 1 < n; ++i)
        z[i][i + 1] = z[i + 1][i] = Complex(0, c.k[i]);
    z[0][n] = 1;
    for (std::size_t col = 0; col < n; ++col)
        for (std::size_t row = col + 1; row < n; ++row) {
            const Complex factor = z[row][col] / z[col][col];
            for (std::size_t k = col; k <= n; ++k)
                z[row][k] -= factor * z[col][k];
        }
    std::vector<Complex> current(n);
    for (std::size_t row = n; row-- > 0;) {
        Complex sum = z[row][n];
        for (std::size_t k = row + 1; k < n; ++k)
            sum -= z[row][k] * current[k];
        current[row] = sum / z[row][row];
    }
    return 2 * std::sqrt(1 / (c.qIn * c.qOut)) * std::abs(current[n - 1]);
}

double ChebyshevGain(int n, double rippleDb, double omega)
{
    const double t = std::fabs(omega) <= 1 ? std::cos(n * std::acos(omega)) : std::cosh(n * std::acosh(std::fabs(omega)));
    return 1 / std::sqrt(1 + (std::pow(10, rippleDb / 10) - 1) * t * t);
}

// The pole of the Chebyshev response closest to the axis.
double ClosestPole(int n, double rippleDb)
{
    const double epsilon = std::sqrt(std::pow(10, rippleDb / 10) - 1);
    return std::sinh(std::asinh(1 / epsilon) / n) * std::sin(M_PI / (2 * n));
}

struct Case {
    int n;
    double rippleDb;
    double share;  // δ as a share of the closest pole's distance from the axis
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.n << " crystals, " << c.rippleDb << " dB, δ at " << c.share; }

class PredistortionCases : public testing::TestWithParam<Case> {};

// With the loss the response is the Chebyshev one times a constant: the
// ratio is the same at every frequency, in band and out, and the filter is
// passive (the ratio is below 1).
void ExpectChebyshevTimesConstant(const Predistortion& solved, const Case& c, double delta)
{
    ASSERT_EQ(solved.coupling.k.size(), static_cast<std::size_t>(c.n - 1));
    const double ratio = LossyGain(solved.coupling, delta, 0.3) / ChebyshevGain(c.n, c.rippleDb, 0.3);
    EXPECT_LT(ratio, 1);
    for (double omega : {-1.3, -1.0, -0.77, -0.2, 0.0, 0.45, 0.9, 0.99, 1.0, 1.1, 2.0})
        EXPECT_NEAR(LossyGain(solved.coupling, delta, omega) / ChebyshevGain(c.n, c.rippleDb, omega) / ratio, 1, 1e-7)
            << "at ω = " << omega;
}

TEST_P(PredistortionCases, LossyResponseIsChebyshevTimesConstant)
{
    const Case& c = GetParam();
    const double delta = c.share * ClosestPole(c.n, c.rippleDb);
    const std::optional<Predistortion> solved = PredistortChebyshev(c.n, c.rippleDb, delta);
    ASSERT_TRUE(solved);
    ExpectChebyshevTimesConstant(*solved, c, delta);
}

// The refinement starts each solution from the one before, at another
// ripple and loss; the answer must be as exact.
TEST_P(PredistortionCases, StartedFromAnotherSolutionIsAsExact)
{
    const Case& c = GetParam();
    const double delta = c.share * ClosestPole(c.n, c.rippleDb);
    const double nearbyRipple = c.rippleDb * 1.3;
    const std::optional<Predistortion> nearby =
        PredistortChebyshev(c.n, nearbyRipple, 0.8 * c.share * ClosestPole(c.n, nearbyRipple));
    ASSERT_TRUE(nearby);
    const std::optional<Predistortion> solved = PredistortChebyshev(c.n, c.rippleDb, delta, &*nearby);
    ASSERT_TRUE(solved);
    ExpectChebyshevTimesConstant(*solved, c, delta);
}

INSTANTIATE_TEST_SUITE_P(Synthesis, PredistortionCases,
                         testing::Values(Case{2, 0.5, 0.5}, Case{3, 0.01, 0.8}, Case{5, 3, 0.3}, Case{8, 0.5, 0.42},
                                         Case{8, 0.01, 0.9}, Case{13, 1, 0.6}, Case{20, 0.01, 0.5}, Case{20, 3, 0.8}));

TEST(PredistortionLimits, WithoutLossIsThePlainChebyshevCoupling)
{
    const std::optional<Predistortion> solved = PredistortChebyshev(6, 0.2, 0);
    ASSERT_TRUE(solved);
    for (double omega : {0.0, 0.5, 0.95, 1.5})
        EXPECT_NEAR(LossyGain(solved->coupling, 0, omega), ChebyshevGain(6, 0.2, omega), 1e-9) << "at ω = " << omega;
}

TEST(PredistortionLimits, LossAsLargeAsTheClosestPoleHasNoFilter)
{
    EXPECT_FALSE(PredistortChebyshev(8, 0.5, ClosestPole(8, 0.5)));
    EXPECT_FALSE(PredistortChebyshev(8, 0.5, -0.01));
    EXPECT_FALSE(PredistortChebyshev(1, 0.5, 0.01));
}

}  // namespace
}  // namespace rx57::synthesis
