// Linear phase with equiripple error: an all-pole E(s) whose phase departs
// from ω (a delay of 1) by at most ±ε, touching ±ε alternately at n points,
// over the widest band the order allows; the ladder by the shared route.
//
// At a point ω where the error is meant to be ±ε, arg E(jω) = ω ± ε is
// linear in E's coefficients: sin φ · Re E(jω) − cos φ · Im E(jω) = 0. A
// Remez exchange moves the n points to the error's extrema, the zeros of
// τ(ω) − 1, until they stay.
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <memory>
#include <numbers>
#include <optional>

#include "allpole_prototype.h"
#include "calc/illinois_root.h"
#include "prototype.h"

namespace rx57::synthesis {
namespace {
namespace linear_phase_prototype {

using allpole::ExtendedComplex;
using allpole::Poly;
using allpole::Real;

constexpr int kCacheType = 3;

// From 2° on no even order has a ladder (|S21| would exceed 1); the check
// also keeps NaN out of the cache's keys.
bool ErrorAccepted(double errorDegrees) { return errorDegrees > 0 && errorDegrees <= 1; }

// Horner's rule with s = jω written out in reals: the exchange evaluates
// E and E' at tens of thousands of points per order.
ExtendedComplex AtFrequency(const Poly& e, Real omega)
{
    Real re = 0, im = 0;
    for (std::size_t k = e.size(); k-- > 0;) {
        const Real nextRe = e[k] - im * omega;
        im = re * omega;
        re = nextRe;
    }
    return {re, im};
}

// Group delay Re(E'(jω)/E(jω)).
Real Delay(const Poly& e, Real omega)
{
    Real re = 0, im = 0, slopeRe = 0, slopeIm = 0;
    for (std::size_t k = e.size(); k-- > 0;) {
        if (k > 0) {
            const Real next = e[k] * static_cast<Real>(k) - slopeIm * omega;
            slopeIm = slopeRe * omega;
            slopeRe = next;
        }
        const Real nextRe = e[k] - im * omega;
        im = re * omega;
        re = nextRe;
    }
    return (slopeRe * re + slopeIm * im) / (re * re + im * im);
}

// E with arg E(jω_i) = ω_i + sign_i·ε; the last point's error is +ε, beyond
// which the phase of an all-pole E, bounded by nπ/2, falls behind ω.
Poly SolveForPoints(const std::vector<Real>& omegas, Real epsilon)
{
    const std::size_t n = omegas.size();
    // Columns scaled by the band's top keep the powers of ω comparable.
    const Real scale = omegas.back();
    std::vector<Poly> rows(n, Poly(n));
    Poly rhs(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Real sign = (n - 1 - i) % 2 == 0 ? 1 : -1;
        const Real phase = omegas[i] + sign * epsilon;
        const Real sine = std::sin(phase), cosine = std::cos(phase);
        ExtendedComplex power = 1;  // (jω/scale)^k
        for (std::size_t k = 1; k <= n; ++k) {
            power *= ExtendedComplex(0, omegas[i] / scale);
            rows[i][k - 1] = sine * power.real() - cosine * power.imag();
        }
        rhs[i] = -sine;
    }
    const Poly scaled = allpole::SolveLinear(std::move(rows), std::move(rhs));
    Poly e{1};
    Real factor = 1;
    for (const Real c : scaled) {
        factor /= scale;
        e.push_back(c * factor);
    }
    return e;
}

// The first n extrema of the phase error on (0, limit], where τ crosses 1.
std::vector<Real> ErrorExtrema(const Poly& e, std::size_t wanted, Real limit)
{
    std::vector<Real> found;
    const int steps = 40 * static_cast<int>(wanted);
    Real previousOmega = 0;
    Real previous = Delay(e, 0) - 1;
    for (int j = 1; j <= steps && found.size() < wanted; ++j) {
        const Real omega = limit * j / steps;
        const Real value = Delay(e, omega) - 1;
        if ((previous < 0) != (value < 0) && j > 1) {
            // The crossing to rounding in a handful of steps.
            found.push_back(IllinoisRoot([&](Real w) { return Delay(e, w) - 1; }, previousOmega, omega, previous,
                                         value, 1e-15L * omega, 60));
        }
        previousOmega = omega;
        previous = value;
    }
    return found;
}

// Routh's test: all n + 1 first-column entries positive. A row that
// vanishes early, for roots on the jω axis, leaves fewer.
bool Hurwitz(const Poly& e)
{
    std::vector<Real> upper, lower;
    for (std::size_t k = e.size(); k-- > 0;)
        ((e.size() - 1 - k) % 2 == 0 ? upper : lower).push_back(e[k]);
    std::size_t positive = 0;
    while (!upper.empty()) {
        if (!(upper.front() > 0))
            return false;
        ++positive;
        if (lower.empty())
            break;
        std::vector<Real> next;
        for (std::size_t k = 0; k + 1 < std::max(upper.size(), lower.size()); ++k) {
            const Real a = k + 1 < upper.size() ? upper[k + 1] : 0;
            const Real b = k + 1 < lower.size() ? lower[k + 1] : 0;
            next.push_back(a - upper.front() / lower.front() * b);
        }
        while (!next.empty() && next.back() == 0)
            next.pop_back();
        upper = std::move(lower);
        lower = std::move(next);
    }
    return positive == e.size();
}

// The unwrapped phase error arg E(jω) − ω at each of the ascending
// extrema, followed from ω = 0. Between neighbouring extrema the phase turns
// by about their distance, a radian or two, so eighths of it cannot hide
// a turn of E(jω).
std::vector<Real> PhaseErrors(const Poly& e, const std::vector<Real>& omegas)
{
    constexpr int stepsPerPoint = 8;
    std::vector<Real> errors;
    Real phase = 0, from = 0;
    ExtendedComplex previous = AtFrequency(e, 0);
    for (const Real omega : omegas) {
        for (int j = 1; j <= stepsPerPoint; ++j) {
            const ExtendedComplex now = AtFrequency(e, from + (omega - from) * j / stepsPerPoint);
            phase += std::arg(now / previous);
            previous = now;
        }
        from = omega;
        errors.push_back(phase - omega);
    }
    return errors;
}

struct Equiripple {
    Poly e;
    std::vector<Real> extrema;  // ascending; the last is the band's top
};

// The Remez exchange from n starting points; nothing if it loses an extremum
// or the result is not a stable, truly equiripple E.
std::optional<Equiripple> Exchange(std::vector<Real> omegas, Real epsilon)
{
    const std::size_t count = omegas.size();
    for (int iteration = 0; iteration < 60; ++iteration) {
        const Poly e = SolveForPoints(omegas, epsilon);
        const std::vector<Real> extrema = ErrorExtrema(e, count, 1.5L * omegas.back());
        if (extrema.size() != count)
            return std::nullopt;
        Real moved = 0;
        for (std::size_t i = 0; i < count; ++i)
            moved = std::max(moved, std::fabs(extrema[i] - omegas[i]));
        omegas = extrema;
        if (moved < 1e-11L * omegas.back())
            break;
    }
    Poly e = SolveForPoints(omegas, epsilon);
    if (!Hurwitz(e))
        return std::nullopt;
    for (const Real error : PhaseErrors(e, omegas))
        if (std::fabs(std::fabs(error) - epsilon) > epsilon * 1e-6L)
            return std::nullopt;
    return Equiripple{std::move(e), std::move(omegas)};
}

// The extrema of an odd Chebyshev polynomial over the band: the start.
std::vector<Real> ChebyshevPoints(std::size_t count, Real band)
{
    std::vector<Real> omegas(count);
    for (std::size_t i = 0; i < count; ++i)
        omegas[i] = band * std::cos((count - 1 - i) * std::numbers::pi_v<Real> / (2 * count - 1));
    return omegas;
}

// The lower order's extrema, stretched over one more point and a band
// grown by the last step: the band grows by nearly the same step per order.
std::vector<Real> FromOrdersBelow(const std::vector<Real>& twoDown, const std::vector<Real>& oneDown)
{
    const std::size_t below = oneDown.size();
    const Real band = 2 * oneDown.back() - twoDown.back();
    std::vector<Real> start;
    for (std::size_t i = 1; i <= below + 1; ++i) {
        const Real at = static_cast<Real>(i) * below / (below + 1);
        const std::size_t j = static_cast<std::size_t>(at);
        const Real lower = j == 0 ? 0 : oneDown[j - 1];
        const Real upper = oneDown[std::min(j, below - 1)];
        start.push_back((lower + (upper - lower) * (at - static_cast<Real>(j))) * band / oneDown.back());
    }
    return start;
}

// Each order's design, kept for the next: a start far from the answer
// loses extrema in the first exchange, so the starts go from the one the
// lower orders point to, to rough bands that suit the low orders.
class EquirippleOrders {
public:
    explicit EquirippleOrders(Real epsilon) : epsilon_(epsilon) {}

    Poly Denominator(int n)
    {
        while (static_cast<int>(designs_.size()) + kFirstOrder <= n) {
            const std::size_t order = designs_.size() + kFirstOrder;
            std::vector<std::vector<Real>> starts;
            if (designs_.size() >= 2)
                starts.push_back(FromOrdersBelow(designs_[order - 4].extrema, designs_[order - 3].extrema));
            for (const Real perOrder : {0.8L, 1.1L, 0.6L, 1.4L})
                starts.push_back(ChebyshevPoints(order, perOrder * static_cast<Real>(order) + 0.5L));
            std::optional<Equiripple> design;
            for (std::size_t i = 0; i < starts.size() && !design; ++i)
                design = Exchange(std::move(starts[i]), epsilon_);
            if (!design)
                return {};
            designs_.push_back(std::move(*design));
        }
        // A design that would pass more than all the power at some ω is
        // kept as the next order's start all the same.
        const Poly& e = designs_[static_cast<std::size_t>(n - kFirstOrder)].e;
        return allpole::PassiveBetweenEqualTerminations(e) ? e : Poly{};
    }

private:
    static constexpr int kFirstOrder = 2;
    Real epsilon_;
    std::vector<Equiripple> designs_;  // of orders 2, 3, …
};

}  // namespace linear_phase_prototype
}  // namespace

namespace allpole {

std::optional<std::vector<double>> ComputeLinearPhase(int n, double errorDegrees)
{
    if (!linear_phase_prototype::ErrorAccepted(errorDegrees))
        return std::nullopt;
    const Real epsilon = errorDegrees * std::numbers::pi_v<Real> / 180;
    auto orders = std::make_shared<linear_phase_prototype::EquirippleOrders>(epsilon);
    std::vector<double> g = LadderPrototype(n, [orders](int order) { return orders->Denominator(order); });
    if (g.empty())
        return std::nullopt;
    return g;
}

}  // namespace allpole

std::optional<std::vector<double>> LinearPhasePrototype(int n, double errorDegrees)
{
    if (!linear_phase_prototype::ErrorAccepted(errorDegrees))
        return std::nullopt;
    return allpole::Cached(linear_phase_prototype::kCacheType, n, errorDegrees,
                           [n, errorDegrees] { return allpole::ComputeLinearPhase(n, errorDegrees); });
}

}  // namespace rx57::synthesis
