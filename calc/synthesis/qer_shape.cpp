#include "qer_shape.h"

#include <algorithm>
#include <array>

#include "calc/units.h"

namespace rx57::synthesis {

namespace {

// Rows for 3 … 11 crystals, printed by tests/synthesis/make_qer_table.cpp
// (the lossless crystal without holder capacitance; the synthesis corrects
// them for the user's crystal as it does every shape). With only the end
// sections free the ripple grows with the size; beyond 11 crystals it
// would pass the 3 dB a design may have.
// clang-format off
constexpr std::array kQerShapes{
    QerShape{1.001261, 1.001247, 0.854270, 0.579163, 0.672734},  // 3: ripple 0.03 dB, -60/-6 dB 7.706 (Cohn 7.706)
    QerShape{1.190321, 0.999975, 0.993662, 0.510125, 0.544770},  // 4: ripple 0.50 dB, -60/-6 dB 3.777 (Cohn 3.777)
    QerShape{1.256929, 0.749407, 0.651270, 0.517692, 0.547727},  // 5: ripple 0.38 dB, -60/-6 dB 2.881 (Cohn 3.395)
    QerShape{1.297953, 0.642348, 0.688997, 0.512562, 0.531974},  // 6: ripple 0.86 dB, -60/-6 dB 2.202 (Cohn 2.467)
    QerShape{1.290621, 0.514277, 0.768848, 0.511240, 0.524103},  // 7: ripple 1.22 dB, -60/-6 dB 1.818 (Cohn 2.425)
    QerShape{1.208652, 0.443034, 0.858232, 0.514982, 0.523076},  // 8: ripple 1.71 dB, -60/-6 dB 1.580 (Cohn 2.075)
    QerShape{1.238762, 0.394519, 0.886585, 0.511383, 0.517643},  // 9: ripple 2.14 dB, -60/-6 dB 1.448 (Cohn 1.770)
    QerShape{1.255498, 0.339332, 0.929239, 0.509155, 0.514101},  // 10: ripple 2.46 dB, -60/-6 dB 1.354 (Cohn 1.877)
    QerShape{1.203474, 0.330257, 1.010650, 0.509671, 0.513161},  // 11: ripple 2.81 dB, -60/-6 dB 1.278 (Cohn 1.687)
};
// clang-format on

}  // namespace

std::optional<QerShape> QerShapeOf(int crystals)
{
    const int row = crystals - kFewestQerCrystals;
    if (row < 0 || row >= static_cast<int>(kQerShapes.size()))
        return std::nullopt;
    return kQerShapes[static_cast<std::size_t>(row)];
}

Coupling QerCoupling(int crystals, const QerShape& shape)
{
    Coupling coupling;
    coupling.k.assign(static_cast<std::size_t>(std::max(crystals - 1, 0)), 1.0);
    if (!coupling.k.empty()) {
        coupling.k.front() = shape.endCoupling;
        coupling.k.back() = shape.endCoupling;
    }
    coupling.qIn = shape.externalQ;
    coupling.qOut = shape.externalQ;
    return coupling;
}

void SetQerTrims(LadderValues& values, const QerShape& shape, double bandwidthHz)
{
    std::ranges::fill(values.trimF, 0.0);
    if (values.trimF.empty() || !(shape.endSeries > 0))
        return;
    const double omega = kTwoPi * values.meshHz;
    const double seriesOhms = shape.endSeries * bandwidthHz / values.meshHz * values.slopeOhms;
    values.trimF.front() = 1 / (omega * seriesOhms);
    values.trimF.back() = values.trimF.front();
}

}  // namespace rx57::synthesis
