// The Darlington route of every all-pole prototype: transfer function →
// reflection numerator → input impedance → Cauer ladder, then refined on the
// ladder's own transfer function.
//
// The route through F's roots and the continued fraction loses about seven
// bits per order (E(s)E(−s) − 1 alone cancels to a few digits at n = 20), so
// even long double only carries it to n ≈ 10. Above that the ladder of the
// order below, extrapolated, is the start for the refinement instead.
#include "allpole_prototype.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <map>
#include <mutex>
#include <numbers>
#include <tuple>
#include <utility>

namespace rx57::synthesis::allpole {
namespace {
namespace allpole_prototype {

constexpr std::size_t kNoElement = static_cast<std::size_t>(-1);

Real PowerAttenuation(const Poly& e, Real omega)
{
    ExtendedComplex sum = 0;
    for (std::size_t k = e.size(); k-- > 0;)
        sum = sum * ExtendedComplex(0, omega) + e[k];
    return std::norm(sum);
}

// E(s)E(−s) − 1 is even with no constant term; returned divided by u = s²,
// as a polynomial in u of degree n − 1.
Poly ReflectionPowerOverU(const Poly& e)
{
    const std::size_t n = e.size() - 1;
    Poly q(n, 0);
    for (std::size_t i = 0; i <= n; ++i)
        for (std::size_t j = 0; j <= n; ++j)
            if ((i + j) % 2 == 0 && i + j >= 2)
                q[(i + j) / 2 - 1] += e[i] * e[j] * (j % 2 == 0 ? 1 : -1);
    return q;
}

ExtendedComplex Evaluate(const Poly& p, ExtendedComplex x)
{
    ExtendedComplex sum = 0;
    for (std::size_t k = p.size(); k-- > 0;)
        sum = sum * x + p[k];
    return sum;
}

ExtendedComplex EvaluateDerivative(const Poly& p, ExtendedComplex x)
{
    ExtendedComplex sum = 0;
    for (std::size_t k = p.size(); k-- > 1;)
        sum = sum * x + p[k] * static_cast<Real>(k);
    return sum;
}

// Aberth iteration on a polynomial already scaled so its roots lie near the
// unit circle, then Newton steps to polish each root on its own. Rounding
// keeps the steps of a degree-20 polynomial's roots above 1e-18, and those
// of one whose coefficients already cancelled higher still; steps that
// stop shrinking below `stallsBelow` are that rounding.
std::vector<ExtendedComplex> PolynomialRoots(const Poly& p, Real tolerance = 1e-18L, Real stallsBelow = 0)
{
    const std::size_t degree = p.size() - 1;
    std::vector<ExtendedComplex> roots(degree);
    for (std::size_t k = 0; k < degree; ++k)
        roots[k] = std::polar<Real>(1, (2 * std::numbers::pi_v<Real> * k + 0.4L) / degree);
    Real previousStep = std::numeric_limits<Real>::infinity();
    for (int iteration = 0; iteration < 500; ++iteration) {
        Real largestStep = 0;
        for (std::size_t k = 0; k < degree; ++k) {
            const ExtendedComplex ratio = Evaluate(p, roots[k]) / EvaluateDerivative(p, roots[k]);
            ExtendedComplex repulsion = 0;
            for (std::size_t j = 0; j < degree; ++j)
                if (j != k)
                    repulsion += Real(1) / (roots[k] - roots[j]);
            const ExtendedComplex step = ratio / (Real(1) - ratio * repulsion);
            roots[k] -= step;
            largestStep = std::max(largestStep, std::abs(step) / std::max<Real>(1, std::abs(roots[k])));
        }
        if (largestStep < tolerance || (largestStep < stallsBelow && largestStep >= previousStep))
            break;
        previousStep = largestStep;
    }
    for (ExtendedComplex& root : roots)
        for (int i = 0; i < 3; ++i) {
            const ExtendedComplex slope = EvaluateDerivative(p, root);
            if (slope != ExtendedComplex(0))
                root -= Evaluate(p, root) / slope;
        }
    return roots;
}

// F with F(s)F(−s) = E(s)E(−s) − 1: the root at s = 0 and, of each pair
// ±√u, the one in the left half-plane. Its leading coefficient equals E's,
// so that E − F loses a degree and the ladder starts with a series inductor.
Poly ReflectionNumerator(const Poly& e)
{
    Poly q = ReflectionPowerOverU(e);
    const std::size_t degree = q.size() - 1;
    // u = scale·v balances the first and last coefficients for the root finder.
    const Real scale = std::pow(std::fabs(q.front() / q.back()), Real(1) / degree);
    const std::vector<ExtendedComplex> vRoots = PolynomialRoots(ScaleVariable(q, scale));

    std::vector<ExtendedComplex> f{0, 1};  // s
    for (const ExtendedComplex& v : vRoots) {
        const ExtendedComplex root = -std::sqrt(v * scale);
        f.push_back(0);
        for (std::size_t k = f.size() - 1; k > 0; --k)
            f[k] = f[k - 1] - root * f[k];
        f[0] *= -root;
    }
    Poly real(f.size());
    for (std::size_t k = 0; k < f.size(); ++k)
        real[k] = f[k].real() * e.back();
    return real;
}

// Zin = numerator/denominator, expanded at infinity: each step removes one
// pole at infinity, alternately of the impedance and of the admittance.
Poly CauerExpansion(Poly numerator, Poly denominator, std::size_t elements)
{
    Poly g;
    for (std::size_t step = 0; step < elements; ++step) {
        const std::size_t top = numerator.size() - 1;
        const Real value = numerator[top] / denominator[top - 1];
        for (std::size_t k = 1; k <= top; ++k)
            numerator[k] -= value * denominator[k - 1];
        // Both leading terms vanish for a ladder with all its zeros at
        // infinity; what remains of them is rounding.
        numerator.resize(top - 1);
        g.push_back(value);
        std::swap(numerator, denominator);
    }
    return g;
}

// g1 … gn of the ladder with Zin = (E + F)/(E − F).
Poly DarlingtonLadder(const Poly& e)
{
    const Poly f = ReflectionNumerator(e);
    Poly sum(e.size());
    Poly difference(e.size() - 1);
    for (std::size_t k = 0; k < e.size(); ++k)
        sum[k] = e[k] + f[k];
    for (std::size_t k = 0; k + 1 < e.size(); ++k)
        difference[k] = e[k] - f[k];
    return CauerExpansion(sum, difference, e.size() - 1);
}

// E of the ladder g1 … gn between unit terminations, (A + B + C + D)/2 of
// its chain matrix. E is linear in each g, so with `differentiated` set the
// same product gives ∂E/∂g of that element.
Poly LadderDenominator(const Poly& g, std::size_t differentiated = kNoElement)
{
    const std::size_t size = g.size() + 1;
    Poly a(size, 0), b(size, 0), c(size, 0), d(size, 0);
    a[0] = d[0] = 1;
    const auto timesS = [](const Poly& p, Real factor, Poly& into) {
        for (std::size_t k = p.size() - 1; k > 0; --k)
            into[k] += p[k - 1] * factor;
    };
    for (std::size_t k = 0; k < g.size(); ++k) {
        const bool series = k % 2 == 0;
        if (k == differentiated) {
            Poly na(size, 0), nb(size, 0), nc(size, 0), nd(size, 0);
            if (series) {
                timesS(a, 1, nb);
                timesS(c, 1, nd);
            } else {
                timesS(b, 1, na);
                timesS(d, 1, nc);
            }
            a = std::move(na);
            b = std::move(nb);
            c = std::move(nc);
            d = std::move(nd);
        } else if (series) {
            timesS(a, g[k], b);
            timesS(c, g[k], d);
        } else {
            timesS(b, g[k], a);
            timesS(d, g[k], c);
        }
    }
    Poly e(size);
    for (std::size_t k = 0; k < size; ++k)
        e[k] = (a[k] + b[k] + c[k] + d[k]) / 2;
    return e;
}

// Solves m·x = rhs by elimination with partial pivoting; m is row-major n×n.
Poly SolveLinear(std::vector<Poly> m, Poly rhs)
{
    const std::size_t n = rhs.size();
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        for (std::size_t row = col + 1; row < n; ++row)
            if (std::fabs(m[row][col]) > std::fabs(m[pivot][col]))
                pivot = row;
        std::swap(m[col], m[pivot]);
        std::swap(rhs[col], rhs[pivot]);
        for (std::size_t row = col + 1; row < n; ++row) {
            const Real factor = m[row][col] / m[col][col];
            for (std::size_t k = col; k < n; ++k)
                m[row][k] -= factor * m[col][k];
            rhs[row] -= factor * rhs[col];
        }
    }
    Poly x(n);
    for (std::size_t row = n; row-- > 0;) {
        Real sum = rhs[row];
        for (std::size_t k = row + 1; k < n; ++k)
            sum -= m[row][k] * x[k];
        x[row] = sum / m[row][row];
    }
    return x;
}

// Newton's method on ln g until the ladder's own E equals the wanted one,
// each coefficient to its relative precision. The ladder's polynomial has
// only positive terms, so this is well conditioned where the route through
// F's roots and the continued fraction is not. Empty if it does not settle.
Poly RefineLadder(Poly g, const Poly& e)
{
    const std::size_t n = g.size();
    Real previousLargest = std::numeric_limits<Real>::infinity();
    for (int iteration = 0; iteration < 100; ++iteration) {
        const Poly current = LadderDenominator(g);
        Poly residual(n);
        std::vector<Poly> jacobian(n, Poly(n));
        for (std::size_t k = 0; k < n; ++k)
            residual[k] = (e[k + 1] - current[k + 1]) / e[k + 1];
        for (std::size_t j = 0; j < n; ++j) {
            const Poly slope = LadderDenominator(g, j);
            for (std::size_t k = 0; k < n; ++k)
                jacobian[k][j] = slope[k + 1] * g[j] / e[k + 1];
        }
        const Poly step = SolveLinear(jacobian, residual);
        Real largest = 0;
        for (std::size_t j = 0; j < n; ++j) {
            // A limited step keeps a poor start from jumping to another ladder.
            g[j] *= std::exp(std::clamp<Real>(step[j], -0.5L, 0.5L));
            largest = std::max(largest, std::fabs(step[j]));
        }
        if (!std::isfinite(largest))
            return {};
        if (largest < 1e-16L)
            return g;
        // Steps that stopped shrinking near the last bits are rounding: the
        // ladder is as near E as its coefficients tell.
        if (largest < 1e-13L && largest >= previousLargest)
            return g;
        previousLargest = largest;
    }
    return {};
}

// Element values follow smooth trends in the order: a value's ratio to its
// neighbour one order down repeats. The front of the ladder is aligned by
// its first element, the back by its last. The two ladders are one order
// apart, or two where the order between has no ladder.
Poly ExtrapolatedLadder(const Poly& older, const Poly& old)
{
    const std::size_t n = 2 * old.size() - older.size();
    Poly g(n);
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t fromEnd = n - 1 - k;
        g[k] = k < n / 2 ? old[k] * old[k] / older[k]
                         : old[old.size() - 1 - fromEnd] * old[old.size() - 1 - fromEnd] /
                               older[older.size() - 1 - fromEnd];
    }
    return g;
}

// The continued fraction in long double is trustworthy up to about this
// order; higher orders start from the trend of the refined lower ones.
constexpr int kLargestDarlingtonStart = 9;

Poly LadderOfOrder(int n, const DenominatorOfOrder& denominator)
{
    if (n <= kLargestDarlingtonStart) {
        const Poly e = denominator(n);
        if (e.empty())
            return {};
        return RefineLadder(DarlingtonLadder(e), e);
    }
    // Ladders from order kLargestDarlingtonStart − 1 on; empty where an
    // order has none, which the next but one steps over.
    std::vector<Poly> ladders{LadderOfOrder(kLargestDarlingtonStart - 1, denominator),
                              LadderOfOrder(kLargestDarlingtonStart, denominator)};
    const auto below = [&](int order, int step) -> const Poly& {
        return ladders[static_cast<std::size_t>(order - step - (kLargestDarlingtonStart - 1))];
    };
    for (int order = kLargestDarlingtonStart + 1; order <= n; ++order) {
        const Poly e = denominator(order);
        Poly next;
        if (!e.empty()) {
            if (!below(order, 1).empty() && !below(order, 2).empty())
                next = RefineLadder(ExtrapolatedLadder(below(order, 2), below(order, 1)), e);
            else if (order - 4 >= kLargestDarlingtonStart - 1 && !below(order, 2).empty() &&
                     !below(order, 4).empty())
                next = RefineLadder(ExtrapolatedLadder(below(order, 4), below(order, 2)), e);
            // A trend that turns (the equiripple types alternate with the
            // order's parity) may lead elsewhere; the continued fraction, if
            // still good enough, is the other start.
            if (next.empty())
                next = RefineLadder(DarlingtonLadder(e), e);
        }
        ladders.push_back(std::move(next));
    }
    return ladders.back();
}

}  // namespace allpole_prototype
}  // namespace

// |E(jω)|² rises monotonically from 1, so bisection on the crossing of 2 is safe.
Real HalfPowerFrequency(const Poly& e)
{
    Real lo = 0;
    Real hi = 1;
    while (allpole_prototype::PowerAttenuation(e, hi) < 2)
        hi *= 2;
    for (int i = 0; i < 200 && hi - lo > hi * 1e-19L; ++i) {
        const Real mid = (lo + hi) / 2;
        (allpole_prototype::PowerAttenuation(e, mid) < 2 ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

std::vector<double> LadderPrototype(int n, const DenominatorOfOrder& denominator)
{
    if (n < kFewestElements || n > kMostElements)
        return {};
    // The chain of orders asks for some E twice; each is designed once.
    std::map<int, Poly> designed;
    const DenominatorOfOrder once = [&](int order) {
        auto found = designed.find(order);
        if (found == designed.end())
            found = designed.emplace(order, denominator(order)).first;
        return found->second;
    };
    const Poly ladder = allpole_prototype::LadderOfOrder(n, once);
    if (ladder.empty())
        return {};
    // Larger elements by the factor move the -3 dB point down to ω = 1.
    const Real halfPower = HalfPowerFrequency(once(n));
    std::vector<double> g{1};
    for (const Real value : ladder) {
        const double scaled = static_cast<double>(value * halfPower);
        if (!(std::isfinite(scaled) && scaled > 0))
            return {};
        g.push_back(scaled);
    }
    g.push_back(1);
    return g;
}

bool PassiveBetweenEqualTerminations(const Poly& e)
{
    // |E(jω)|² − 1 = −x·q(−x) with x = ω², q = (E(s)E(−s) − 1)/s².
    Poly minusQ = allpole_prototype::ReflectionPowerOverU(e);
    for (std::size_t k = 0; k < minusQ.size(); ++k)
        minusQ[k] *= k % 2 == 0 ? -1 : 1;
    if (!(minusQ.front() > 0))
        return false;
    if (minusQ.size() < 2)
        return true;
    for (const ExtendedComplex& x : Roots(minusQ))
        if (x.real() > 0 && std::fabs(x.imag()) < 1e-9L * std::abs(x))
            return false;
    return true;
}

Poly SolveLinear(std::vector<Poly> m, Poly rhs)
{
    return allpole_prototype::SolveLinear(std::move(m), std::move(rhs));
}

Poly ScaleVariable(Poly p, Real factor)
{
    Real power = 1;
    for (Real& c : p) {
        c *= power;
        power *= factor;
    }
    return p;
}

std::vector<ExtendedComplex> Roots(const Poly& p)
{
    const std::size_t degree = p.size() - 1;
    const Real scale = std::pow(std::fabs(p.front() / p.back()), Real(1) / degree);
    std::vector<ExtendedComplex> roots =
        allpole_prototype::PolynomialRoots(ScaleVariable(p, scale), 1e-15L, 1e-9L);
    for (ExtendedComplex& root : roots)
        root *= scale;
    return roots;
}

std::optional<std::vector<double>> Cached(int type, int n, double parameter,
                                          const std::function<std::optional<std::vector<double>>()>& compute)
{
    using Key = std::tuple<int, int, double>;
    static std::mutex guard;
    static std::map<Key, std::optional<std::vector<double>>> stored;
    const Key key{type, n, parameter};
    {
        const std::lock_guard lock(guard);
        if (const auto found = stored.find(key); found != stored.end())
            return found->second;
    }
    // Computed outside the lock: two threads asking at once both compute the
    // same values, which costs less than making every other type wait.
    std::optional<std::vector<double>> values = compute();
    const std::lock_guard lock(guard);
    return stored.emplace(key, std::move(values)).first->second;
}

}  // namespace rx57::synthesis::allpole
