#include "qer_shape.h"

#include <algorithm>
#include <array>

#include "calc/units.h"

namespace rx57::synthesis {

namespace {

// Rows for 3 … 11 crystals, printed by tests/synthesis/make_qer_table.cpp
// (the lossless crystal without holder capacitance; the synthesis corrects
// them for the user's crystal as it does every shape). With three crystals
// both couplings are end ones, and the end coupling only scales the design
// bandwidth: the row kept is the one with it near 1. With only the end
// sections free the ripple grows with the size; beyond 11 crystals it
// would pass the 3 dB a design may have.
// clang-format off
constexpr std::array kQerShapes{
    QerShape{1.001261, 1.001247, 0.854270, 0.579163, 0.672734},  // 3: ripple 0.03 dB, -60/-6 dB 7.706 (Cohn 7.706)
    QerShape{1.190320, 0.999974, 0.993662, 0.510125, 0.544770},  // 4: ripple 0.50 dB, -60/-6 dB 3.777 (Cohn 3.777)
    QerShape{1.811697, 0.960396, 0.481615, 0.457653, 0.538415},  // 5: ripple 0.12 dB, -60/-6 dB 3.132 (Cohn 3.395)
    QerShape{1.623266, 0.753274, 0.591008, 0.487284, 0.542740},  // 6: ripple 0.75 dB, -60/-6 dB 2.317 (Cohn 2.467)
    QerShape{1.290620, 0.514277, 0.768848, 0.511240, 0.524103},  // 7: ripple 1.22 dB, -60/-6 dB 1.818 (Cohn 2.425)
    QerShape{1.208620, 0.443298, 0.858465, 0.514979, 0.523072},  // 8: ripple 1.71 dB, -60/-6 dB 1.580 (Cohn 2.075)
    QerShape{1.238763, 0.394487, 0.886561, 0.511383, 0.517644},  // 9: ripple 2.14 dB, -60/-6 dB 1.448 (Cohn 1.770)
    QerShape{1.255372, 0.341339, 0.930734, 0.509140, 0.514083},  // 10: ripple 2.46 dB, -60/-6 dB 1.354 (Cohn 1.877)
    QerShape{1.205653, 0.316228, 0.997625, 0.509705, 0.513216},  // 11: ripple 2.81 dB, -60/-6 dB 1.279 (Cohn 1.687)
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
