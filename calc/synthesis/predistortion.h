// Chebyshev coupling predistorted for the crystal's loss: every resonator
// of a narrow filter loses the same δ (in units of half the design
// bandwidth), which moves every pole of the response δ towards the axis and
// rounds the passband into a hump. Designing the lossless filter with its
// poles δ further out puts them back where the Chebyshev response has them;
// the price is a flat loss across the band.
#pragma once

#include <optional>

#include "coupling.h"

namespace rx57::synthesis {

struct Predistortion {
    Coupling coupling;
    double rippleDb = 0;
    double delta = 0;
};

// The coupling whose response, with every resonator losing `delta`, is the
// Chebyshev response of that ripple (ω = ±1 at the ripple band edge) times
// a constant. Nothing where no such filter exists (a pole closer to the
// axis than `delta`) or the solution is not found.
//
// Many lossless filters have the same poles, one for each flat loss; the
// one returned is the nearest to `from`, an earlier answer for nearby
// values, which it also starts from (much faster than from the lossless
// Chebyshev design, the start without it).
std::optional<Predistortion> PredistortChebyshev(int n, double rippleDb, double delta,
                                                 const Predistortion* from = nullptr);

}  // namespace rx57::synthesis
