// The normal equations of the least-squares fits (a crystal's, a built
// ladder's) solved by Cholesky factorisation: a few to a few dozen unknowns,
// where a library's dense solver would bring more than it saves. `Matrix`
// is anything indexed m[i][j] with size(), std::array or std::vector.
#pragma once

#include <cmath>
#include <cstddef>

namespace rx57 {

// m = L·Lᵀ in place (L in the lower triangle); false where m is not
// positive definite.
template <class Matrix>
bool FactorCholesky(Matrix& m)
{
    const std::size_t n = m.size();
    for (std::size_t j = 0; j < n; ++j) {
        double d = m[j][j];
        for (std::size_t k = 0; k < j; ++k)
            d -= m[j][k] * m[j][k];
        if (!(d > 0))
            return false;
        m[j][j] = std::sqrt(d);
        for (std::size_t i = j + 1; i < n; ++i) {
            double s = m[i][j];
            for (std::size_t k = 0; k < j; ++k)
                s -= m[i][k] * m[j][k];
            m[i][j] = s / m[j][j];
        }
    }
    return true;
}

// x with L·Lᵀ·x = b, `l` as FactorCholesky left it.
template <class Matrix, class Vector>
Vector SolveCholesky(const Matrix& l, Vector b)
{
    const std::size_t n = l.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t k = 0; k < i; ++k)
            b[i] -= l[i][k] * b[k];
        b[i] /= l[i][i];
    }
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t k = i + 1; k < n; ++k)
            b[i] -= l[k][i] * b[k];
        b[i] /= l[i][i];
    }
    return b;
}

}  // namespace rx57
