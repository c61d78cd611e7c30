#include "response_output.h"

#include <optional>

#include "calc/response/curve_csv.h"

namespace rx57::cli {

ModeOutput RenderResponse(const RunOutcome& outcome, const ResponseOptions& options)
{
    ModeOutput output;
    std::optional<response::Simulation> simulation;
    if (outcome.design)
        simulation = response::Simulation::Build(*outcome.design, outcome.values, options.inputs);
    if (!simulation) {
        output.problem = std::string(kCannotSimulate);
        return output;
    }
    const auto [loHz, hiHz] = SpanHz(options, simulation->BandwidthHz());

    // The window saves its curve with the same function: the same bytes.
    output.text = response::CurveCsv(response::Sweep(*simulation, loHz, hiHz, options.points));
    return output;
}

}  // namespace rx57::cli
