// What the design sheet of a table design and of a synthesized filter is
// made from, computed as the "Průběh" and "Návrh" tabs compute what they
// show, so that the sheet saved from a tab and from rx57-report --sheet
// are the same page.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "calc/calc_filter.h"
#include "calc/circuit/circuit.h"
#include "calc/circuit/matching.h"
#include "calc/circuit/port_response.h"
#include "calc/response/filter_response.h"
#include "calc/synthesis/synthesis.h"
#include "calc/working_values.h"
#include "design_sheet_content.h"

namespace rx57::app {

// The figures of a table design from a sweep wider and finer than the
// plot, so that the -60 dB edges of a gentle filter are found as well.
response::Figures TableDesignAnalysis(const response::Simulation& simulation);

// The same figures of a circuit (a matched table design) over the same
// sweep, `bandwidthHz` being the design's B.
response::Figures CircuitAnalysis(const circuit::Circuit& circuit, double fsHz, double bandwidthHz);

// The delay and the match across the -3 dB band of `figures`, of the
// circuit `used` that the curve was simulated on.
std::optional<circuit::PassbandFigures> DesignPassband(const circuit::Circuit& used, double fsHz,
                                                       const response::Figures& figures,
                                                       double fallbackCentreOffsetHz = 0);

// A table design with the inputs of the "Průběh" tab, plotted over
// `spanHz` (offsets from fs); nothing where it cannot be simulated. No
// matching: a caller that wants one sets it and where it is exact.
std::optional<SheetSource> TableDesignSheetSource(const DesignValues& design, const WorkingValues& values,
                                                  const response::ResponseInputs& inputs,
                                                  std::pair<double, double> spanHz);

// Where the "Návrh" tab plots a synthesized filter: three -6 dB bandwidths
// each side of its centre (offsets from fs).
std::pair<double, double> SynthesisPlotSpanHz(const synthesis::SynthesizedFilter& filter,
                                              const synthesis::SynthesisInputs& inputs);

// The "Návrh" tab's curve of the fitted parts, over its own span.
std::vector<response::CurvePoint> SynthesisCurve(const circuit::Circuit& used, const synthesis::SynthesizedFilter& filter,
                                                 const synthesis::SynthesisInputs& inputs);

// A synthesized filter with its parts as `values` chooses, plotted over
// `spanHz`.
SheetSource SynthesisSheetSource(const synthesis::SynthesisInputs& inputs, const synthesis::SynthesizedFilter& filter,
                                 response::ValueChoice values, std::pair<double, double> spanHz);

// The sheet of the design in `source` matched to `matching.systemOhm` at
// `centreHz`, with the figures of the matched circuit as the tab shows them
// with the matching on: a table design's (its B `bandwidthHz`) or a
// synthesized filter's.
void MatchTableDesignSheet(SheetSource& source, const circuit::Matching& matching, double centreHz,
                           double bandwidthHz);
void MatchSynthesisSheet(SheetSource& source, const circuit::Matching& matching, double centreHz);

}  // namespace rx57::app
