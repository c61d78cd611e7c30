/*
 * Fits a design's shunt capacitors and terminations to the crystals placed in it, counting
 * crystals along the ladder to find the slope ratios beside each part.
 */
#include "own_slopes.h"

#include <cmath>

namespace rx57::batch {

double OwnSlopeScale(std::size_t crystalsPassed, std::span<const double> ratio)
{
    if (crystalsPassed == 0)
        return ratio.front();
    if (crystalsPassed >= ratio.size())
        return ratio.back();
    return std::sqrt(ratio[crystalsPassed - 1] * ratio[crystalsPassed]);
}

void ScaleToOwnSlopes(circuit::Circuit& ladder, const circuit::Circuit& design, std::span<const double> ratio)
{
    std::size_t crystalsPassed = 0;
    for (std::size_t i = 0; i < ladder.elements.size(); ++i) {
        circuit::Element& part = ladder.elements[i];
        if (part.kind == circuit::ElementKind::Crystal) {
            ++crystalsPassed;
            continue;
        }
        // Reactance goes as 1/C, so the capacitor is divided: ratios 1.21 and 1.00 scale by 1.1,
        // and 100 pF becomes 90.9 pF.
        if (part.kind == circuit::ElementKind::ShuntC)
            part.value = design.elements[i].value / OwnSlopeScale(crystalsPassed, ratio);
        else if (part.kind == circuit::ElementKind::Termination)
            part.value = design.elements[i].value * OwnSlopeScale(crystalsPassed, ratio);
    }
}

}  // namespace rx57::batch
