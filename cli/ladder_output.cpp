#include "ladder_output.h"

#include <optional>

#include "calc/circuit/ladder_csv.h"
#include "calc/response/design_circuit.h"

namespace rx57::cli {

RunCircuit CircuitOfRun(const RunOutcome& outcome, const ResponseOptions& options)
{
    RunCircuit run;
    if (outcome.design)
        run.circuit = response::DesignCircuit(*outcome.design, outcome.values, options.inputs);
    if (!run.circuit)
        run.problem.problem = std::string(kCannotSimulate);
    return run;
}

ModeOutput RenderLadder(const RunOutcome& outcome, const ResponseOptions& options)
{
    const RunCircuit run = CircuitOfRun(outcome, options);
    if (!run.circuit)
        return run.problem;
    ModeOutput output;
    output.text = circuit::LadderCsv(*run.circuit);
    return output;
}

}  // namespace rx57::cli
