// The --ladder mode's output: the table design of a complete run as the
// ladder CSV, after the capacitor choice and the variant, and with --match
// between its matching sections.
#pragma once

#include "calc/calculation.h"
#include "mode_output.h"
#include "response_options.h"

namespace rx57::cli {

ModeOutput RenderLadder(const RunOutcome& outcome, const ResponseOptions& options);

}  // namespace rx57::cli
