#include "ladder_output.h"

#include <optional>

#include "calc/circuit/ladder_csv.h"
#include "calc/response/design_circuit.h"

namespace rx57::cli {

ModeOutput RenderLadder(const RunOutcome& outcome, const ResponseOptions& options)
{
    ModeOutput output;
    std::optional<circuit::Circuit> circuit;
    if (outcome.design)
        circuit = response::DesignCircuit(*outcome.design, outcome.values, options.inputs);
    // The same condition as --response: a design that cannot be simulated
    // has a value that no builder can fit.
    if (!circuit) {
        output.problem = std::string(kCannotSimulate);
        return output;
    }
    output.text = circuit::LadderCsv(*circuit);
    return output;
}

}  // namespace rx57::cli
