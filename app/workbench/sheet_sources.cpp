/*
 * Gathers what a design sheet is drawn from: the subtitle, the crystal's values, the exact
 * circuit, the plotted span and the rows of figures. A table design or a synthesized filter first
 * becomes an unmatched SheetSource. The Match functions then work on that same source: they
 * rebuild the circuit from its exact parts and value choice and replace its figures, so they need
 * a source already filled. Figures come from sweeping, analysing the curve, and then measuring the
 * passband between the -3 dB edges that the analysis found.
 */
#include "sheet_sources.h"

#include <algorithm>

#include "calc/circuit/chosen_values.h"
#include "calc/circuit/circuit_response.h"
#include "calc/circuit/matching.h"
#include "calc/response/design_circuit.h"
#include "czech_text.h"
#include "sheet_figures.h"

namespace rx57::app {

namespace {

constexpr double kAnalysisSpanInBandwidths = 12;
// MatchSynthesisSheet takes this many points too, but over the sheet's own span instead of the
// twelve bandwidths.
constexpr int kAnalysisPoints = 6001;
// Both skirts down to the floor of a steep filter, and most of a gentle one.
constexpr double kSynthesisPlotSpanInBandwidths = 6;
constexpr int kSynthesisPlotPoints = 1001;

void Append(FigureRows& rows, FigureRows more)
{
    // `more` is the function's own copy, so its rows can be moved out without touching anything
    // the caller still holds.
    for (auto& row : more)
        rows.push_back(std::move(row));
}

}  // namespace

response::Figures TableDesignAnalysis(const response::Simulation& simulation)
{
    // Half the span goes to each side of offset 0: a bandwidth of 2400 Hz is swept from -14400 to
    // 14400 Hz.
    const double halfSpan = kAnalysisSpanInBandwidths / 2 * simulation.BandwidthHz();
    return response::Analyse(response::Sweep(simulation, -halfSpan, halfSpan, kAnalysisPoints));
}

response::Figures CircuitAnalysis(const circuit::Circuit& circuit, double fsHz, double bandwidthHz)
{
    // The circuit is swept in offsets from fsHz, so the sweep is centred on fsHz and not on the
    // middle of the passband.
    const double halfSpan = kAnalysisSpanInBandwidths / 2 * bandwidthHz;
    return response::Analyse(circuit::SweepCircuit(circuit, fsHz, -halfSpan, halfSpan, kAnalysisPoints));
}

std::optional<circuit::PassbandFigures> DesignPassband(const circuit::Circuit& used, double fsHz,
                                                       const response::Figures& figures, double fallbackCentreOffsetHz)
{
    // Without both -3 dB edges there is no band to measure across; callers hand the empty result
    // straight to PassbandFigureRows.
    if (!figures.edges3)
        return std::nullopt;
    // The edges and the centre are all offsets from fsHz, so the fallback must be one as well. It
    // counts only when the analysis found no centre: a table design leaves it at 0, a synthesis
    // passes its achieved or matching centre less fs.
    return circuit::MeasurePassband(used, fsHz, figures.edges3->first, figures.edges3->second,
                                    figures.centreOffsetHz.value_or(fallbackCentreOffsetHz));
}

std::optional<SheetSource> TableDesignSheetSource(const DesignValues& design, const WorkingValues& values,
                                                  const response::ResponseInputs& inputs,
                                                  std::pair<double, double> spanHz)
{
    const std::optional<response::Simulation> simulation = response::Simulation::Build(design, values, inputs);
    // The sheet stores the exact parts whatever the user chose, so only the value choice is
    // overridden, in a copy; `inputs` still decides the parts of `simulation` and `used`.
    response::ResponseInputs exactInputs = inputs;
    exactInputs.values = response::ValueChoice::Exact;
    const std::optional<circuit::Circuit> exact = response::DesignCircuit(design, values, exactInputs);
    const std::optional<circuit::Circuit> used = response::DesignCircuit(design, values, inputs);
    // All three are dereferenced below, so one that could not be built means no sheet at all.
    if (!simulation || !exact || !used)
        return std::nullopt;
    SheetSource source;
    // The crystals are counted in the circuit itself, so the subtitle agrees with the parts the
    // sheet holds.
    source.subtitle = QStringLiteral("Návrh z tabulek RX57, %1 krystalů, B = %2 při -6 dB")
                          .arg(std::ranges::count_if(exact->elements, [](const circuit::Element& e) {
                              return e.kind == circuit::ElementKind::Crystal;
                          }))
                          .arg(Kilohertz(values.B * 1000));
    // Working values are in kHz and the sheet in Hz: an Fs of 8000 becomes 8000000.
    source.fsHz = values.Fs * 1000;
    source.lmH = values.Lm;
    source.c0Pf = inputs.c0Pf;
    source.q = inputs.q;
    source.exact = *exact;
    // Kept beside the exact parts so that Matched can fit them later by the same choice.
    source.values = inputs.values;
    source.loOffsetHz = spanHz.first;
    source.hiOffsetHz = spanHz.second;
    const response::Figures figures = TableDesignAnalysis(*simulation);
    source.figures = TableDesignFigures(figures, simulation->TerminationOhms());
    // The edges come from the simulation and the passband from `used`; both were built from the
    // same `inputs`, so they describe the same parts.
    Append(source.figures, PassbandFigureRows(DesignPassband(*used, source.fsHz, figures)));
    return source;
}

std::pair<double, double> SynthesisPlotSpanHz(const synthesis::SynthesizedFilter& filter,
                                              const synthesis::SynthesisInputs& inputs)
{
    // Achieved frequencies are absolute: a centre of 8001500 Hz with fs at 8000000 Hz gives an
    // offset of 1500.
    const double centreOffsetHz = filter.achieved.centreHz - inputs.fsHz;
    // An achieved width of zero or less would collapse or reverse the span, so the requested
    // bandwidth stands in.
    const double widthHz = filter.achieved.bandwidth6Hz > 0 ? filter.achieved.bandwidth6Hz : inputs.bandwidthHz;
    // With a centre offset of 1500 Hz and a width of 2400 Hz this gives 1500 ± 7200, from -5700 to
    // 8700 Hz.
    return {centreOffsetHz - kSynthesisPlotSpanInBandwidths / 2 * widthHz,
            centreOffsetHz + kSynthesisPlotSpanInBandwidths / 2 * widthHz};
}

std::vector<response::CurvePoint> SynthesisCurve(const circuit::Circuit& used, const synthesis::SynthesizedFilter& filter,
                                                 const synthesis::SynthesisInputs& inputs)
{
    // The span follows `filter`, not `used`, so fitting other parts leaves the window where it
    // was.
    const auto [lo, hi] = SynthesisPlotSpanHz(filter, inputs);
    return circuit::SweepCircuit(used, inputs.fsHz, lo, hi, kSynthesisPlotPoints);
}

SheetSource SynthesisSheetSource(const synthesis::SynthesisInputs& inputs, const synthesis::SynthesizedFilter& filter,
                                 response::ValueChoice values, std::pair<double, double> spanHz)
{
    SheetSource source;
    source.subtitle = QStringLiteral("%1, %2 krystalů, B = %3 při -%4 dB")
                          .arg(ResponseTypeLabel(inputs.type))
                          .arg(inputs.crystals)
                          .arg(Kilohertz(inputs.bandwidthHz))
                          .arg(inputs.edgeDb);
    // Of the response types, only Chebyshev has its ripple named in the subtitle.
    if (inputs.type == synthesis::ResponseType::Chebyshev)
        source.subtitle += QStringLiteral(", zvlnění ") + Decibels(inputs.rippleDb);
    source.fsHz = inputs.fsHz;
    source.lmH = inputs.lmH;
    source.c0Pf = inputs.c0Pf;
    source.q = inputs.q;
    source.exact = filter.circuit;
    source.values = values;
    source.loOffsetHz = spanHz.first;
    source.hiOffsetHz = spanHz.second;
    source.figures = SynthesisFigures(filter);
    // The tab measures the band on its own curve of the fitted parts.
    const circuit::Circuit used = circuit::WithChosenValues(filter.circuit, values);
    // This curve has the filter's own span, not `spanHz`, so the passband rows do not depend on
    // what the caller plots.
    const response::Figures edges = response::Analyse(SynthesisCurve(used, filter, inputs));
    Append(source.figures, PassbandFigureRows(DesignPassband(used, inputs.fsHz, edges,
                                                             filter.achieved.centreHz - inputs.fsHz)));
    return source;
}

namespace {

// The filter with its parts fitted and its sections, as MakeDesignSheet
// simulates it.
circuit::Circuit Matched(SheetSource& source, const circuit::Matching& matching, double centreHz)
{
    // The matching is copied first and its value choice then overridden by the sheet's, so that
    // the filter and its sections are fitted alike. Both must happen before WithMatching reads it.
    // `source.exact` stays as it was, so matching again starts from the same parts.
    source.matching = matching;
    source.matching->values = source.values;
    source.centreHz = centreHz;
    return circuit::WithMatching(circuit::WithChosenValues(source.exact, source.values), *source.matching, centreHz);
}

}  // namespace

void MatchTableDesignSheet(SheetSource& source, const circuit::Matching& matching, double centreHz,
                           double bandwidthHz)
{
    const circuit::Circuit matched = Matched(source, matching, centreHz);
    const response::Figures figures = CircuitAnalysis(matched, source.fsHz, bandwidthHz);
    // Replaces the unmatched rows instead of adding to them, and gives the system's resistance
    // where the unmatched sheet gives the simulation's termination.
    source.figures = TableDesignFigures(figures, matching.systemOhm);
    Append(source.figures, PassbandFigureRows(DesignPassband(matched, source.fsHz, figures)));
}

void MatchSynthesisSheet(SheetSource& source, const circuit::Matching& matching, double centreHz)
{
    const circuit::Circuit matched = Matched(source, matching, centreHz);
    // Only the sheet's own span is swept, so the figures cover just what lies between its two
    // offsets.
    const response::Figures figures = response::Analyse(
        circuit::SweepCircuit(matched, source.fsHz, source.loOffsetHz, source.hiOffsetHz, kAnalysisPoints));
    source.figures = MatchedSynthesisFigures(figures, source.fsHz, matching.systemOhm);
    Append(source.figures, PassbandFigureRows(DesignPassband(matched, source.fsHz, figures,
                                                             centreHz - source.fsHz)));
}

}  // namespace rx57::app
