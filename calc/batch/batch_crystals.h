// A measured crystal as the simulation takes it: its motional inductance
// from the readings where no analyser measured it, and the workbench's
// defaults for what was not measured.
#pragma once

#include <optional>

#include "batch_ladder.h"
#include "measured_crystal.h"

namespace rx57::batch {

struct CrystalDefaults {
    double deltaCPf = 10;  // the load difference of the oscillator the batch was read in
    double c0Pf = 4;
    double q = 100'000;
};

// Lm from the three readings by the main window's own model; nothing where
// the readings give no positive inductance (out of order, or equal).
std::optional<double> InductanceFromReadings(double fsKhz, double f20Khz, double f30Khz, double deltaCPf);

// False when the oscillator readings are not in the order a crystal gives
// them, fs < f30 < f20 (a heavier load pulls it less far up): most often
// a typing slip or swapped columns. True without readings.
bool ReadingsInOrder(const MeasuredCrystal& measured);

// Nothing when the crystal has no positive Lm either way.
std::optional<BatchCrystal> ToBatchCrystal(const MeasuredCrystal& measured, const CrystalDefaults& defaults);

}  // namespace rx57::batch
