// Gaussian and transitional Gaussian prototypes: an attenuation polynomial
// |E(jω)|² = P(ω²) chosen first, E its left-half-plane spectral factor, the
// ladder by the shared all-pole route.
//
// Both work in y = ln 2 · ω², where the ideal Gaussian exp(y) is 3 dB down
// at ω = 1; the route moves each prototype's own -3 dB point there exactly.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "allpole_prototype.h"
#include "prototype.h"

namespace rx57::synthesis {
namespace {
namespace gaussian_prototype {

using allpole::ExtendedComplex;
using allpole::Poly;
using allpole::Real;

constexpr int kGaussianCacheType = 1;
constexpr int kTransitionalCacheType = 2;
constexpr Real kLn2 = std::numbers::ln2_v<Real>;

Real EvaluateReal(const Poly& p, Real x)
{
    Real sum = 0;
    for (std::size_t k = p.size(); k-- > 0;)
        sum = sum * x + p[k];
    return sum;
}

// P(y) → P(ln 2 · ω²) as a polynomial in x = ω².
Poly InOmegaSquared(Poly p) { return allpole::ScaleVariable(std::move(p), kLn2); }

// E(s) with E(s)E(−s) = P(−s²), P(0) = 1: each root x of P gives the pole
// s = −√(−x) of the left half-plane. Empty if P has a root on x ≥ 0, where
// |E(jω)| would vanish, or is anywhere below 1 there, which a passive
// ladder between equal terminations cannot follow.
Poly SpectralFactor(const Poly& p)
{
    const std::vector<ExtendedComplex> roots = allpole::Roots(p);
    std::vector<ExtendedComplex> e{1};
    for (const ExtendedComplex& x : roots) {
        const ExtendedComplex pole = -std::sqrt(-x);
        if (!(pole.real() < -1e-12L * std::abs(pole)))
            return {};
        // Times (1 − s/pole), which keeps E(0) = 1.
        e.push_back(0);
        for (std::size_t k = e.size() - 1; k > 0; --k)
            e[k] -= e[k - 1] / pole;
    }
    Poly real(e.size());
    for (std::size_t k = 0; k < e.size(); ++k)
        real[k] = e[k].real();

    // (P(x) − 1)/x must keep its sign on x > 0: P − 1 = |F|² ≥ 0. With no
    // coefficient negative, as the Gaussian's, it cannot change it there.
    Poly above(p.begin() + 1, p.end());
    if (above.back() <= 0)
        return {};
    if (std::all_of(above.begin(), above.end(), [](Real c) { return c > 0; }))
        return real;
    for (const ExtendedComplex& x : allpole::Roots(above))
        if (x.real() > 0 && std::fabs(x.imag()) < 1e-9L * std::abs(x))
            return {};
    return real;
}

// The exponential series to y^n: |H|⁻² = Σ (ln 2 · ω²)^k / k!.
Poly GaussianDenominator(int n)
{
    Poly p(static_cast<std::size_t>(n) + 1, 1);
    for (std::size_t k = 1; k < p.size(); ++k)
        p[k] = p[k - 1] / static_cast<Real>(k);
    return SpectralFactor(InOmegaSquared(p));
}

// --- The transitional fit ---------------------------------------------------
//
// P of degree n, P(0) = 1, with the least largest relative error
// |P(y)·e^−y − 1| on 0 ≤ y ≤ Y, exp(Y) being the edge level, and through
// the -3 dB point. The truncated
// Chebyshev series of exp on [0, Y] comes first: from about n = 12 (6 dB)
// or 15 (12 dB) on it is already within rounding of exp there, and a Remez
// exchange could only add noise to the top coefficients, which steer the
// skirt, so the series is kept. Below that the exchange finds the fit.

// Modified Bessel function I_k(x) by its power series; x, half the
// interval in y, is at most 2.3 (20 dB).
Real BesselI(int k, Real x)
{
    Real term = 1;
    for (int j = 1; j <= k; ++j)
        term *= x / 2 / j;
    Real sum = term;
    for (int j = 1; j < 200 && term > sum * 1e-21L; ++j) {
        term *= (x / 2) * (x / 2) / (static_cast<Real>(j) * (j + k));
        sum += term;
    }
    return sum;
}

// Σ c_k T_k(y/m − 1) in ascending powers of y.
Poly ChebyshevToPowers(const Poly& c, Real m)
{
    const std::size_t size = c.size();
    Poly older(size, 0), old(size, 0), result(size, 0);
    older[0] = 1;  // T0
    old[0] = -1;   // T1 = y/m − 1
    if (size > 1)
        old[1] = 1 / m;
    for (std::size_t k = 0; k < size; ++k) {
        const Poly& t = k == 0 ? older : old;
        for (std::size_t j = 0; j < size; ++j)
            result[j] += c[k] * t[j];
        if (k >= 1 && k + 1 < size) {
            Poly next(size, 0);
            for (std::size_t j = 0; j < size; ++j) {
                next[j] = -2 * old[j] - older[j];
                if (j > 0)
                    next[j] += 2 * old[j - 1] / m;
            }
            older = std::move(old);
            old = std::move(next);
        }
    }
    return result;
}

Poly ChebyshevSeriesFit(int n, Real top)
{
    const Real m = top / 2;
    Poly c(static_cast<std::size_t>(n) + 1);
    for (int k = 0; k <= n; ++k)
        c[static_cast<std::size_t>(k)] = (k == 0 ? 1 : 2) * std::exp(m) * BesselI(k, m);
    Poly p = ChebyshevToPowers(c, m);
    const Real constant = p[0];
    for (Real& v : p)
        v /= constant;
    return p;
}

Real RelativeError(const Poly& p, Real y) { return EvaluateReal(p, y) * std::exp(-y) - 1; }

// The fit passes exactly through the -3 dB point, y = ln 2, when that lies
// inside the interval: the prototype is scaled to it, and a fit that
// missed it would be stretched there and miss the Gaussian by more at the
// edge. The error then vanishes at the anchor and what alternates is its
// product with the sign of y − ln 2.
struct FitInterval {
    Real top;
    bool anchored;

    Real SignAt(Real y) const { return anchored && y < kLn2 ? -1 : 1; }
};

// The error's alternating extrema on (0, top], at most one of each sign in
// a row (the larger kept), found on a grid dense near the ends, where they
// crowd; of more than wanted, the smallest go, in neighbouring pairs inside
// (which keeps the alternation) or alone at an end.
std::vector<Real> AlternatingExtrema(const Poly& p, const FitInterval& interval, std::size_t wanted)
{
    const int points = 24 * static_cast<int>(p.size());
    std::vector<Real> ys, rs;
    for (int j = 0; j <= points; ++j) {
        const Real y = interval.top * (1 - std::cos(std::numbers::pi_v<Real> * j / points)) / 2;
        ys.push_back(y);
        rs.push_back(RelativeError(p, y) * interval.SignAt(y));
    }
    std::vector<Real> at, value;
    for (std::size_t j = 1; j < ys.size(); ++j) {
        const bool last = j + 1 == ys.size();
        const bool peak = last || (rs[j] - rs[j - 1]) * (rs[j + 1] - rs[j]) <= 0;
        if (!peak || rs[j] == 0)
            continue;
        if (!value.empty() && (value.back() > 0) == (rs[j] > 0)) {
            if (std::fabs(rs[j]) > std::fabs(value.back())) {
                at.back() = ys[j];
                value.back() = rs[j];
            }
            continue;
        }
        at.push_back(ys[j]);
        value.push_back(rs[j]);
    }
    while (at.size() > wanted) {
        std::size_t smallest = 0;
        for (std::size_t i = 1; i < value.size(); ++i)
            if (std::fabs(value[i]) < std::fabs(value[smallest]))
                smallest = i;
        if (at.size() - wanted == 1 || smallest == 0 || smallest + 1 == at.size()) {
            const bool front = std::fabs(value.front()) < std::fabs(value.back());
            at.erase(front ? at.begin() : at.end() - 1);
            value.erase(front ? value.begin() : value.end() - 1);
            continue;
        }
        const std::size_t partner =
            std::fabs(value[smallest - 1]) < std::fabs(value[smallest + 1]) ? smallest - 1 : smallest + 1;
        const std::size_t first = std::min(smallest, partner);
        at.erase(at.begin() + static_cast<std::ptrdiff_t>(first), at.begin() + static_cast<std::ptrdiff_t>(first) + 2);
        value.erase(value.begin() + static_cast<std::ptrdiff_t>(first),
                    value.begin() + static_cast<std::ptrdiff_t>(first) + 2);
    }
    return at;
}

Real LargestRelativeError(const Poly& p, const FitInterval& interval, std::size_t wanted)
{
    Real largest = 0;
    for (const Real y : AlternatingExtrema(p, interval, wanted))
        largest = std::max(largest, std::fabs(RelativeError(p, y)));
    return largest;
}

// One Remez solve: P with P(0) = 1 (and P(ln 2) = 2 if anchored) and the
// signed error ±h alternating at the points, in the Chebyshev basis of
// [0, top], where the system is well conditioned.
Poly RemezStep(const std::vector<Real>& at, const FitInterval& interval, int n)
{
    const std::size_t degree = static_cast<std::size_t>(n);
    const std::size_t size = degree + 2;  // c0 … cn and h
    const Real m = interval.top / 2;
    std::vector<Poly> rows;
    Poly rhs;
    const auto chebyshev = [&](Real y) {
        const Real t = y / m - 1;
        Poly values(size, 0);
        values[0] = 1;
        values[1] = t;
        for (std::size_t k = 2; k <= degree; ++k)
            values[k] = 2 * t * values[k - 1] - values[k - 2];
        values[degree + 1] = 0;  // the level h
        return values;
    };
    for (std::size_t i = 0; i < at.size(); ++i) {
        Poly row = chebyshev(at[i]);
        const Real weight = std::exp(-at[i]);
        for (std::size_t k = 0; k <= degree; ++k)
            row[k] *= weight;
        row[degree + 1] = (i % 2 == 0 ? -1 : 1) * interval.SignAt(at[i]);
        rows.push_back(std::move(row));
        rhs.push_back(1);
    }
    rows.push_back(chebyshev(0));
    rhs.push_back(1);
    if (interval.anchored) {
        rows.push_back(chebyshev(kLn2));
        rhs.push_back(2);
    }
    Poly c = allpole::SolveLinear(std::move(rows), std::move(rhs));
    c.pop_back();
    Poly p = ChebyshevToPowers(c, m);
    p[0] = 1;  // exact by the constraint, but for rounding
    return p;
}

constexpr Real kSeriesGoodEnough = 1e-13L;

// Beyond this the low orders' fits are too poor, some not realisable.
constexpr double kHighestEdgeDb = 20;

// Also keeps NaN out of the cache's ordered keys.
bool EdgeAccepted(double edgeDb) { return edgeDb > 0 && edgeDb <= kHighestEdgeDb; }

Poly TransitionalFit(int n, Real top)
{
    const std::size_t degree = static_cast<std::size_t>(n);
    Poly series = ChebyshevSeriesFit(n, top);
    if (LargestRelativeError(series, {top, false}, degree + 1) < kSeriesGoodEnough)
        return series;
    // Anchored only where the -3 dB point is well inside: at the edge the
    // anchor and an extremum would fall together.
    const FitInterval interval{top, top > 1.1L * kLn2};
    // The series fits the absolute error, which the top end of a wide
    // interval dominates, so the exchange starts from the points where a
    // relative error would peak had exp no slope: Chebyshev's extrema.
    const std::size_t count = interval.anchored ? degree : degree + 1;
    std::vector<Real> at(count);
    for (std::size_t i = 0; i < count; ++i)
        at[i] = top * (1 - std::cos(std::numbers::pi_v<Real> * (i + 1) / count)) / 2;
    Poly p;
    for (int iteration = 0; iteration < 40; ++iteration) {
        const Poly next = RemezStep(at, interval, n);
        const std::vector<Real> extrema = AlternatingExtrema(next, interval, count);
        if (extrema.size() != count)
            break;  // the last iterate is the best there is
        p = next;
        Real level = 0, largest = 0;
        for (const Real y : at)
            level = std::max(level, std::fabs(RelativeError(p, y)));
        for (const Real y : extrema)
            largest = std::max(largest, std::fabs(RelativeError(p, y)));
        at = extrema;
        if (largest - level < level * 1e-6L)
            break;
    }
    return p.empty() ? series : p;
}

Poly TransitionalDenominator(int n, Real edgeDb)
{
    const Real top = edgeDb * std::numbers::ln10_v<Real> / 10;
    return SpectralFactor(InOmegaSquared(TransitionalFit(n, top)));
}

std::optional<std::vector<double>> Realised(std::vector<double> g)
{
    if (g.empty())
        return std::nullopt;
    return g;
}

}  // namespace gaussian_prototype
}  // namespace

namespace allpole {

std::optional<std::vector<double>> ComputeGaussian(int n)
{
    return gaussian_prototype::Realised(LadderPrototype(n, gaussian_prototype::GaussianDenominator));
}

std::optional<std::vector<double>> ComputeTransitionalGaussian(int n, double edgeDb)
{
    if (!gaussian_prototype::EdgeAccepted(edgeDb))
        return std::nullopt;
    return gaussian_prototype::Realised(LadderPrototype(
        n, [edgeDb](int order) { return gaussian_prototype::TransitionalDenominator(order, edgeDb); }));
}

}  // namespace allpole

std::optional<std::vector<double>> GaussianPrototype(int n)
{
    return allpole::Cached(gaussian_prototype::kGaussianCacheType, n, 0, [n] { return allpole::ComputeGaussian(n); });
}

std::optional<std::vector<double>> TransitionalGaussianPrototype(int n, double edgeDb)
{
    if (!gaussian_prototype::EdgeAccepted(edgeDb))
        return std::nullopt;
    return allpole::Cached(gaussian_prototype::kTransitionalCacheType, n, edgeDb,
                           [n, edgeDb] { return allpole::ComputeTransitionalGaussian(n, edgeDb); });
}

}  // namespace rx57::synthesis
