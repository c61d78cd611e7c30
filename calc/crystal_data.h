// What a builder may want to know of the crystal beyond the three readings:
// its equivalent circuit at the chosen Q and C0, and the parallel resonance
// that bounds every passband made of it.
#pragma once

#include <optional>

namespace rx57 {

struct CrystalData {
    double cmF = 0;    // motional capacitance
    double rmOhm = 0;  // motional resistance at the chosen Q
    // Nothing without a holder capacitance: the crystal then has no
    // parallel resonance.
    std::optional<double> fpHz;
};

// Nothing when fs, Lm or Q is not a positive finite number, or C0 is
// negative: out-of-order readings give a negative Lm, which has no circuit.
std::optional<CrystalData> DeriveCrystalData(double fsHz, double lmH, double c0Pf, double q);

}  // namespace rx57
