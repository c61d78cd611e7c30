// A designed ladder built of real crystals from a batch: each chosen
// crystal placed at a mesh, and a series trim capacitor in every mesh that
// its crystal leaves below the others, so that all meshes keep the tuning
// the design gave them, moved together by the same few hertz; the
// couplings and terminations redesigned for each crystal's own slope.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calc/circuit/circuit.h"
#include "calc/response/filter_response.h"

namespace rx57::batch {

struct BatchCrystal {
    std::string id;
    circuit::CrystalParameters parameters;
};

// Below this a trim is not worth soldering: a trimmer's own minimum and the
// stray capacitance of its pads are a few picofarads, and a mesh pulled by
// so small a capacitor moves by hundreds of hertz for each of them.
inline constexpr double kSmallestTrimF = 10e-12;

struct PlacedMesh {
    std::size_t chosen = 0;          // index into the chosen crystals
    std::optional<double> trimF;     // nothing: "bez trimru"
    double untrimmedHz = 0;          // the mesh's resonance with its crystal, before the trim
    double targetHz = 0;             // where the design's tuning, the common shift and its crystal's bend put it
    // How far below its target the mesh stays with the smallest trim, when
    // its crystal lies too low for any trim to reach; 0 when trimmed to it.
    double shortHz = 0;

    double PullHz() const { return targetHz - untrimmedHz - shortHz; }
};

struct BatchLadder {
    circuit::Circuit circuit;        // the crystals named by their ids, trims named "CT1"…
    std::vector<PlacedMesh> meshes;  // from the input to the output
    double shiftHz = 0;              // how far every mesh lies above the design's own tuning
};

// The order of the meshes in which the crystals are placed: the middle
// first, then outwards, the input side first (0-based, for 5: 2, 1, 3, 0, 4;
// for 4: 1, 2, 0, 3). The inner meshes carry the most stored energy and the end
// ones are damped by the terminations, so the crystals that need the least
// trimming, and so add the least of a trimmer's tolerance, go in the middle.
std::vector<std::size_t> CentreOutwards(std::size_t meshes);

// Places `chosen` (as many as the design has crystals) in `design`, mesh m
// holding chosen[order[m]], and trims. A trim that would have to be smaller
// than kSmallestTrimF is that instead, and its mesh stays short. The design's
// own crystals set each mesh's intended resonance; the highest mesh of real
// crystals relative to its intended resonance sets the common shift, so that
// every trim raises its mesh and the highest needs none. The coupling
// capacitors and terminations are the design's scaled by the placed
// crystals' own reactance slopes where their meshes resonate, then taken
// as `values` chooses: a crystal whose fs lies lower works closer to its
// parallel resonance, where its slope is steeper, and with the design's
// capacitors its meshes would couple less than designed. A crystal that
// bends more across the passband than the design's (the nearer its
// parallel resonance, the more) has its mesh tuned higher by what that
// averages to across `widthHz`; 0 tunes every mesh at one point. Nothing
// when the numbers of crystals differ or a mesh has no resonance.
std::optional<BatchLadder> PlaceInOrderAndTrim(const circuit::Circuit& design, std::span<const BatchCrystal> chosen,
                                               std::span<const std::size_t> order, double widthHz,
                                               response::ValueChoice values = response::ValueChoice::Exact);

// PlaceInOrderAndTrim in the order that needs the least trimming.
std::optional<BatchLadder> PlaceAndTrim(const circuit::Circuit& design, std::span<const BatchCrystal> chosen,
                                        double widthHz,
                                        response::ValueChoice values = response::ValueChoice::Exact);

}  // namespace rx57::batch
