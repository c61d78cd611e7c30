// Levenberg–Marquardt on the normal equations, as both least-squares fits
// (a crystal's, a built ladder's) polish their answers: Gauss-Newton steps
// on the exact Jacobian, damped by JᵀJ's own diagonal so that every unit is
// damped alike, and damped harder where a step would raise the sum.
#pragma once

#include <algorithm>
#include <cstddef>

#include "cholesky.h"

namespace rx57 {

struct DampingLimits {
    int iterations = 40;
    double relativeGain = 1e-10;  // a step that gains less of the sum ends it
};

// From `x`, with `sum`, `jtj` and `jtr` of it, to the least sum within the
// limits; all four left as at the last step taken. `normal(x, jtj, jtr)`
// sets JᵀJ and Jᵀr at x and returns the sum of squares there;
// `sumOfSquares(x)` the sum alone; `clamp(x)` puts a step back inside the
// unknowns' bounds.
template <class Vector, class Matrix, class Normal, class SumOfSquares, class Clamp>
void DampedLeastSquares(Vector& x, double& sum, Matrix& jtj, Vector& jtr, const Normal& normal,
                        const SumOfSquares& sumOfSquares, const Clamp& clamp, DampingLimits limits)
{
    const std::size_t n = x.size();
    double damping = 1e-3;
    for (int iteration = 0; iteration < limits.iterations && damping < 1e10; ++iteration) {
        Matrix m = jtj;
        for (std::size_t i = 0; i < n; ++i)
            m[i][i] *= 1 + damping;
        if (!FactorCholesky(m)) {
            damping *= 10;
            continue;
        }
        Vector minus = jtr;
        for (double& v : minus)
            v = -v;
        const Vector step = SolveCholesky(m, minus);
        Vector next = x;
        for (std::size_t i = 0; i < n; ++i)
            next[i] += step[i];
        clamp(next);
        const double nextSum = sumOfSquares(next);
        if (!(nextSum < sum)) {
            damping *= 10;
            continue;
        }
        const double before = sum;
        x = next;
        sum = normal(x, jtj, jtr);
        damping = std::max(damping / 10, 1e-9);
        if (before - sum <= limits.relativeGain * before)
            break;
    }
}

}  // namespace rx57
