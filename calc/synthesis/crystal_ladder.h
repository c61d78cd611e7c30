// The coupled-resonator design turned into capacitors around identical
// crystals, with the holder capacitance designed in through the crystal's
// reactance slope at the mesh frequency.
#pragma once

#include <optional>
#include <vector>

#include "calc/circuit/circuit.h"
#include "coupling.h"

namespace rx57::synthesis {

struct LadderDesignInputs {
    double fsHz = 0;
    double lmH = 0;
    double c0F = 0;
    double bandwidthHz = 0;  // the prototype's band edges, ω = ±1, land this far apart
    double terminationScale = 1;  // R multiplied by this; 1 is the textbook value
};

struct LadderValues {
    std::vector<double> couplingF;  // C(i, i+1) to ground between crystal i and i+1
    std::vector<double> trimF;      // series capacitor of each mesh; 0 where the mesh needs none
    double sourceOhm = 0;  // the external Q at each end sets its own termination
    double loadOhm = 0;
    double meshHz = 0;              // every mesh resonates here
    double slopeOhms = 0;           // the crystal's reactance slope there, (ω/2)·dX/dω
};

// Nothing when the design has no solution (no mesh frequency below the
// parallel resonance, or a value that is not a positive finite number).
std::optional<LadderValues> DesignCrystalLadder(const Coupling& coupling, const LadderDesignInputs& inputs);

// (ω/2)·dX/dω of a crystal with its holder capacitance at `hz`: what a
// resonator is to coupled-resonator theory, steeper towards its parallel
// resonance. Its loss is left out.
double ReactanceSlopeOhms(const circuit::CrystalParameters& crystal, double hz);

// The ladder as a circuit between its two terminations "R1" and "R2": the
// crystals "X1" … "Xn" of `crystal`, each mesh's trim "CS1" … on the outer
// side of its crystal, the couplings "C1" … between the meshes.
circuit::Circuit ToCircuit(const LadderValues& values, const circuit::CrystalParameters& crystal);

}  // namespace rx57::synthesis
