// Narrow-band coupled-resonator form of a low-pass prototype: the coupling
// coefficient between neighbouring resonators and the external Q at each
// end, normalised to the design bandwidth.
#pragma once

#include <vector>

namespace rx57::synthesis {

struct Coupling {
    std::vector<double> k;  // k(i, i+1), one fewer than resonators
    double qIn = 0;         // g0·g1
    double qOut = 0;        // gn·g(n+1)
};

Coupling CouplingFromPrototype(const std::vector<double>& g);

}  // namespace rx57::synthesis
