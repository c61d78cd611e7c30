/*
 * Gets the table design's study and prints its curve as CSV, or passes on why there is no design.
 */
#include "response_output.h"

#include "calc/circuit/port_csv.h"
#include "calc/response/curve_csv.h"
#include "calc/study/study_files.h"
#include "table_study.h"

namespace rx57::cli {

std::string StudyCurveText(const study::DesignStudy& study, const ResponseOptions& options)
{
    if (options.columns.empty())
        return study::CurveCsv(study);
    // The study's own offsets and sweep size are handed on, so the chosen columns cover the same
    // range with the same number of points as the plain curve.
    return circuit::PortCsv(study.simulated, study.fsHz, study.loOffsetHz, study.hiOffsetHz,
                            static_cast<int>(study.sweep.size()), options.columns);
}

ModeOutput RenderResponse(const RunOutcome& outcome, const ResponseOptions& options)
{
    const study::DesignStudy study = TableStudy(outcome, options);
    if (!study.HasDesign())
        return StudyProblem(study);
    ModeOutput output;
    output.text = StudyCurveText(study, options);
    return output;
}

}  // namespace rx57::cli
