#include "spice_figures.h"

#include "tests/support/ladder_csv.h"
#include "tests/support/run_ngspice.h"
#include "tests/support/spice_netlist.h"

namespace rx57::test {

namespace {

void Tell(std::string* failure, std::string reason)
{
    if (failure)
        *failure = std::move(reason);
}

}  // namespace

std::optional<std::vector<CurvePoint>> SpiceCurve(std::string_view csvText, double loHz, double hiHz, int points,
                                                  std::string* failure)
{
    if (points < 3 || !(loHz > 0) || !(hiHz > loHz)) {
        Tell(failure, "the sweep needs 0 < loHz < hiHz and at least 3 points");
        return std::nullopt;
    }
    LadderCsvFault fault;
    const std::optional<Ladder> ladder = ParseLadderCsv(csvText, &fault);
    if (!ladder) {
        Tell(failure, "ladder CSV line " + std::to_string(fault.line) + ": " + fault.reason);
        return std::nullopt;
    }
    std::optional<std::vector<CurvePoint>> curve = RunNgspice(SpiceNetlist(*ladder, loHz, hiHz, points), failure);
    if (curve && curve->size() != static_cast<std::size_t>(points)) {
        Tell(failure, "ngspice gave " + std::to_string(curve->size()) + " points instead of " +
                          std::to_string(points));
        return std::nullopt;
    }
    return curve;
}

std::optional<CurveFigures> SpiceFigures(std::string_view csvText, double loHz, double hiHz, int points,
                                         std::string* failure)
{
    const std::optional<std::vector<CurvePoint>> curve = SpiceCurve(csvText, loHz, hiHz, points, failure);
    if (!curve)
        return std::nullopt;
    std::optional<CurveFigures> figures = MeasureCurve(*curve);
    if (!figures)
        Tell(failure, "the -6 dB band does not fit in the sweep");
    return figures;
}

}  // namespace rx57::test
