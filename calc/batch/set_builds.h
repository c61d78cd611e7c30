// A candidate set of crystals judged by the filter it builds: placed and
// trimmed in the design, its response measured, and set against the same
// design built of identical crystals. The builder is shown these figures
// beside each set, and the sets are ranked on them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "batch_ladder.h"
#include "calc/circuit/circuit.h"
#include "calc/response/filter_response.h"

namespace rx57::batch {

// How near a built filter must come to its design to count as built as
// designed: its -6 dB width within this share of the design's, its ripple
// at most this much above.
inline constexpr double kWidthTolerance = 0.01;
inline constexpr double kRippleToleranceDb = 0.15;

struct BuiltFigures {
    double bandwidth6Hz = 0;
    double rippleDb = 0;  // peak to the deepest valley inside the -3 dB edges
    double lossDb = 0;    // at the centre, positive
    double centreHz = 0;  // absolute
};

// The figures of a ladder around where `guessHz` (absolute) and `widthHz`
// put its passband; nothing when it has none with both -6 dB edges.
// `fsHz` is any crystal frequency near the passband.
std::optional<BuiltFigures> MeasureBuilt(const circuit::Circuit& ladder, double fsHz, double guessHz, double widthHz);

// A crystal whose mesh no trim can bring up to the others'.
struct OutOfReach {
    std::string id;
    std::size_t mesh = 0;  // from the input, 0-based
    double shortHz = 0;    // how far below its tuning it stays with the smallest trim
};

struct SetBuild {
    BatchLadder ladder;
    std::optional<BuiltFigures> figures;
    double largestPullHz = 0;             // the most any trim raises its mesh
    std::optional<OutOfReach> outOfReach; // the mesh left furthest short, if any
    bool asDesigned = false;              // within the tolerances of the ideal's figures
};

// `chosen` placed and trimmed in `design` (see PlaceAndTrim) and measured
// against `ideal`, the figures of the design built of identical crystals.
// Nothing when the crystals cannot be placed.
std::optional<SetBuild> BuildSet(const circuit::Circuit& design, std::span<const BatchCrystal> chosen,
                                 response::ValueChoice values, const BuiltFigures& ideal, double widthHz);

// How many more builds RearrangeTowardsDesign may make: a few passes of
// pair swaps for a small ladder, part of one for twenty crystals.
inline constexpr int kRearrangingBuilds = 40;

// `build` of `chosen`, if it lies outside or near the edge of the
// tolerances, in another order: pairs swapped while the build comes nearer
// the design (no mesh further short), until it is well inside them or
// kRearrangingBuilds more have been made. The order of least trimming may
// leave a ripple or a width that the orders near it, trimmed nearly as
// little, do not: they differ in what the first-order tuning leaves.
SetBuild RearrangeTowardsDesign(const circuit::Circuit& design, std::span<const BatchCrystal> chosen,
                                response::ValueChoice values, const BuiltFigures& ideal, SetBuild build);

// The better of two builds for the builder: every mesh within the trims'
// reach first, then least short; built as designed; then the smaller
// trims, and nearer the design's figures where neither is as designed.
bool BuildsBetter(const SetBuild& a, const SetBuild& b, const BuiltFigures& ideal);

}  // namespace rx57::batch
