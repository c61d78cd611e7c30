/*
 * Builds the circuit of a run and, where asked, matches it at its passband centre. The centre is
 * measured on the unmatched filter, so the steps run in a fixed order: build, sweep, match.
 */
#include "run_circuit.h"

#include "calc/circuit/circuit_response.h"
#include "calc/circuit/matching.h"
#include "calc/response/design_circuit.h"

namespace rx57::cli {

namespace {

// Finely enough to place the centre far closer than a matching network
// notices.
constexpr int kCentreSamples = 4001;

}  // namespace

RunCircuit CircuitOfRun(const RunOutcome& outcome, const ResponseOptions& options)
{
    RunCircuit run;
    if (outcome.design)
        run.circuit = response::DesignCircuit(*outcome.design, outcome.values, options.inputs);
    // Covers both a run without a design and a design that gave no circuit.
    if (!run.circuit)
        run.problem.problem = std::string(kCannotSimulate);
    return run;
}

double PassbandCentreHz(const circuit::Circuit& filter, double fsHz, double bandwidthHz)
{
    // The sweep is 6 B wide: for B = 2400 Hz that is 14400 Hz over 4001 samples, about 3.6 Hz
    // apart on average.
    const response::Figures figures =
        response::Analyse(circuit::SweepCircuit(filter, fsHz, -3 * bandwidthHz, 3 * bandwidthHz, kCentreSamples));
    return fsHz + figures.centreOffsetHz.value_or(0);
}

double TableDesignCentreHz(const circuit::Circuit& used, const WorkingValues& values)
{
    // Fs and B are in kHz here: 9000 becomes 9000000 Hz.
    return PassbandCentreHz(used, values.Fs * 1000, values.B * 1000);
}

circuit::Circuit MatchedCircuit(const circuit::Circuit& used, double centreHz, const ResponseOptions& options)
{
    if (!options.matchOhm)
        return used;
    const circuit::Matching matching{*options.matchOhm, kMatchingInductorQ, circuit::MatchingForm::LowPass,
                                     options.inputs.values};
    return circuit::WithMatching(used, matching, centreHz);
}

RunCircuit MatchedCircuitOfRun(const RunOutcome& outcome, const ResponseOptions& options)
{
    RunCircuit run = CircuitOfRun(outcome, options);
    // Asking for matchOhm here spares the sweep when nothing is to be matched.
    if (run.circuit && options.matchOhm)
        run.circuit = MatchedCircuit(*run.circuit, TableDesignCentreHz(*run.circuit, outcome.values), options);
    return run;
}

}  // namespace rx57::cli
