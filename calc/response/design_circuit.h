// A design of the table as a circuit::Circuit, the form every design is
// exported, drawn and compared in.
#pragma once

#include <optional>

#include "calc/circuit/circuit.h"
#include "filter_response.h"

namespace rx57::response {

// The elements in the schematic's order between two terminations "R" (or
// "RG", with CG to ground in place of the end series capacitors), the
// capacitors named as in the report and valued after the ValueChoice, the
// crystals "X1" … "Xn". Nothing when Simulation::Build would give nothing.
std::optional<circuit::Circuit> DesignCircuit(const DesignValues& design, const WorkingValues& working,
                                              const ResponseInputs& inputs);

}  // namespace rx57::response
