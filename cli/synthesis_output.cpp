#include "synthesis_output.h"

#include "calc/circuit/chosen_values.h"
#include "calc/circuit/ladder_csv.h"
#include "calc/synthesis/synthesis_report.h"
#include "response_output.h"
#include "run_circuit.h"
#include "sheet_output.h"
#include "spice_output.h"
#include "tolerance_output.h"

namespace rx57::cli {

namespace {

// Shown should the synthesis ever fail without saying why.
constexpr std::string_view kNoFilter = "Filtr nelze navrhnout.";

synthesis::SynthesisInputs Inputs(const WorkingValues& values, const ResponseOptions& design,
                                  const SynthesisOptions& options)
{
    synthesis::SynthesisInputs inputs;
    inputs.fsHz = values.Fs * 1000;
    inputs.lmH = values.Lm;
    inputs.c0Pf = design.inputs.c0Pf;
    inputs.q = design.inputs.q;
    inputs.crystals = options.crystals;
    inputs.type = options.type;
    inputs.rippleDb = options.rippleDb;
    inputs.bandwidthHz = values.B * 1000;
    inputs.edgeDb = options.edgeDb;
    return inputs;
}

std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

}  // namespace

ModeOutput RenderSynthesis(const RunOutcome& outcome, const ResponseOptions& design,
                           const SynthesisOptions& options, const ToleranceOptions& tolerance)
{
    ModeOutput output;
    const synthesis::SynthesisInputs inputs = Inputs(outcome.values, design, options);
    const synthesis::SynthesisOutcome synthesized = synthesis::Synthesize(inputs);
    if (!synthesized.filter) {
        output.problem = synthesized.message.empty() ? std::string(kNoFilter) : synthesized.message;
        return output;
    }
    const circuit::Circuit used = circuit::WithChosenValues(synthesized.filter->circuit, design.inputs.values);
    // The synthesis measured its centre: --match matches there.
    const circuit::Circuit matched = MatchedCircuit(used, synthesized.filter->achieved.centreHz, design);
    // A ladder's passband lies above FS, by up to a bandwidth and more: by
    // default the curve and the netlist's sweep are centred on the filter,
    // offsets still from FS.
    std::pair<double, double> span = SpanHz(design, inputs.bandwidthHz);
    if (!design.spanKhz) {
        const double centreHz = synthesized.filter->achieved.centreHz - inputs.fsHz;
        span.first += centreHz;
        span.second += centreHz;
    }
    switch (options.output) {
    case SynthesisOutput::Report:
        output.text = Lines(synthesis::SynthesisReport(inputs, *synthesized.filter, used));
        break;
    case SynthesisOutput::Ladder:
        output.text = circuit::LadderCsv(matched);
        break;
    case SynthesisOutput::Response:
        output.text = CircuitCurveText(matched, inputs.fsHz, span, design);
        break;
    case SynthesisOutput::Spice:
        output.text = SpiceText(matched, inputs.fsHz, span, design.points);
        break;
    case SynthesisOutput::Sheet:
        return RenderSynthesisSheet(inputs, *synthesized.filter, design,
                                    design.spanKhz ? std::optional(span) : std::nullopt);
    case SynthesisOutput::Tolerance:
        return RenderTolerance(matched, inputs.fsHz,
                               tolerance::WantedBandwidth6Hz(matched, inputs.fsHz, inputs.bandwidthHz, inputs.edgeDb),
                               tolerance);
    }
    return output;
}

}  // namespace rx57::cli
