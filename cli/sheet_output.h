// --sheet: the design sheet of the run written as a PDF file, the same page
// the workbench's "Uložit PDF…" writes. The only mode that starts Qt; it
// needs no display.
#pragma once

#include <utility>

#include "calc/calculation.h"
#include "calc/synthesis/synthesis.h"
#include "mode_output.h"
#include "response_options.h"

namespace rx57::cli {

// The table design of a complete run, as the "Průběh" tab saves it; with
// --match matched as --spice matches it. No text on success.
ModeOutput RenderSheet(const RunOutcome& outcome, const ResponseOptions& options);

// A synthesized filter, as the "Návrh" tab saves it; `spanHz` from --span
// (offsets from FS), or nothing for the tab's own.
ModeOutput RenderSynthesisSheet(const synthesis::SynthesisInputs& inputs, const synthesis::SynthesizedFilter& filter,
                                const ResponseOptions& options, std::optional<std::pair<double, double>> spanHz);

}  // namespace rx57::cli
