#include "response_output.h"

#include <optional>

#include "calc/circuit/circuit_response.h"
#include "calc/circuit/port_csv.h"
#include "calc/response/curve_csv.h"
#include "run_circuit.h"

namespace rx57::cli {

namespace {

// The window's own curve: the same simulation, sweep and bytes as its "Uložit data…".
ModeOutput WindowCurve(const RunOutcome& outcome, const ResponseOptions& options)
{
    ModeOutput output;
    std::optional<response::Simulation> simulation;
    if (outcome.design)
        simulation = response::Simulation::Build(*outcome.design, outcome.values, options.inputs);
    if (!simulation) {
        output.problem = std::string(kCannotSimulate);
        return output;
    }
    const auto [loHz, hiHz] = SpanHz(options, simulation->BandwidthHz());
    output.text = response::CurveCsv(response::Sweep(*simulation, loHz, hiHz, options.points));
    return output;
}

}  // namespace

std::string CircuitCurveText(const circuit::Circuit& simulated, double fsHz, std::pair<double, double> spanHz,
                             const ResponseOptions& options)
{
    if (options.columns.empty())
        return response::CurveCsv(circuit::SweepCircuit(simulated, fsHz, spanHz.first, spanHz.second, options.points));
    return circuit::PortCsv(simulated, fsHz, spanHz.first, spanHz.second, options.points, options.columns);
}

ModeOutput RenderResponse(const RunOutcome& outcome, const ResponseOptions& options)
{
    // A Simulation knows S21 alone and a matched filter is no table design:
    // both go through the circuit, whose S21 agrees with the Simulation's
    // to a few units in the last digit, not to every bit. Without them the
    // bytes stay those the window saves.
    if (!options.matchOhm && options.columns.empty())
        return WindowCurve(outcome, options);
    const RunCircuit run = MatchedCircuitOfRun(outcome, options);
    if (!run.circuit)
        return run.problem;
    ModeOutput output;
    output.text = CircuitCurveText(*run.circuit, outcome.values.Fs * 1000, SpanHz(options, outcome.values.B * 1000),
                                   options);
    return output;
}

}  // namespace rx57::cli
