#include "tolerance_output.h"

#include <variant>

#include "table_study.h"
#include "tolerance_csv.h"

namespace rx57::cli {

namespace {

ModeOutput RenderTolerance(const circuit::Circuit& circuit, double referenceHz, double bandwidthHz,
                           const ToleranceOptions& options)
{
    tolerance::Request request;
    request.circuit = circuit;
    request.sweep = tolerance::SweepFor(circuit, referenceHz, bandwidthHz);
    request.spreads = options.spreads;
    request.target = options.target;
    request.target.bandwidthHz = bandwidthHz;
    request.trials = options.trials;
    request.seed = options.seed;
    const std::variant<tolerance::Analysis, tolerance::Problem> result = tolerance::Analyse(request, 0);

    ModeOutput output;
    if (const tolerance::Problem* problem = std::get_if<tolerance::Problem>(&result)) {
        output.problem = tolerance::ProblemText(*problem);
        return output;
    }
    const tolerance::Analysis& analysis = std::get<tolerance::Analysis>(result);
    output.text = options.envelope ? ToleranceEnvelopeCsv(analysis) : ToleranceFiguresCsv(analysis);
    return output;
}

}  // namespace

ModeOutput RenderStudyTolerance(const study::DesignStudy& study, const ToleranceOptions& options)
{
    return RenderTolerance(study.simulated, study.fsHz, study.targetBandwidth6Hz, options);
}

ModeOutput RenderRunTolerance(const RunOutcome& outcome, const ResponseOptions& design,
                              const ToleranceOptions& options)
{
    const study::DesignStudy study = TableStudy(outcome, design);
    if (!study.HasDesign())
        return StudyProblem(study);
    return RenderStudyTolerance(study, options);
}

}  // namespace rx57::cli
