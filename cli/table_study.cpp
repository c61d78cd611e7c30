/*
 * Translates the command line's options into those of a study, runs the study for the table
 * design, and turns a study without a design into a problem for the user.
 */
#include "table_study.h"

#include "calc/units.h"

namespace rx57::cli {

study::StudyOptions StudyOptionsOf(const ResponseOptions& options)
{
    study::StudyOptions study;
    study.c0Pf = options.inputs.c0Pf;
    study.q = options.inputs.q;
    study.values = options.inputs.values;
    study.termination = options.inputs.termination;
    // Without --match the impedance is only a filler 0; the flag below tells whether matching was
    // asked for.
    study.matching = {options.matchOhm.value_or(0), kMatchingInductorQ, circuit::MatchingForm::LowPass,
                      options.inputs.values};
    study.matched = options.matchOhm.has_value();
    // "-2:3" becomes -2000 and 3000 Hz; with no span given, the study keeps its own default.
    if (options.spanKhz)
        study.spanHz = std::pair{HzOfKhz(options.spanKhz->first), HzOfKhz(options.spanKhz->second)};
    study.points = options.points;
    return study;
}

study::DesignStudy TableStudy(const RunOutcome& outcome, const ResponseOptions& options)
{
    if (!outcome.design) {
        study::DesignStudy none;
        // Set by hand because no study is run; StudyProblem below then picks the command line's
        // wording instead of the study's message, which is left unset here.
        none.problem = study::StudyProblem::NotSimulable;
        return none;
    }
    return study::Study(study::TableDesign{*outcome.design, outcome.values}, StudyOptionsOf(options));
}

ModeOutput StudyProblem(const study::DesignStudy& study)
{
    ModeOutput output;
    output.problem =
        study.problem == study::StudyProblem::NotSimulable ? Tr("ModeOutput", kCannotSimulate) : study.message;
    return output;
}

}  // namespace rx57::cli
