// --diagnose and --compare: the sweep and the design read, then the core's
// diagnosis or comparison printed as CSV.
#pragma once

#include "measured_options.h"
#include "mode_output.h"

namespace rx57::cli {

// A file that cannot be read is rejected input (the file and its line); a
// sweep that is not of the design, or a design the diagnosis cannot take,
// is a filter that cannot be analysed, with the reason.
ModeOutput RenderMeasured(const MeasuredOptions& options);

}  // namespace rx57::cli
