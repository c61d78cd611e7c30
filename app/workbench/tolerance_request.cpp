/*
 * Joins a design with the user's tolerance settings into the request the core analyses.
 */
#include "tolerance_request.h"

namespace rx57::app {

tolerance::Request ToleranceRequest(const ToleranceQuestion& question)
{
    const AnalysedDesign& design = question.design;
    const ToleranceSettings& settings = question.settings;
    tolerance::Request request;
    request.circuit = design.circuit;
    request.sweep = tolerance::SweepFor(design.circuit, design.referenceHz, design.bandwidthHz);
    request.spreads = settings.spreads;
    request.target = settings.target;
    // Must follow the copy of the whole target, which would otherwise overwrite the design's
    // bandwidth.
    request.target.bandwidthHz = design.bandwidthHz;
    request.trials = settings.trials;
    request.seed = settings.seed;
    return request;
}

}  // namespace rx57::app
