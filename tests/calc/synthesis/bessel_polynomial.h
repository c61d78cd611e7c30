// The reverse Bessel polynomial from its recurrence
// θn = (2n−1)θ(n−1) + s²θ(n−2), the tests' own, normalised to E(0) = 1;
// ascending powers. What every Bessel ladder is checked against.
#pragma once

#include <cstddef>
#include <vector>

namespace rx57::synthesis::test {

inline std::vector<double> BesselDenominatorByRecurrence(int n)
{
    std::vector<double> older{1};
    std::vector<double> old{1, 1};
    for (int m = 2; m <= n; ++m) {
        std::vector<double> next(static_cast<std::size_t>(m) + 1, 0);
        for (std::size_t k = 0; k < old.size(); ++k)
            next[k] += (2 * m - 1) * old[k];
        for (std::size_t k = 0; k < older.size(); ++k)
            next[k + 2] += older[k];
        older = old;
        old = next;
    }
    const double constant = old[0];
    for (double& c : old)
        c /= constant;
    return old;
}

}  // namespace rx57::synthesis::test
