// What a simulated design is read by: the inputs of a table design's
// simulation, a sampled S21 curve and the figures read from it, and the
// standard capacitor values a builder can buy. Standard library only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/calc_filter.h"
#include "calc/working_values.h"

namespace rx57::response {

enum class ValueChoice { Exact, E24, E12, E12Pair };
enum class Termination { R, CG };  // R at both ends, or CG to ground with RG

struct ResponseInputs {
    double c0Pf = 4;       // holder capacitance of every crystal, pF
    double q = 100000;     // unloaded Q of every crystal
    ValueChoice values = ValueChoice::Exact;
    Termination termination = Termination::R;
};

// A capacitor of a table design as its circuit uses it.
struct UsedCapacitor {
    Quantity name;
    double calculatedPf;      // as the design computed it
    double usedPf;            // after the ValueChoice
    std::string usedText;     // "22 pF", "18 pF + 3.9 pF"... for the table
};

struct CurvePoint {
    double offsetHz;
    double s21Db;
};

// Read from a sampled curve, edges found by linear interpolation between
// samples; an edge that the curve does not reach is missing.
struct Figures {
    std::optional<double> centreOffsetHz;  // midway between the -6 dB edges
    std::optional<double> bandwidth3Hz, bandwidth6Hz, bandwidth60Hz;
    std::optional<double> shapeFactor;     // -60 dB over -6 dB bandwidth
    std::optional<double> insertionLossDb; // loss at the centre, positive
    std::optional<double> rippleDb;        // peak-to-valley inside the -3 dB edges
    // The edges themselves, for marking the plot: {low, high} offsets in Hz.
    std::optional<std::pair<double, double>> edges3, edges6, edges60;
};

Figures Analyse(const std::vector<CurvePoint>& curve);

// Standard values, right at the decade edges (9.9 pF is 10 pF, not 1.0 pF).
double NearestE12(double value);
double NearestE24(double value);

struct ParallelPair {
    double first, second;  // E12 values whose sum is the nearest to the target
    double errorPercent;   // (first + second - target) / target * 100
};
// The best pair of E12 values in parallel; `second` may be 0 when a single
// E12 value is best.
ParallelPair BestE12Pair(double value);

}  // namespace rx57::response
