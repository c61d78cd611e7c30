// What the "Tolerance" tab asks the core: the design it shows, as the
// builder would solder it, and the user's tolerances and target. Kept as
// plain values that compare, so that a design shown anew or an input set
// back to what it was does not start the same analysis again.
#pragma once

#include <cstdint>

#include "calc/circuit/circuit.h"
#include "calc/tolerance/tolerance.h"

namespace rx57::app {

// A tab's design: its circuit, the frequency its curve's offsets are taken
// from and the -6 dB bandwidth the builds are measured against.
struct AnalysedDesign {
    circuit::Circuit circuit;
    double referenceHz = 0;
    double bandwidthHz = 0;

    bool operator==(const AnalysedDesign&) const = default;
};

// The tab's inputs in the units the core takes; the defaults are the core's.
struct ToleranceSettings {
    tolerance::Spreads spreads;
    tolerance::Target target;  // all but the bandwidth, which is the design's own
    int trials = tolerance::kDefaultTrials;
    std::uint64_t seed = tolerance::kDefaultSeed;

    bool operator==(const ToleranceSettings&) const = default;
};

struct ToleranceQuestion {
    AnalysedDesign design;
    ToleranceSettings settings;

    bool operator==(const ToleranceQuestion&) const = default;
};

// Over the sweep the command line analyses the same design over, so that
// both give the same figures for the same seed.
tolerance::Request ToleranceRequest(const ToleranceQuestion& question);

}  // namespace rx57::app
