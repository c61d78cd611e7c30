// Synthesis of a crystal ladder for the crystal the user has: a response
// type, a bandwidth at a chosen level, the holder capacitance and the loss
// designed in, then refined on the simulation until the simulated filter
// meets the bandwidth (and the ripple) asked for. Standard library and NLopt.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "calc/circuit/circuit.h"

namespace rx57::synthesis {

enum class ResponseType {
    Butterworth,
    Chebyshev,
    Bessel,
    Tables,  // the main window's design of that size, corrected for C0 and Q
    // Every capacitor one value and no series capacitor: one bag of parts;
    // the end meshes' own detuning shapes it, and its ripple is what it is.
    Cohn,
    // Cohn's one value for every inner capacitor, with the end sections
    // (end capacitors, end series capacitors, terminations) chosen for the
    // least ripple with skirts as steep as Cohn's.
    Qer,
    // Shapes that ring little, for CW and data: the Gaussian, the Gaussian
    // down to 6 or 12 dB and steeper below, and linear phase with an
    // equiripple phase error of 0.05° or 0.5°.
    Gaussian,
    Gaussian6,
    Gaussian12,
    LinearPhase005,
    LinearPhase05,
};

inline constexpr int kFewestCrystals = 2;
inline constexpr int kMostCrystals = 20;
inline constexpr double kLeastRippleDb = 0.01;
inline constexpr double kMostRippleDb = 3;

struct SynthesisInputs {
    double fsHz = 0;        // series resonance of the crystal
    double lmH = 0;         // its motional inductance
    double c0Pf = 4;        // holder capacitance
    double q = 100000;      // unloaded Q
    int crystals = 5;       // 2 … 20; for Tables one of the main window's sizes
    ResponseType type = ResponseType::Chebyshev;
    double rippleDb = 0.1;  // Chebyshev only
    double bandwidthHz = 0; // wanted bandwidth at `edgeDb` below the peak
    int edgeDb = 6;         // 3 or 6

    bool operator==(const SynthesisInputs&) const = default;
};

// What the simulation of the finished design (exact values, the given Q)
// shows; measured against the peak of the response, as a builder would.
struct Achieved {
    double bandwidth3Hz = 0;
    double bandwidth6Hz = 0;
    double rippleDb = 0;         // peak to deepest valley inside the -3 dB edges
    double insertionLossDb = 0;  // at the centre, positive
    double centreHz = 0;         // midway between the -6 dB edges, absolute
};

struct SynthesizedFilter {
    circuit::Circuit circuit;        // exact values, from input to output
    double terminationOhm = 0;       // R at the input end
    double loadOhm = 0;              // R at the output end; differs for Bessel and where the loss is designed in

    // One R for both ends, as the report, the schematic and the window name it.
    bool EqualTerminations() const { return std::abs(loadOhm - terminationOhm) <= 1e-9 * terminationOhm; }
    double meshHz = 0;               // the frequency every mesh is tuned to
    Achieved achieved;
};

enum class SynthesisProblem {
    None,
    BadInput,     // a value outside its range; `message` names it
    TooWide,      // no such filter exists for this crystal; `widestHz` says how far it can go
    NotReached,   // the refinement did not meet the goal
};

struct SynthesisOutcome {
    std::optional<SynthesizedFilter> filter;
    SynthesisProblem problem = SynthesisProblem::None;
    std::optional<double> widestHz;  // with TooWide: the widest bandwidth at the same level
    std::string message;             // Czech, for the user; empty with a filter
};

SynthesisOutcome Synthesize(const SynthesisInputs& inputs);

// The filter alone, or nothing when the synthesis cannot reach the goal:
// no message and no search for the widest bandwidth.
std::optional<SynthesizedFilter> SynthesizeFilter(const SynthesisInputs& inputs);

}  // namespace rx57::synthesis
