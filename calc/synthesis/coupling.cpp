#include "coupling.h"

#include <cmath>

namespace rx57::synthesis {

Coupling CouplingFromPrototype(const std::vector<double>& g)
{
    Coupling coupling;
    if (g.size() < 3)
        return coupling;  // no resonator: nothing a caller can build
    const std::size_t n = g.size() - 2;
    for (std::size_t i = 1; i < n; ++i)
        coupling.k.push_back(1 / std::sqrt(g[i] * g[i + 1]));
    coupling.qIn = g[0] * g[1];
    coupling.qOut = g[n] * g[n + 1];
    // Equal in theory for Butterworth and Chebyshev; let rounding not give
    // the two ends terminations that differ in their last digits.
    if (std::abs(coupling.qOut - coupling.qIn) <= 1e-9 * coupling.qIn)
        coupling.qOut = coupling.qIn;
    return coupling;
}

}  // namespace rx57::synthesis
