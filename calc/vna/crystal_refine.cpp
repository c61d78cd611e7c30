#include "crystal_refine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstddef>
#include <limits>
#include <vector>

#include <nlopt.h>

#include "calc/cholesky.h"
#include "calc/damped_least_squares.h"

namespace rx57::vna {

namespace crystal_refine {
namespace {

constexpr std::size_t kUnknowns = 4;
// C0's error is judged with a through calibration that may be off by a
// complex gain drifting linearly across the span: four more unknowns.
constexpr std::size_t kWithCalibration = kUnknowns + 4;

template <std::size_t N>
using VectorOf = std::array<double, N>;
template <std::size_t N>
using MatrixOf = std::array<VectorOf<N>, N>;
using Vector = VectorOf<kUnknowns>;
using Matrix = MatrixOf<kUnknowns>;
using Complex = std::complex<double>;

// A point counts by its error relative to its own |S21|: analyser noise
// is mostly a share of the reading, and a deep notch or a fixture's weak
// off-resonance coupling is shape as much as the peak is. Below about
// -60 dB a hobby analyser reads its own noise floor, so no point weighs
// more than one there.
constexpr double kNoiseFloor = 1e-3;

// The unknowns as the optimisers move them: fs in loaded bandwidths from
// the start, Lm, Rm and C0 as logarithms of their ratio to the start, so
// that a step of 0.1 in any of them bends the curve about as much, and no
// value crosses zero.
struct Scaling {
    CrystalCircuit start;
    double bandwidthHz = 0;

    CrystalCircuit At(const double* x) const
    {
        return {start.fsHz + x[0] * bandwidthHz, start.lmH * std::exp(x[1]), start.rmOhm * std::exp(x[2]),
                start.c0F * std::exp(x[3])};
    }
};

// From a start off by up to a few times in Lm, Rm and C0, and a few
// loaded bandwidths in fs; C0 kept between the smallest holder and a
// fixture's worst stray capacitance.
struct Bounds {
    Vector lower, upper;

    explicit Bounds(const CrystalCircuit& start)
        : lower{-5, std::log(0.25), std::log(0.02), std::log(0.1e-12 / start.c0F)},
          upper{5, std::log(4.0), std::log(50.0), std::log(100e-12 / start.c0F)}
    {
    }

    void Clamp(Vector& x) const
    {
        for (std::size_t i = 0; i < kUnknowns; ++i)
            x[i] = std::clamp(x[i], lower[i], upper[i]);
    }
};

class Residual {
public:
    Residual(const TwoPortSweep& sweep, double fixtureOhm, const Scaling& scaling)
        : points_(sweep.points), fixtureOhm_(fixtureOhm), scaling_(scaling), weight_(points_.size())
    {
        for (std::size_t i = 0; i < points_.size(); ++i)
            weight_[i] = 1 / std::hypot(std::abs(points_[i].s21), kNoiseFloor);
    }

    std::size_t Values() const { return 2 * points_.size(); }

    double SumOfSquares(const double* x) const
    {
        const CrystalCircuit c = scaling_.At(x);
        double sum = 0;
        for (std::size_t i = 0; i < points_.size(); ++i)
            sum += std::norm(weight_[i] * (ThroughS21(c, fixtureOhm_, points_[i].hz) - points_[i].s21));
        return sum;
    }

    // JᵀJ and Jᵀr of the scaled unknowns, and the sum of squares.
    double Normal(const double* x, Matrix& jtj, Vector& jtr) const
    {
        return Accumulate<kUnknowns>(x, jtj, jtr);
    }

    // JᵀJ with the calibration's four unknowns after the crystal's: S21
    // times (a + jb) + (c + jd)·t, t running from -1 to 1 across the span.
    MatrixOf<kWithCalibration> NormalWithCalibration(const double* x) const
    {
        MatrixOf<kWithCalibration> jtj;
        VectorOf<kWithCalibration> jtr;
        Accumulate<kWithCalibration>(x, jtj, jtr);
        return jtj;
    }

private:
    template <std::size_t N>
    double Accumulate(const double* x, MatrixOf<N>& jtj, VectorOf<N>& jtr) const
    {
        const CrystalCircuit c = scaling_.At(x);
        const double middleHz = (points_.front().hz + points_.back().hz) / 2;
        const double halfSpanHz = (points_.back().hz - points_.front().hz) / 2;
        jtj = {};
        jtr = {};
        double sum = 0;
        for (std::size_t i = 0; i < points_.size(); ++i) {
            const ThroughS21Slopes s = ThroughS21WithSlopes(c, fixtureOhm_, points_[i].hz);
            const double w = weight_[i];
            const Complex r = w * (s.s21 - points_[i].s21);
            std::array<Complex, N> column;
            column[0] = w * s.perFsHz * scaling_.bandwidthHz;
            column[1] = w * s.perLmH * c.lmH;
            column[2] = w * s.perRmOhm * c.rmOhm;
            column[3] = w * s.perC0F * c.c0F;
            if constexpr (N == kWithCalibration) {
                const double t = (points_[i].hz - middleHz) / halfSpanHz;
                column[4] = w * s.s21;
                column[5] = Complex(0, w) * s.s21;
                column[6] = t * column[4];
                column[7] = t * column[5];
            }
            sum += std::norm(r);
            for (std::size_t a = 0; a < N; ++a) {
                jtr[a] += column[a].real() * r.real() + column[a].imag() * r.imag();
                for (std::size_t b = 0; b <= a; ++b)
                    jtj[a][b] += column[a].real() * column[b].real() + column[a].imag() * column[b].imag();
            }
        }
        for (std::size_t a = 0; a < N; ++a)
            for (std::size_t b = a + 1; b < N; ++b)
                jtj[a][b] = jtj[b][a];
        return sum;
    }

    const std::vector<SweepPoint>& points_;
    double fixtureOhm_;
    Scaling scaling_;
    std::vector<double> weight_;
};

// The derivative-free pass: BOBYQA's quadratic models carry the unknowns
// from the quick start into the optimum's basin without trusting a
// linearisation far from it. Stopped loosely; the polish finishes.
Vector Approach(const Residual& residual, const Bounds& bounds)
{
    Vector x{};
    nlopt_opt optimiser = nlopt_create(NLOPT_LN_BOBYQA, kUnknowns);
    if (!optimiser)
        return x;
    const auto cost = [](unsigned, const double* at, double*, void* data) {
        const double sum = static_cast<const Residual*>(data)->SumOfSquares(at);
        // A NaN would defeat NLopt's comparisons; the largest finite
        // value steers it away instead.
        return std::isfinite(sum) ? sum : std::numeric_limits<double>::max();
    };
    const Vector step{0.05, 0.03, 0.05, 0.2};
    const Vector tolerance{1e-3, 1e-4, 1e-3, 1e-2};
    const bool ready = nlopt_set_lower_bounds(optimiser, bounds.lower.data()) == NLOPT_SUCCESS &&
                       nlopt_set_upper_bounds(optimiser, bounds.upper.data()) == NLOPT_SUCCESS &&
                       nlopt_set_initial_step(optimiser, step.data()) == NLOPT_SUCCESS &&
                       nlopt_set_xtol_abs(optimiser, tolerance.data()) == NLOPT_SUCCESS &&
                       nlopt_set_ftol_rel(optimiser, 1e-8) == NLOPT_SUCCESS &&
                       nlopt_set_maxeval(optimiser, 400) == NLOPT_SUCCESS &&
                       nlopt_set_min_objective(optimiser, cost, const_cast<Residual*>(&residual)) ==
                           NLOPT_SUCCESS;
    Vector found = x;
    double best = 0;
    // A failed or cut-short run still leaves its best point in `found`; one
    // that left nothing usable leaves the start to the polish.
    if (ready && nlopt_optimize(optimiser, found.data(), &best) != NLOPT_INVALID_ARGS &&
        std::all_of(found.begin(), found.end(), [](double v) { return std::isfinite(v); }))
        x = found;
    nlopt_destroy(optimiser);
    bounds.Clamp(x);
    return x;
}

struct Polished {
    Vector x;
    Matrix jtj;  // at x
    double sum = 0;
};

// Levenberg-Marquardt from the approach: Gauss-Newton steps on the exact
// Jacobian converge to the least-squares optimum in a few iterations,
// damped where a step would raise the sum.
Polished Polish(const Residual& residual, const Bounds& bounds, Vector x)
{
    Polished p{x, {}, 0};
    Vector jtr;
    const auto normal = [&](const Vector& at, Matrix& jtj, Vector& g) { return residual.Normal(at.data(), jtj, g); };
    p.sum = normal(p.x, p.jtj, jtr);
    DampedLeastSquares(
        p.x, p.sum, p.jtj, jtr, normal, [&](const Vector& at) { return residual.SumOfSquares(at.data()); },
        [&](Vector& at) { bounds.Clamp(at); }, {60, 1e-12});
    return p;
}

// σ²·(JᵀJ)⁻¹ with σ² from the residual: the spread C0 would have over
// repeated sweeps with the same noise. Taken with the calibration free as
// well: a through a few tenths of a decibel and a degree or two off, and
// drifting across the span, bends a sweep near fs much as C0 does, and
// C0 is told only where the curve distinguishes the two, towards and past
// fp. C0 is held as a logarithm, so its standard deviation is already
// relative.
double C0RelativeError(const Residual& residual, const Polished& p, const Bounds& bounds)
{
    constexpr double kUnknown = std::numeric_limits<double>::infinity();
    const std::size_t values = residual.Values();
    if (p.x[3] <= bounds.lower[3] || p.x[3] >= bounds.upper[3] || values <= kUnknowns)
        return kUnknown;
    MatrixOf<kWithCalibration> l = residual.NormalWithCalibration(p.x.data());
    if (!FactorCholesky(l))
        return kUnknown;
    VectorOf<kWithCalibration> unit{};
    unit[3] = 1;
    const double variance = p.sum / static_cast<double>(values - kUnknowns);
    const double spread = variance * SolveCholesky(l, unit)[3];
    return spread >= 0 ? std::sqrt(spread) : kUnknown;
}

}  // namespace
}  // namespace crystal_refine

std::optional<RefinedCrystal> RefineCrystal(const TwoPortSweep& sweep, double fixtureOhm, const CrystalStart& start)
{
    using namespace crystal_refine;
    const Scaling scaling{start.crystal, start.loadedBandwidthHz};
    const Bounds bounds(start.crystal);
    const Residual residual(sweep, fixtureOhm, scaling);
    const Polished p = Polish(residual, bounds, Approach(residual, bounds));
    const CrystalCircuit c = scaling.At(p.x.data());
    const bool finite = std::isfinite(p.sum) && std::isfinite(c.fsHz) && std::isfinite(c.lmH) &&
                        std::isfinite(c.rmOhm) && std::isfinite(c.c0F) && c.fsHz > 0 && c.lmH > 0 &&
                        c.rmOhm > 0 && c.c0F > 0;
    if (!finite)
        return std::nullopt;
    return RefinedCrystal{c, C0RelativeError(residual, p, bounds)};
}

}  // namespace rx57::vna
