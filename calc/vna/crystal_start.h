// The quick reading of a crystal's through-fixture sweep that instrument
// firmware does, as the start of the full fit: fs at the |S21| peak, the
// loaded bandwidth between the half-power points, Rm from the peak's
// height, Lm from the loaded bandwidth, C0 from the parallel-resonance
// notch where the sweep shows one.
#pragma once

#include <optional>

#include "crystal_through.h"
#include "two_port_sweep.h"

namespace rx57::vna {

// Taken where the sweep shows no notch: the usual holder of a crystal
// for ladder filters.
inline constexpr double kTypicalC0F = 3.5e-12;

struct CrystalStart {
    CrystalCircuit crystal;
    double loadedBandwidthHz = 0;  // (Rm + 2·R0) / (2π·Lm)
    bool notchSeen = false;        // C0 read from fp, not assumed
};

// Empty where no resonance stands out: no peak of at least -40 dB (Rm a
// hundred times 2·R0), or no half-power point on either side of it. The
// sweep's frequencies rise and its S21 is finite (FitCrystal checks).
std::optional<CrystalStart> StartFromCurve(const TwoPortSweep& sweep, double fixtureOhm);

}  // namespace rx57::vna
