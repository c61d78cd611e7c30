#include "ladder_fit.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>

#include <nlopt.h>

#include "calc/circuit/chain.h"
#include "calc/cholesky.h"
#include "calc/damped_least_squares.h"

namespace rx57::alignment {

namespace ladder_fit {
namespace {

using Complex = std::complex<double>;
using Vector = std::vector<double>;
using Matrix = std::vector<Vector>;

// A point counts by its error relative to its own reading, as an analyser's
// noise is mostly a share of the reading; below -60 dB it reads its own
// floor, so no point weighs more than one there.
constexpr double kNoiseFloor = 1e-3;

class Residual {
public:
    Residual(const LadderModel& model, const vna::TwoPortSweep& sweep, FitInputs inputs)
        : model_(model), points_(sweep.points), inputs_(inputs)
    {
        for (const vna::SweepPoint& p : points_) {
            w21_.push_back(1 / std::hypot(std::abs(p.s21), kNoiseFloor));
            w11_.push_back(1 / std::hypot(std::abs(p.s11), kNoiseFloor));
        }
    }

    std::size_t Values() const
    {
        return 2 * points_.size() * ((inputs_.useS21 ? 1 : 0) + (inputs_.useS11 ? 1 : 0));
    }

    // The weighted residuals, real and imaginary parts in turn.
    void Evaluate(const Vector& x, Vector& r) const
    {
        ++evaluations_;
        const circuit::Circuit c = model_.At(x);
        const double rs = c.elements.front().value;
        const double rl = c.elements.back().value;
        r.clear();
        for (std::size_t i = 0; i < points_.size(); ++i) {
            const double hz = points_[i].hz;
            const circuit::detail::Abcd m = circuit::detail::MatrixOf(c, hz, 0);
            const Complex sum = m.a * rl + m.b + m.c * (rs * rl) + m.d * rs;
            if (inputs_.useS21) {
                const Complex e = w21_[i] * (2 * std::sqrt(rs * rl) / sum - points_[i].s21);
                r.push_back(e.real());
                r.push_back(e.imag());
            }
            if (inputs_.useS11) {
                const Complex s11 = (m.a * rl + m.b - m.c * (rs * rl) - m.d * rs) / sum;
                const Complex e = w11_[i] * (s11 - points_[i].s11);
                r.push_back(e.real());
                r.push_back(e.imag());
            }
        }
    }

    double SumOfSquares(const Vector& x) const
    {
        Evaluate(x, scratch_);
        double sum = 0;
        for (double v : scratch_)
            sum += v * v;
        return std::isfinite(sum) ? sum : std::numeric_limits<double>::max();
    }

    // Central differences: the residuals are smooth in every unit the
    // model uses, and a step of 1e-6 of a unit is far above rounding.
    Matrix Jacobian(const Vector& x) const
    {
        constexpr double kStep = 1e-6;
        Matrix columns(x.size());
        Vector up, down;
        for (std::size_t k = 0; k < x.size(); ++k) {
            Vector at = x;
            at[k] = x[k] + kStep;
            Evaluate(at, up);
            at[k] = x[k] - kStep;
            Evaluate(at, down);
            columns[k].resize(up.size());
            for (std::size_t j = 0; j < up.size(); ++j)
                columns[k][j] = (up[j] - down[j]) / (2 * kStep);
        }
        return columns;
    }

    int Evaluations() const { return evaluations_; }

private:
    const LadderModel& model_;
    const std::vector<vna::SweepPoint>& points_;
    FitInputs inputs_;
    std::vector<double> w21_, w11_;
    mutable Vector scratch_;
    mutable int evaluations_ = 0;
};

void Clamp(const LadderModel& model, Vector& x)
{
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = std::clamp(x[i], model.Parameters()[i].lower, model.Parameters()[i].upper);
}

// The derivative-free pass: BOBYQA's quadratic models carry the parameters
// from the design into the optimum's basin without trusting a
// linearisation far from it. Stopped loosely; the polish finishes.
Vector Approach(const LadderModel& model, const Residual& residual)
{
    const std::size_t n = model.Count();
    Vector x(n, 0.0);
    nlopt_opt optimiser = nlopt_create(NLOPT_LN_BOBYQA, static_cast<unsigned>(n));
    if (!optimiser)
        return x;
    Vector lower, upper, step;
    for (const FreeParameter& f : model.Parameters()) {
        lower.push_back(f.lower);
        upper.push_back(f.upper);
        step.push_back(f.kind == FreeKind::MeshTuning ? 0.5 : 0.05);
    }
    struct Context {
        const Residual* residual;
        std::size_t n;
    } context{&residual, n};
    const auto sized = [](unsigned, const double* at, double*, void* data) {
        const auto* c = static_cast<const Context*>(data);
        return c->residual->SumOfSquares(Vector(at, at + c->n));
    };
    const bool ready = nlopt_set_lower_bounds(optimiser, lower.data()) == NLOPT_SUCCESS &&
                       nlopt_set_upper_bounds(optimiser, upper.data()) == NLOPT_SUCCESS &&
                       nlopt_set_initial_step(optimiser, step.data()) == NLOPT_SUCCESS &&
                       nlopt_set_ftol_rel(optimiser, 1e-6) == NLOPT_SUCCESS &&
                       nlopt_set_maxeval(optimiser, static_cast<int>(20 * n + 40)) == NLOPT_SUCCESS &&
                       nlopt_set_min_objective(optimiser, sized, &context) == NLOPT_SUCCESS;
    Vector found = x;
    double best = 0;
    // A run cut short still leaves its best point in `found`.
    if (ready && nlopt_optimize(optimiser, found.data(), &best) != NLOPT_INVALID_ARGS &&
        std::all_of(found.begin(), found.end(), [](double v) { return std::isfinite(v); }))
        x = found;
    nlopt_destroy(optimiser);
    Clamp(model, x);
    return x;
}

Matrix Normal(const Matrix& jacobian, const Vector& r, Vector& jtr)
{
    const std::size_t n = jacobian.size();
    Matrix jtj(n, Vector(n, 0.0));
    jtr.assign(n, 0.0);
    for (std::size_t a = 0; a < n; ++a) {
        for (std::size_t j = 0; j < r.size(); ++j)
            jtr[a] += jacobian[a][j] * r[j];
        for (std::size_t b = 0; b <= a; ++b) {
            double s = 0;
            for (std::size_t j = 0; j < r.size(); ++j)
                s += jacobian[a][j] * jacobian[b][j];
            jtj[a][b] = jtj[b][a] = s;
        }
    }
    return jtj;
}

// Levenberg–Marquardt from the approach, the damping scaled by JᵀJ's own
// diagonal so that every unit is damped alike.
LadderFit Polish(const LadderModel& model, const Residual& residual, Vector x)
{
    const std::size_t n = x.size();
    Vector r;
    const auto normal = [&](const Vector& at, Matrix& jtj, Vector& jtr) {
        residual.Evaluate(at, r);
        double sum = 0;
        for (double v : r)
            sum += v * v;
        jtj = Normal(residual.Jacobian(at), r, jtr);
        return sum;
    };
    Matrix jtj;
    Vector jtr;
    double sum = normal(x, jtj, jtr);
    DampedLeastSquares(
        x, sum, jtj, jtr, normal, [&](const Vector& at) { return residual.SumOfSquares(at); },
        [&](Vector& at) { Clamp(model, at); }, {40, 1e-10});
    LadderFit fit;
    fit.x = x;
    const std::size_t values = residual.Values();
    fit.rmsResidual = values ? std::sqrt(sum / static_cast<double>(values)) : 0;
    fit.standardError.assign(n, std::numeric_limits<double>::infinity());
    // σ² from the residual's own scatter: the spread each parameter would
    // have over repeated sweeps with the same noise.
    Matrix l = jtj;
    if (values > n && FactorCholesky(l)) {
        const double variance = sum / static_cast<double>(values - n);
        for (std::size_t i = 0; i < n; ++i) {
            Vector unit(n, 0.0);
            unit[i] = 1;
            const double spread = variance * SolveCholesky(l, unit)[i];
            if (spread >= 0)
                fit.standardError[i] = std::sqrt(spread);
        }
    }
    return fit;
}

}  // namespace
}  // namespace ladder_fit

LadderFit FitLadder(const LadderModel& model, const vna::TwoPortSweep& sweep, FitInputs inputs)
{
    using namespace ladder_fit;
    const Residual residual(model, sweep, inputs);
    LadderFit fit = Polish(model, residual, Approach(model, residual));
    fit.evaluations = residual.Evaluations();
    return fit;
}

}  // namespace rx57::alignment
