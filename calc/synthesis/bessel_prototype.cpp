// Bessel prototype: the reverse Bessel polynomial through the shared
// all-pole Darlington route.
#include <cstddef>

#include "allpole_prototype.h"
#include "prototype.h"

namespace rx57::synthesis {
namespace {
namespace bessel_prototype {

using allpole::Poly;
using allpole::Real;

// θn(s)/θn(0): coefficients (2n−k)! / (2^(n−k) k! (n−k)!) divided by the
// constant one; built by ratio so nothing overflows. A group delay of 1 at
// ω = 0 for every order keeps neighbouring orders' ladders alike.
Poly BesselDenominator(int n)
{
    Poly e(static_cast<std::size_t>(n) + 1, 1);
    for (int k = 1; k <= n; ++k)
        e[static_cast<std::size_t>(k)] =
            e[static_cast<std::size_t>(k - 1)] * 2 * (n - k + 1) / (static_cast<Real>(k) * (2 * n - k + 1));
    return e;
}

constexpr int kCacheType = 0;

}  // namespace bessel_prototype
}  // namespace

std::vector<double> allpole::ComputeBessel(int n) { return LadderPrototype(n, bessel_prototype::BesselDenominator); }

std::vector<double> BesselPrototype(int n)
{
    return allpole::Cached(bessel_prototype::kCacheType, n, 0, [n] {
               return std::optional(allpole::ComputeBessel(n));
           }).value_or(std::vector<double>{});
}

}  // namespace rx57::synthesis
