// The prototype ladder simulated by its chain matrix, independently of how
// its g-values were found.
#include "prototype.h"

#include <complex>
#include <cstddef>
#include <limits>

namespace rx57::synthesis {

double PrototypePowerGain(const std::vector<double>& g, double omega)
{
    using Complex = std::complex<double>;
    if (g.size() < 2)
        return std::numeric_limits<double>::quiet_NaN();
    const std::size_t n = g.size() - 2;
    const Complex s(0, omega);

    // [A B; C D] of series inductor g1, shunt capacitor g2, … in turn.
    Complex a = 1, b = 0, c = 0, d = 1;
    for (std::size_t k = 1; k <= n; ++k) {
        const Complex element = s * g[k];
        if (k % 2 == 1) {
            b += a * element;
            d += c * element;
        } else {
            a += b * element;
            c += d * element;
        }
    }
    // g0 is a resistance in front of the series inductor; g(n+1) is a
    // resistance after a shunt capacitor and a conductance after an inductor.
    const double rs = g.front();
    const double rl = n % 2 == 0 ? g.back() : 1 / g.back();
    return 4 * rs * rl / std::norm(a * rl + b + c * rs * rl + d * rs);
}

}  // namespace rx57::synthesis
