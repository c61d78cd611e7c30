#include "synthesis_output.h"

#include "calc/study/study_files.h"
#include "calc/synthesis/synthesis_report.h"
#include "response_output.h"
#include "table_study.h"
#include "sheet_output.h"
#include "spice_output.h"
#include "tolerance_output.h"

namespace rx57::cli {

namespace {

synthesis::SynthesisInputs Inputs(const WorkingValues& values, const ResponseOptions& design,
                                  const SynthesisOptions& options)
{
    synthesis::SynthesisInputs inputs;
    inputs.fsHz = values.FsHz();
    inputs.lmH = values.Lm;
    inputs.c0Pf = design.inputs.c0Pf;
    inputs.q = design.inputs.q;
    inputs.crystals = options.crystals;
    inputs.type = options.type;
    inputs.rippleDb = options.rippleDb;
    inputs.bandwidthHz = values.BandwidthHz();
    inputs.edgeDb = options.edgeDb;
    return inputs;
}

}  // namespace

ModeOutput RenderSynthesis(const RunOutcome& outcome, const ResponseOptions& design,
                           const SynthesisOptions& options, const ToleranceOptions& tolerance)
{
    const synthesis::SynthesisInputs inputs = Inputs(outcome.values, design, options);
    // A ladder's passband lies above FS, by up to a bandwidth and more: by
    // default the curve, the netlist's sweep and the sheet are centred on
    // the filter, offsets still from FS, as the workbench plots it.
    const study::DesignStudy study = study::Study(study::SynthesisRequest{inputs, std::nullopt, std::nullopt}, StudyOptionsOf(design));
    if (!study.HasDesign())
        return StudyProblem(study);
    ModeOutput output;
    switch (options.output) {
    case SynthesisOutput::Report:
        output.text = Lines(synthesis::SynthesisReport(inputs, *study.synthesis.filter, study.used));
        break;
    case SynthesisOutput::Ladder:
        output.text = study::LadderCsv(study);
        break;
    case SynthesisOutput::Response:
        output.text = StudyCurveText(study, design);
        break;
    case SynthesisOutput::Spice:
        output.text = study::SpiceNetlist(study);
        break;
    case SynthesisOutput::Sheet:
        return RenderSheet(study, design);
    case SynthesisOutput::Tolerance:
        return RenderStudyTolerance(study, tolerance);
    }
    return output;
}

}  // namespace rx57::cli
