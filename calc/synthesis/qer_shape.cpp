#include "qer_shape.h"

#include <algorithm>
#include <array>

#include "calc/units.h"

namespace rx57::synthesis {

namespace {

// Rows for 3 … 10 crystals, printed by tests/synthesis/make_qer_table.cpp
// (the lossless crystal without holder capacitance; the synthesis corrects
// them for the user's crystal as it does every shape). With three crystals
// both couplings are end ones, and the end coupling only scales the design
// bandwidth: the row kept is the one with it near 1. With only the end
// sections free the ripple grows with the size; from 11 crystals on, a
// lobe at the band edge stands beyond a valley deeper than 3 dB.
// clang-format off
constexpr std::array kQerShapes{
    QerShape{1.001261, 1.001247, 0.854270, 0.579163, 0.672734},  // 3: ripple 0.03 dB, -60/-6 dB 7.706 (Cohn 7.706)
    QerShape{1.190321, 0.999974, 0.993662, 0.510125, 0.544770},  // 4: ripple 0.50 dB, -60/-6 dB 3.777 (Cohn 3.777)
    QerShape{1.811704, 0.960382, 0.481609, 0.457653, 0.538416},  // 5: ripple 0.12 dB, -60/-6 dB 3.132 (Cohn 3.395)
    QerShape{1.625561, 0.744190, 0.587084, 0.487384, 0.542169},  // 6: ripple 0.75 dB, -60/-6 dB 2.320 (Cohn 2.467)
    QerShape{1.290681, 0.513643, 0.768418, 0.511250, 0.524117},  // 7: ripple 1.22 dB, -60/-6 dB 1.818 (Cohn 2.425)
    QerShape{1.208555, 0.443808, 0.858927, 0.514975, 0.523065},  // 8: ripple 1.71 dB, -60/-6 dB 1.580 (Cohn 2.075)
    QerShape{1.238588, 0.393633, 0.886046, 0.511402, 0.517662},  // 9: ripple 2.14 dB, -60/-6 dB 1.448 (Cohn 1.770)
    QerShape{1.255349, 0.341902, 0.931159, 0.509136, 0.514077},  // 10: ripple 2.46 dB, -60/-6 dB 1.354 (Cohn 1.877)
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
