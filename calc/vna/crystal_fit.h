// A quartz crystal's equivalent circuit fitted to a network analyser's
// sweep of it in a series through-fixture (see crystal_through.h): started
// from the quick reading firmware does (crystal_start.h), then a least-
// squares fit of the complex S21 over every point, which takes out the
// peak's bias from C0 and uses the whole curve.
#pragma once

#include <complex>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "crystal_through.h"
#include "two_port_sweep.h"

namespace rx57::vna {

enum class CrystalFitProblem {
    BadFixtureResistance,  // not a positive number
    TooFewPoints,          // `points` says how many there are
    NoS21,                 // a one-port sweep, or S21 all zeros
    BadPoint,              // `point` names it: a frequency not above the one
                           // before it (or not positive), or S21 not finite
    NoResonance,           // no peak stands out of the sweep
    FitFailed,             // the fit ended on numbers that are not finite
};

struct CrystalFitError {
    CrystalFitProblem problem = CrystalFitProblem::FitFailed;
    std::size_t point = 0;   // 1-based, for BadPoint
    std::size_t points = 0;  // in the sweep
};

enum class CrystalFitWarning {
    CoarseStep,        // wider than a twentieth of the loaded bandwidth
    ResonanceAtEdge,   // fs less than a loaded bandwidth inside the sweep
    PoorMatch,         // rmsDb above kPoorMatchDb
    C0Undetermined,    // c0F and fpHz left empty
};

// Fewer cannot show a resonance and its flanks.
inline constexpr std::size_t kCrystalFitLeastPoints = 10;
// Far above the noise of any usable sweep (0.1 % noise reads as 0.01 dB):
// above it the curve is not a crystal in the assumed fixture.
inline constexpr double kPoorMatchDb = 0.5;
// C0 is given when its standard error is below this share of it.
inline constexpr double kC0RelativeError = 0.1;

struct CrystalFit {
    double fsHz = 0;  // motional resonance 1/(2π√(Lm·Cm)), not the peak
    double lmH = 0;
    double cmF = 0;
    double rmOhm = 0;
    double q = 0;     // unloaded: 2π·fs·Lm/Rm
    // Only where the sweep tells C0 within kC0RelativeError.
    std::optional<double> c0F;
    std::optional<double> fpHz;
    double rmsDb = 0;  // |S21| measured against fitted, every point
    std::vector<CrystalFitWarning> warnings;
    // The curve drawn against the measurement: C0 as fitted even where it
    // is not told reliably, and the fixture it was fitted in.
    CrystalCircuit model;
    double fixtureOhm = 50;
};

struct CrystalFitResult {
    std::optional<CrystalFit> fit;
    std::optional<CrystalFitError> error;  // with an error, no fit
};

// `fixtureOhm` is the R0 each side of the crystal presents (50 or 12.5 Ω
// in the usual fixtures), whatever reference the sweep's file names.
CrystalFitResult FitCrystal(const TwoPortSweep& sweep, double fixtureOhm);

// The fitted crystal's S21 in its fixture, at any frequency.
std::complex<double> FittedS21(const CrystalFit& fit, double hz);

// In the language spoken, as the user reads them.
std::string CrystalFitErrorText(const CrystalFitError& error);
std::string CrystalFitWarningText(CrystalFitWarning warning);

}  // namespace rx57::vna
