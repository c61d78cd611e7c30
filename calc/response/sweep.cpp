#include "filter_response.h"

namespace rx57::response {

std::vector<CurvePoint> Sweep(const Simulation& simulation, double loHz, double hiHz, int points)
{
    std::vector<CurvePoint> curve;
    if (points < 1)
        return curve;
    curve.reserve(static_cast<std::size_t>(points));
    const double span = hiHz - loHz;
    for (int i = 0; i < points; ++i) {
        // Each offset from the ends, not by adding steps, so no error builds
        // up and the last one is hiHz exactly.
        const double offset = i == 0 ? loHz : i == points - 1 ? hiHz : loHz + span * i / (points - 1);
        curve.push_back({offset, simulation.S21Db(offset)});
    }
    return curve;
}

}  // namespace rx57::response
