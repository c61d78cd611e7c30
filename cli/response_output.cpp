#include "response_output.h"

#include <optional>

#include "calc/response/curve_csv.h"

namespace rx57::cli {

namespace {

constexpr std::string_view kCannotSimulate =
    "Filtr nelze simulovat: některá hodnota návrhu není kladná (zkontrolujte pořadí frekvencí).";

}  // namespace

ResponseOutput RenderResponse(const RunOutcome& outcome, const ResponseOptions& options)
{
    ResponseOutput output;
    std::optional<response::Simulation> simulation;
    if (outcome.design)
        simulation = response::Simulation::Build(*outcome.design, outcome.values, options.inputs);
    if (!simulation) {
        output.problem = std::string(kCannotSimulate);
        return output;
    }
    const double bandwidthHz = simulation->BandwidthHz();
    const auto [loHz, hiHz] = options.spanKhz
        ? std::pair{options.spanKhz->first * 1000, options.spanKhz->second * 1000}
        : std::pair{-3 * bandwidthHz, 3 * bandwidthHz};

    // The window saves its curve with the same function: the same bytes.
    output.csv = response::CurveCsv(response::Sweep(*simulation, loHz, hiHz, options.points));
    return output;
}

}  // namespace rx57::cli
