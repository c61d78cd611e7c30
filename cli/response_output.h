// The --response mode's output: the simulated curve of a complete run as CSV.
#pragma once

#include <string>

#include "calc/calculation.h"
#include "calc/study/design_study.h"
#include "mode_output.h"
#include "response_options.h"

namespace rx57::cli {

// Of a complete run: the table design's study, as the window's "Uložit data…" saves it.
ModeOutput RenderResponse(const RunOutcome& outcome, const ResponseOptions& options);

// The study's curve: "offset_hz,s21_db" of its sweep, or the columns the
// options name of the circuit it simulates.
std::string StudyCurveText(const study::DesignStudy& study, const ResponseOptions& options);

}  // namespace rx57::cli
