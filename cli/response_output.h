// The --response mode's output: the simulated curve of a complete run as CSV.
#pragma once

#include <string>

#include "calc/calculation.h"
#include "response_options.h"

namespace rx57::cli {

struct ResponseOutput {
    std::string csv;      // the header line and one line per point
    std::string problem;  // why the design cannot be simulated; then no csv
};

// Of a complete run, with the same simulation and sweep as the window.
ResponseOutput RenderResponse(const RunOutcome& outcome, const ResponseOptions& options);

}  // namespace rx57::cli
