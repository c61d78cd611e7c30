// The designed filter simulated: its transmission S21 against frequency, the
// figures read from that curve, and the standard capacitor values a builder
// can buy. Standard library only.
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

// A capacitor as the simulation uses it.
struct UsedCapacitor {
    Quantity name;
    double calculatedPf;      // as the design computed it
    double usedPf;            // after the ValueChoice
    std::string usedText;     // "22 pF", "18 pF + 3.9 pF"... for the table
};

// The ladder ready to simulate: the design's element order, the crystal
// model and the terminations. Built once per change of the inputs.
class Simulation {
public:
    // Nothing when the design cannot be simulated (a non-positive Lm, Fs,
    // capacitor or termination, as out-of-order frequencies give).
    static std::optional<Simulation> Build(const DesignValues& design, const WorkingValues& working,
                                           const ResponseInputs& inputs);

    // S21 in dB at `offsetHz` from the series resonance Fs.
    double S21Db(double offsetHz) const;

    const std::vector<UsedCapacitor>& Capacitors() const;
    double TerminationOhms() const;  // R or RG, as used
    double BandwidthHz() const;      // the requested B

    ~Simulation();
    Simulation(Simulation&&) noexcept;
    Simulation& operator=(Simulation&&) noexcept;

private:
    Simulation();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

struct CurvePoint {
    double offsetHz;
    double s21Db;
};

// `points` offsets evenly spaced from loHz to hiHz (both included).
std::vector<CurvePoint> Sweep(const Simulation& simulation, double loHz, double hiHz, int points);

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
