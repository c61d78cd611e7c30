// The quasi-equiripple (QER) ladder: Cohn's bag of one capacitor value kept
// for every inner coupling, with only the end sections free — the coupling
// capacitor next to each end crystal, a series capacitor in each end mesh
// and the terminations — chosen for the least passband ripple with skirts
// as steep as Cohn's ladder of the same size.
#pragma once

#include <optional>

#include "coupling.h"
#include "crystal_ladder.h"

namespace rx57::synthesis {

inline constexpr int kFewestQerCrystals = 3;

// Normalised as Coupling is: every inner coupling 1.
struct QerShape {
    double endCoupling = 1;  // k(1, 2) and k(n-1, n)
    double endSeries = 0;    // the end meshes' series reactance over the coupling reactance of k = 1; 0: none
    double externalQ = 1;    // both ends
    // The design bandwidth over the -6 dB and the -3 dB bandwidth of the
    // lossless ladder without holder capacitance.
    double bandwidthOver6 = 1;
    double bandwidthOver3 = 1;
};

// The shape of `crystals`, chosen once by tests/synthesis/make_qer_table.cpp;
// nothing where the end sections cannot keep the ripple below the most a
// design may have.
std::optional<QerShape> QerShapeOf(int crystals);

// The coupled-resonator form: the end couplings, every inner one 1.
Coupling QerCoupling(int crystals, const QerShape& shape);

// The ladder DesignCrystalLadder gives for QerCoupling with its trims
// replaced by the QER's own: none inside, where every mesh sees two equal
// capacitors (or, next to an end, one of each), and the end series
// capacitor in each end mesh.
void SetQerTrims(LadderValues& values, const QerShape& shape, double bandwidthHz);

}  // namespace rx57::synthesis
