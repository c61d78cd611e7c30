#include "ladder_output.h"

#include "calc/circuit/ladder_csv.h"
#include "run_circuit.h"

namespace rx57::cli {

ModeOutput RenderLadder(const RunOutcome& outcome, const ResponseOptions& options)
{
    const RunCircuit run = MatchedCircuitOfRun(outcome, options);
    if (!run.circuit)
        return run.problem;
    ModeOutput output;
    output.text = circuit::LadderCsv(*run.circuit);
    return output;
}

}  // namespace rx57::cli
