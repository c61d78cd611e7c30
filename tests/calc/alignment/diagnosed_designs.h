// The designs the diagnosis is tried on: Chebyshev ladders of 9 MHz
// crystals, 2.4 kHz wide, synthesized once per size.
#pragma once

#include <cstddef>
#include <map>

#include "calc/synthesis/synthesis.h"

namespace rx57::test {

inline constexpr double kBandwidthHz = 2400;

// A negative count: that many crystals of a measured batch, each with its
// own Lm, C0 and Q, and a load unlike the source, built into the ladder
// designed for the typical crystal.
inline synthesis::SynthesizedFilter OfMeasuredCrystals(synthesis::SynthesizedFilter filter)
{
    constexpr double kLm[] = {1.04, 0.97, 1.02, 0.95, 1.05, 0.99};
    constexpr double kC0[] = {0.93, 1.06, 1.0, 1.08, 0.95, 1.03};
    constexpr double kRm[] = {1.2, 0.85, 1.1, 0.8, 1.25, 0.9};
    std::size_t k = 0;
    for (circuit::Element& e : filter.circuit.elements) {
        if (e.kind != circuit::ElementKind::Crystal)
            continue;
        e.crystal.lmH *= kLm[k % 6];
        e.crystal.c0F *= kC0[k % 6];
        e.crystal.rmOhm *= kRm[k % 6];
        ++k;
    }
    filter.circuit.elements.back().value *= 1.3;
    return filter;
}

inline const synthesis::SynthesizedFilter& Design(int crystals)
{
    static std::map<int, synthesis::SynthesizedFilter> designs;
    auto found = designs.find(crystals);
    if (found == designs.end() && crystals < 0) {
        found = designs.emplace(crystals, OfMeasuredCrystals(Design(-crystals))).first;
    } else if (found == designs.end()) {
        synthesis::SynthesisInputs inputs;
        inputs.fsHz = 9e6;
        inputs.lmH = 0.0175;
        inputs.c0Pf = 3.6;
        inputs.q = 120000;
        inputs.crystals = crystals;
        inputs.rippleDb = 0.1;
        inputs.bandwidthHz = kBandwidthHz;
        found = designs.emplace(crystals, *synthesis::SynthesizeFilter(inputs)).first;
    }
    return found->second;
}

}  // namespace rx57::test
