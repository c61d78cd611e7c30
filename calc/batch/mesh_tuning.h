// The meshes of a crystal ladder and their own resonances. A mesh is the
// loop through one crystal: the series parts beside it and the shunt parts
// (or terminations) that close it on either side. With its neighbours
// opened it resonates where the loop's reactance is zero; a filter passes
// its band as designed when each mesh resonates where the design put it.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "calc/circuit/circuit.h"

namespace rx57::batch {

struct Mesh {
    std::size_t crystal = 0;               // index of the crystal element
    std::vector<std::size_t> loop;         // every element of the loop, the crystal among them
};

// The meshes holding a crystal, from the input to the output.
std::vector<Mesh> CrystalMeshes(const circuit::Circuit& circuit);

// One part's reactance in ohms at `hz`, as a loop adds it up: a crystal
// with its holder capacitance, no loss; a termination none.
double PartReactance(const circuit::Element& part, double hz);

// The loop's reactance in ohms at `hz`; the terminations add none.
double LoopReactance(const circuit::Circuit& circuit, const Mesh& mesh, double hz);

// Where the loop's reactance crosses zero between the crystal's series and
// parallel resonance (above the series one with no holder capacitance).
// Nothing for a loop that never crosses there.
std::optional<double> MeshResonanceHz(const circuit::Circuit& circuit, const Mesh& mesh);

// The series capacitor (farads) that moves the mesh's resonance up to
// `targetHz`; nothing where the mesh already resonates there or above, as a
// capacitor can only raise it.
std::optional<double> TrimF(const circuit::Circuit& circuit, const Mesh& mesh, double targetHz);

}  // namespace rx57::batch
