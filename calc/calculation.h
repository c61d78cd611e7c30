// One calculation run, from the five field texts to the report, free of any
// window toolkit. The run shows nothing; it returns what happened and the
// front ends render it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arithmetic_cause.h"
#include "calc_filter.h"
#include "design_check.h"
#include "fp_error.h"
#include "notices.h"
#include "working_values.h"

namespace rx57 {

struct RunInput {
    // The field texts exactly as typed (UTF-8).
    std::string_view fs, f20, f30, b, deltaC;
    // The captions of the three frequency labels.
    std::string_view captionSeries, caption20p, caption30p;
};

enum class RunEnd {
    Complete,          // the report is whole
    StoppedByNotice,   // an empty or unreadable field: the old report stays
    ArithmeticError,   // the report holds the lines appended before the error
};

struct RunOutcome {
    RunEnd end = RunEnd::Complete;
    // In the order raised: the order warning, or the notice that stopped the run.
    std::vector<Notice> notices;
    // The new report; meaningless when the run stopped by a notice.
    std::vector<std::string> report;
    std::optional<FpError> error;
    // With the error: the inputs that most likely gave it, shown after it.
    std::vector<ArithmeticCause> errorCauses;
    // Of a complete run: the values behind the design's lines (nothing for
    // an index outside 1..8) and the working values, for a simulation.
    std::optional<DesignValues> design;
    WorkingValues values;
    // Of a complete run: what makes its filter meaningless, shown after the
    // report (ImplausibleDesignNotice); passed for any other end.
    DesignCheck check;

    bool ReplacesReport() const { return end != RunEnd::StoppedByNotice; }
};

// Asked for the filter index when the header is written and again when the
// design is chosen, as the window's size buttons are.
using FilterIndexSource = std::function<int()>;

RunOutcome Calculate(const RunInput& input, const FilterIndexSource& filterIndex,
                     WorkingValues& values);

}  // namespace rx57
