#include "spice_output.h"

#include <optional>

#include "calc/circuit/circuit_response.h"
#include "calc/circuit/matching.h"
#include "calc/circuit/spice_netlist.h"
#include "ladder_output.h"

namespace rx57::cli {

namespace {

// Finely enough to place the centre far closer than a matching network
// notices.
constexpr int kCentreSamples = 4001;

}  // namespace

std::string SpiceText(const circuit::Circuit& used, double fsHz, double centreHz, std::pair<double, double> spanHz,
                      const ResponseOptions& options)
{
    circuit::Circuit exported = used;
    if (options.matchOhm) {
        const circuit::Matching matching{*options.matchOhm, kMatchingInductorQ, circuit::MatchingForm::LowPass,
                                         options.inputs.values};
        exported = circuit::WithMatching(used, matching, centreHz);
    }
    const circuit::SpiceSweep sweep{fsHz + spanHz.first, fsHz + spanHz.second, options.points};
    return circuit::SpiceNetlist(exported, sweep, "RX57 - krystalovy filtr");
}

ModeOutput RenderSpice(const RunOutcome& outcome, const ResponseOptions& options)
{
    const RunCircuit run = CircuitOfRun(outcome, options);
    if (!run.circuit)
        return run.problem;
    const circuit::Circuit& circuit = *run.circuit;
    ModeOutput output;
    const double fsHz = outcome.values.Fs * 1000;
    const double bandwidthHz = outcome.values.B * 1000;
    const response::Figures figures = response::Analyse(
        circuit::SweepCircuit(circuit, fsHz, -3 * bandwidthHz, 3 * bandwidthHz, kCentreSamples));
    const double centreHz = fsHz + figures.centreOffsetHz.value_or(0);
    output.text = SpiceText(circuit, fsHz, centreHz, SpanHz(options, bandwidthHz), options);
    return output;
}

}  // namespace rx57::cli
