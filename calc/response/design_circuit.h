// A design of the table as a circuit::Circuit, the one form every design is
// simulated, exported, drawn and compared in.
#pragma once

#include <optional>
#include <vector>

#include "calc/circuit/circuit.h"
#include "filter_response.h"

namespace rx57::response {

struct TableCircuit {
    circuit::Circuit circuit;
    std::vector<UsedCapacitor> capacitors;  // in the design table's order, computed and as chosen
    double terminationOhm = 0;              // R, or RG with CG to ground
};

// The elements in the schematic's order between two terminations "R" (or
// "RG", with CG to ground in place of the end series capacitors), the
// capacitors named as in the report and valued after the ValueChoice, the
// crystals "X1" … "Xn", each of fs and Lm with the inputs' C0 and the
// motional resistance 2π fs Lm / Q. Nothing when a value the ladder needs is
// not a positive finite number (as out-of-order frequencies give), or the
// crystal inputs are out of range (Q not positive, C0 negative); an
// infinite Q gives a lossless crystal.
std::optional<TableCircuit> BuildTableCircuit(const DesignValues& design, const WorkingValues& working,
                                              const ResponseInputs& inputs);

// The circuit of BuildTableCircuit alone.
std::optional<circuit::Circuit> DesignCircuit(const DesignValues& design, const WorkingValues& working,
                                              const ResponseInputs& inputs);

}  // namespace rx57::response
