// From a bag of measured crystals to the filter built of them: the best set
// of N, the ladder designed for that set's average crystal (the ideal every
// crystal alike), and the same ladder with each chosen crystal in its place
// and the trims that keep its meshes tuned. The window and rx57-report both
// show this one result.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "batch_crystals.h"
#include "batch_ladder.h"
#include "choose_crystals.h"
#include "calc/circuit/circuit.h"
#include "calc/response/filter_response.h"
#include "calc/synthesis/synthesis.h"
#include "measured_crystal.h"
#include "set_builds.h"

namespace rx57::batch {

struct BatchRequest {
    std::vector<MeasuredCrystal> batch;
    CrystalDefaults defaults;
    // The design: its crystals (N), bandwidth, type and ripple; fs, Lm and
    // C0 come from the chosen set. Nothing for the main window's table
    // design of that size (2 … 8 crystals, its -6 dB bandwidth).
    std::optional<synthesis::SynthesisInputs> synthesis;
    std::size_t crystals = 5;
    double bandwidthHz = 0;  // for the table design
    response::ValueChoice values = response::ValueChoice::Exact;
    std::size_t alternatives = 3;
};

// How many sets of least spread in fs a large batch has built and measured
// before one is chosen: enough that a set a few hertz wider but more equal
// in Lm and C0 is among them, few enough for a batch of hundreds.
inline constexpr std::size_t kSetsBuilt = 8;

struct BatchDesign {
    std::vector<BatchCrystal> crystals;  // the batch as simulated, in its own order
    // The chosen set first, then the next best, as they build; `builds`
    // holds each one's ladder and figures.
    std::vector<CrystalSet> sets;
    std::vector<SetBuild> builds;
    circuit::CrystalParameters average;  // of the chosen set: the ideal's crystal
    circuit::Circuit ideal;              // every crystal the average, the capacitors as chosen
    BuiltFigures idealFigures;
    // The chosen crystals placed and trimmed in it; each mesh's `chosen`
    // indexes `crystals`.
    BatchLadder built;
};

struct BatchOutcome {
    std::optional<BatchDesign> design;
    std::string problem;  // for the user, in the language spoken, when there is no design
};

BatchOutcome DesignFromBatch(const BatchRequest& request);

// The unloaded Q a crystal's Rm gives it, as the designs of a batch take it.
double QualityOf(const circuit::CrystalParameters& crystal);

}  // namespace rx57::batch
