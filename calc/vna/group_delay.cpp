#include "group_delay.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>

#include "calc/units.h"

namespace rx57::vna {

std::vector<double> GroupDelayOfS21(const std::vector<SweepPoint>& points, std::size_t halfAperture)
{
    const std::size_t count = points.size();
    std::vector<double> delays(count, std::numeric_limits<double>::quiet_NaN());
    const std::size_t half = std::max<std::size_t>(halfAperture, 1);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t lo = i >= half ? i - half : 0;
        const std::size_t hi = std::min(i + half, count - 1);
        const SweepPoint& below = points[lo];
        const SweepPoint& above = points[hi];
        const double stepHz = above.hz - below.hz;
        if (!(stepHz > 0) || std::abs(below.s21) == 0 || std::abs(above.s21) == 0)
            continue;
        // The argument of the ratio is the phase step itself, with no
        // unwrapping of either phase to go wrong.
        const double phaseStep = std::arg(above.s21 / below.s21);
        delays[i] = -phaseStep / (kTwoPi * stepHz);
    }
    return delays;
}

std::size_t HalfApertureFor(std::size_t points, double fraction)
{
    const double span = fraction * static_cast<double>(points) / 2;
    return std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(span)));
}

}  // namespace rx57::vna
