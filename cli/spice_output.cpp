#include "spice_output.h"

#include "calc/circuit/spice_netlist.h"
#include "run_circuit.h"

namespace rx57::cli {

std::string SpiceText(const circuit::Circuit& exported, double fsHz, std::pair<double, double> spanHz, int points)
{
    const circuit::SpiceSweep sweep{fsHz + spanHz.first, fsHz + spanHz.second, points};
    return circuit::SpiceNetlist(exported, sweep, "RX57 - krystalovy filtr");
}

ModeOutput RenderSpice(const RunOutcome& outcome, const ResponseOptions& options)
{
    const RunCircuit run = MatchedCircuitOfRun(outcome, options);
    if (!run.circuit)
        return run.problem;
    ModeOutput output;
    output.text = SpiceText(*run.circuit, outcome.values.Fs * 1000, SpanHz(options, outcome.values.B * 1000),
                            options.points);
    return output;
}

}  // namespace rx57::cli
