#include "tolerance_request.h"

namespace rx57::app {

tolerance::Request ToleranceRequest(const ToleranceQuestion& question)
{
    const AnalysedDesign& design = question.design;
    const ToleranceSettings& settings = question.settings;
    tolerance::Request request;
    request.circuit = design.circuit;
    request.sweep = tolerance::SweepFor(design.circuit, design.referenceHz, design.bandwidthHz);
    request.spreads.capacitorPercent = settings.capacitorPercent;
    request.spreads.distribution = settings.distribution;
    request.spreads.fsSigmaHz = settings.fsSigmaHz;
    request.spreads.lmPercent = settings.lmPercent;
    request.spreads.c0Pf = settings.c0Pf;
    request.target.bandwidthHz = design.bandwidthHz;
    request.target.bandwidthPercent = settings.bandwidthPercent;
    request.target.rippleDb = settings.rippleDb;
    request.target.lossDb = settings.lossDb;
    request.trials = settings.trials;
    request.seed = settings.seed;
    return request;
}

}  // namespace rx57::app
