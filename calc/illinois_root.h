// Regula falsi with the Illinois halving: from a bracket whose two ends lie
// on either side of a root to the root, in a handful of steps where
// bisection takes fifty, and never outside the bracket. Header only, for
// any floating type.
#pragma once

#include <cmath>

namespace rx57 {

// The root of `f` between `a` and `b` (either order), where f(a) = fa and
// f(b) = fb differ in sign: to within `tolerance` of it, or after `steps`.
template <typename Real, typename Function>
Real IllinoisRoot(const Function& f, Real a, Real b, Real fa, Real fb, Real tolerance, int steps)
{
    int side = 0;
    for (int i = 0; i < steps && std::abs(b - a) > tolerance; ++i) {
        const Real c = (a * fb - b * fa) / (fb - fa);
        const Real fc = f(c);
        if (fc == 0)
            return c;
        // The end that stays twice in a row has its value halved, so that
        // the next point moves past the root instead of creeping to it.
        if ((fc > 0) == (fa > 0)) {
            a = c;
            fa = fc;
            if (side == -1)
                fb /= 2;
            side = -1;
        } else {
            b = c;
            fb = fc;
            if (side == 1)
                fa /= 2;
            side = 1;
        }
    }
    return (a + b) / 2;
}

}  // namespace rx57
