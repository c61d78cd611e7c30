// A circuit as a SPICE netlist that carries the design into the simulators
// builders already use: `ngspice -b FILE` runs it as it is and prints S21 in
// dB over the sweep; LTspice reads the same cards.
#pragma once

#include <string>
#include <string_view>

#include "circuit.h"

namespace rx57::circuit {

struct SpiceSweep {
    double startHz = 0;
    double stopHz = 0;
    int points = 1001;
};

// Crystals as subcircuits (Lm, Cm, Rm in series, C0 across), one for each
// set of parameters; an inductor's loss as a resistor in series with it.
// The source's amplitude is chosen so that vdb(out) is S21 in dB whatever
// the two terminations. Values in full precision, "." as the decimal
// separator, whatever the locale. `title` goes on the first line.
std::string SpiceNetlist(const Circuit& circuit, const SpiceSweep& sweep, std::string_view title);

}  // namespace rx57::circuit
