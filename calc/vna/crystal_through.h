// A crystal in a series through-fixture, as a builder measures it on a
// network analyser: the motional arm (Lm, Cm, Rm in series) with C0 across
// it, between a source and a load of R0 each, the sweep normalised to the
// fixture's through: S21 = 2·R0 / (2·R0 + Zx). R0 is what the fixture
// presents (50 Ω plain, 12.5 Ω behind a pad or a 4:1 transformer), not the
// reference resistance the file was written in.
#pragma once

#include <complex>

namespace rx57::vna {

// Held by fs rather than Cm: the resonance is what a sweep pins down to the
// hertz, and Cm follows from it and Lm.
struct CrystalCircuit {
    double fsHz = 0;
    double lmH = 0;
    double rmOhm = 0;
    double c0F = 0;
};

// 1 / ((2π fs)² Lm)
double MotionalCapacitanceF(const CrystalCircuit& crystal);

// fs √(1 + Cm/C0), where the crystal's impedance peaks and S21 dips.
double ParallelResonanceHz(const CrystalCircuit& crystal);

std::complex<double> CrystalImpedance(const CrystalCircuit& crystal, double hz);

std::complex<double> ThroughS21(const CrystalCircuit& crystal, double fixtureOhm, double hz);

// S21 and how it moves with each of the four values, for the fit's
// Jacobian.
struct ThroughS21Slopes {
    std::complex<double> s21;
    std::complex<double> perFsHz, perLmH, perRmOhm, perC0F;
};

ThroughS21Slopes ThroughS21WithSlopes(const CrystalCircuit& crystal, double fixtureOhm, double hz);

}  // namespace rx57::vna
