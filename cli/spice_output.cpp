/*
 * Gets the table design's study and prints it as a netlist, or passes on why the study has no
 * design.
 */
#include "spice_output.h"

#include "calc/study/study_files.h"
#include "table_study.h"

namespace rx57::cli {

ModeOutput RenderSpice(const RunOutcome& outcome, const ResponseOptions& options)
{
    const study::DesignStudy study = TableStudy(outcome, options);
    if (!study.HasDesign())
        return StudyProblem(study);
    ModeOutput output;
    output.text = study::SpiceNetlist(study);
    return output;
}

}  // namespace rx57::cli
