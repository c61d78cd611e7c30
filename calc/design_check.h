// Whether a complete run's filter can be built. The report stays as the
// formulas give it; a bandwidth or capacitance difference that is not
// positive, or a capacitor or termination that prints as not positive, is
// flagged beside it together with what most likely caused it.
#pragma once

#include <optional>
#include <vector>

#include "calc_filter.h"
#include "designs.h"

namespace rx57 {

enum class ProblemKind {
    BandwidthNotPositive,
    DeltaCNotPositive,
    CapacitorNegative,
    CapacitorZero,  // prints as 0 pF: too small for the report's tenths
    ImpedanceNegative,
    ImpedanceZero,  // prints as 0 ohm
};

struct DesignProblem {
    ProblemKind kind;
    Quantity quantity = Quantity::C;  // of the capacitor and impedance kinds

    bool operator==(const DesignProblem&) const = default;
};

enum class LikelyCause {
    BandwidthInHz,         // B typed in Hz: 2400 for 2.4 kHz
    BandwidthSign,         // B below zero
    DeltaCSign,            // the capacitance difference not taken as 30p - 20p
    FrequencyOrder,        // the order warning was given
    SeriesNotPositive,     // Fs at or below zero
    FrequenciesInHz,       // Fs typed in Hz
};

struct DesignCheck {
    std::vector<DesignProblem> problems;  // inputs first, then in report order
    std::vector<LikelyCause> causes;      // empty when the problems are unexplained

    bool Passed() const { return problems.empty(); }
};

// A -6 dB width of a crystal ladder is a few kHz; 100 or more is a width in Hz.
inline constexpr double kBandwidthInHzFromKhz = 100;
// Crystals for these filters resonate below 100 MHz; 100000 or more is in Hz.
inline constexpr double kFrequencyInHzFromKhz = 100000;

// The report names this as a cause beside a filter that cannot be built;
// the modes and tabs that take B without the report warn of it at once.
bool BandwidthTypedInHz(double bandwidthKhz);

struct CheckedInputs {
    double Fs = 0;      // kHz
    double B = 0;       // kHz
    double DeltaC = 0;  // pF
    bool frequenciesInOrder = true;
};

// The design's values as its lines print them; no design (an index outside
// 1..8) checks the inputs alone.
DesignCheck CheckDesign(const CheckedInputs& inputs, const std::optional<DesignValues>& design);

}  // namespace rx57
