#include "predistortion.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <utility>
#include <vector>

#include "prototype.h"

namespace rx57::synthesis {

namespace {

using Complex = std::complex<double>;
using Vector = std::vector<double>;
using Matrix = std::vector<Vector>;

// The coupled resonators as their loop matrix sI + R + jM: couplings m(i)
// between neighbours, end losses r1 and rn from the external Qs. Its
// determinant D(s) has the poles of the response as its roots; a loss δ in
// every resonator turns it into D(s + δ). The unknowns are logarithms
// (m(1) … m(n−1), r1, rn), which keeps every value positive.
class Resonators {
public:
    // The exponentials once here: every root asks for them all.
    explicit Resonators(Vector logs) : logs_(std::move(logs)), squared_(logs_.size())
    {
        const std::size_t n = Count();
        for (std::size_t i = 1; i < n; ++i)
            squared_[i] = std::exp(2 * logs_[i - 1]);
        r1_ = std::exp(logs_[n - 1]);
        rn_ = std::exp(logs_[n]);
    }

    const Vector& Logs() const { return logs_; }
    std::size_t Count() const { return logs_.size() - 1; }

    // D at s, and into `slopes` its derivative by each unknown, from the
    // leading and trailing minors of the tridiagonal matrix:
    // D = F(i)·G(i+1) + m(i)²·F(i−1)·G(i+2) for every i.
    Complex Determinant(Complex s, std::vector<Complex>& slopes) const
    {
        const std::size_t n = Count();
        const double r1 = r1_;
        const double rn = rn_;
        const auto diagonal = [&](std::size_t i) { return s + (i == 1 ? r1 : 0.0) + (i == n ? rn : 0.0); };
        const auto squared = [&](std::size_t i) { return squared_[i]; };  // m(i)²
        std::vector<Complex> lead(n + 1), trail(n + 2);
        lead[0] = 1;
        lead[1] = diagonal(1);
        for (std::size_t i = 2; i <= n; ++i)
            lead[i] = diagonal(i) * lead[i - 1] + squared(i - 1) * lead[i - 2];
        trail[n + 1] = 1;
        trail[n] = diagonal(n);
        for (std::size_t i = n - 1; i >= 1; --i)
            trail[i] = diagonal(i) * trail[i + 1] + squared(i) * trail[i + 2];
        slopes.assign(n + 1, 0);
        for (std::size_t i = 1; i < n; ++i)
            slopes[i - 1] = 2 * squared(i) * lead[i - 1] * trail[i + 2];
        slopes[n - 1] = r1 * trail[2];
        slopes[n] = rn * lead[n - 1];
        return lead[n];
    }

private:
    Vector logs_;
    Vector squared_;  // m(i)² at i
    double r1_ = 0, rn_ = 0;
};

// The Chebyshev poles with ω = 1 at the ripple band edge: one of each
// conjugate pair, and the real one of an odd order.
std::vector<Complex> ChebyshevPoles(int n, double rippleDb)
{
    const double epsilon = std::sqrt(std::pow(10, rippleDb / 10) - 1);
    const double a = std::asinh(1 / epsilon) / n;
    std::vector<Complex> poles;
    for (int k = 1; 2 * k <= n + 1; ++k) {
        const double angle = (2 * k - 1) * std::numbers::pi / (2 * n);
        const double imaginary = 2 * k - 1 == n ? 0 : std::cosh(a) * std::cos(angle);
        poles.emplace_back(-std::sinh(a) * std::sin(angle), imaginary);
    }
    return poles;
}

// D at each wanted root over D's slope there, so that a residual is close
// to how far a root lies from where it should; a complex root gives its
// real and imaginary part, a real one its real part.
struct Residuals {
    Vector value;
    Matrix jacobian;  // residual × unknown
    double Norm() const
    {
        double sum = 0;
        for (double v : value)
            sum += v * v;
        return std::sqrt(sum);
    }
};

Residuals At(const Resonators& resonators, const std::vector<Complex>& roots)
{
    Residuals residuals;
    std::vector<Complex> slopes;
    for (const Complex& root : roots) {
        const bool complex = root.imag() != 0;
        double scale = complex ? std::abs(root - std::conj(root)) : 1;
        for (const Complex& other : roots)
            if (other != root)
                scale *= std::abs(root - other) * (other.imag() != 0 ? std::abs(root - std::conj(other)) : 1);
        const Complex value = resonators.Determinant(root, slopes) / scale;
        residuals.value.push_back(value.real());
        residuals.jacobian.emplace_back();
        for (const Complex& slope : slopes)
            residuals.jacobian.back().push_back(slope.real() / scale);
        if (complex) {
            residuals.value.push_back(value.imag());
            residuals.jacobian.emplace_back();
            for (const Complex& slope : slopes)
                residuals.jacobian.back().push_back(slope.imag() / scale);
        }
    }
    return residuals;
}

// Solves a symmetric positive definite system by Cholesky; false if it is not.
bool SolveSymmetric(Matrix a, Vector& x)
{
    const std::size_t n = x.size();
    for (std::size_t j = 0; j < n; ++j) {
        for (std::size_t k = 0; k < j; ++k)
            a[j][j] -= a[j][k] * a[j][k];
        if (!(a[j][j] > 0))
            return false;
        a[j][j] = std::sqrt(a[j][j]);
        for (std::size_t i = j + 1; i < n; ++i) {
            for (std::size_t k = 0; k < j; ++k)
                a[i][j] -= a[i][k] * a[j][k];
            a[i][j] /= a[j][j];
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t k = 0; k < i; ++k)
            x[i] -= a[i][k] * x[k];
        x[i] /= a[i][i];
    }
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t k = i + 1; k < n; ++k)
            x[i] -= a[k][i] * x[k];
        x[i] /= a[i][i];
    }
    return true;
}

constexpr double kSettledResidual = 1e-12;
constexpr double kStartTilt = 0.01;

// n equations in n + 1 unknowns: many lossless filters have the same
// poles. The smallest step towards them (damped, as Levenberg and Marquardt
// do, since the Chebyshev start is a symmetric filter where the solutions
// branch and the plain step is singular) ends on the one nearest to the
// start. Close to that branch point the steps are short, so it may take a
// few hundred. Written here because the least-squares solvers at hand (GSL's
// among them) want at least as many equations as unknowns.
bool SettleOnRoots(Resonators& resonators, const std::vector<Complex>& roots)
{
    double damping = 1e-6;
    Residuals current = At(resonators, roots);
    for (int iteration = 0; iteration < 500; ++iteration) {
        if (current.Norm() < kSettledResidual)
            return true;
        const std::size_t equations = current.value.size();
        const std::size_t unknowns = resonators.Logs().size();
        Matrix normal(equations, Vector(equations, 0));
        for (std::size_t i = 0; i < equations; ++i)
            for (std::size_t k = 0; k < equations; ++k) {
                for (std::size_t j = 0; j < unknowns; ++j)
                    normal[i][k] += current.jacobian[i][j] * current.jacobian[k][j];
                if (i == k)
                    normal[i][k] += damping;
            }
        Vector y(equations);
        for (std::size_t i = 0; i < equations; ++i)
            y[i] = -current.value[i];
        if (!SolveSymmetric(normal, y))
            return false;
        Vector logs = resonators.Logs();
        for (std::size_t j = 0; j < unknowns; ++j)
            for (std::size_t i = 0; i < equations; ++i)
                logs[j] += current.jacobian[i][j] * y[i];
        Resonators trial(std::move(logs));
        Residuals next = At(trial, roots);
        if (next.Norm() < current.Norm()) {
            resonators = std::move(trial);
            current = std::move(next);
            damping = std::max(damping * 0.3, 1e-15);
        } else {
            damping *= 10;
            if (damping > 1e6)
                return false;
        }
    }
    return current.Norm() < kSettledResidual;
}

}  // namespace

std::optional<Predistortion> PredistortChebyshev(int n, double rippleDb, double delta, const Predistortion* from)
{
    if (n < 2 || !(rippleDb > 0) || !(delta >= 0) || !std::isfinite(delta))
        return std::nullopt;
    // A pole as close to the axis as the loss has no lossless filter to
    // come from; near it the flat loss grows without bound.
    if (delta >= 0.95 * -ChebyshevPoles(n, rippleDb).front().real())
        return std::nullopt;
    if (from && from->coupling.k.size() + 1 != static_cast<std::size_t>(n))
        from = nullptr;

    Vector logs;
    Predistortion start{{}, rippleDb, 0};
    if (from) {
        start = *from;
        for (double k : from->coupling.k)
            logs.push_back(std::log(k));
        logs.push_back(-std::log(from->coupling.qIn));
        logs.push_back(-std::log(from->coupling.qOut));
    } else {
        const std::vector<double> g = ChebyshevPrototype(n, rippleDb);
        if (delta == 0)
            return Predistortion{CouplingFromPrototype(g), rippleDb, 0};
        for (int i = 1; i < n; ++i)
            logs.push_back(-0.5 * std::log(g[i] * g[i + 1]));
        // The symmetric filter is where the family of solutions branches
        // and the step to it is singular; a start tilted a little towards
        // the input picks one branch, and the same one for every δ.
        logs.push_back(-std::log(g[0] * g[1]) + kStartTilt);
        logs.push_back(-std::log(g[n] * g[n + 1]) - kStartTilt);
    }
    Resonators resonators(std::move(logs));

    // Continuation from the start, whose roots are solved, to the wanted
    // ones: each solution starts the next, with the step shortened where the
    // roots move too far for one.
    double done = 0;
    double step = from ? 1 : 0.1;
    while (done < 1) {
        const double next = std::min(1.0, done + step);
        const double ripple = start.rippleDb + next * (rippleDb - start.rippleDb);
        std::vector<Complex> roots = ChebyshevPoles(n, ripple);
        for (Complex& root : roots)
            root += start.delta + next * (delta - start.delta);
        Resonators trial = resonators;
        if (SettleOnRoots(trial, roots)) {
            resonators = std::move(trial);
            done = next;
            step *= 1.5;
        } else if ((step /= 2) < 1.0 / 512) {
            return std::nullopt;
        }
    }

    const Vector& solved = resonators.Logs();
    Predistortion result{{}, rippleDb, delta};
    for (int i = 0; i + 1 < n; ++i)
        result.coupling.k.push_back(std::exp(solved[static_cast<std::size_t>(i)]));
    result.coupling.qIn = std::exp(-solved[static_cast<std::size_t>(n) - 1]);
    result.coupling.qOut = std::exp(-solved[static_cast<std::size_t>(n)]);
    return result;
}

}  // namespace rx57::synthesis
