#include "batch_output.h"

#include <optional>

#include "calc/batch/batch_csv.h"
#include "calc/batch/batch_design.h"
#include "calc/study/design_study.h"
#include "calc/batch/batch_summary.h"
#include "calc/circuit/ladder_csv.h"
#include "calc/units.h"
#include "input_file.h"
#include "response_output.h"
#include "table_study.h"
#include "tolerance_output.h"
#include "utf8.h"

namespace rx57::cli {

namespace {

ModeOutput Rejected(std::string problem)
{
    ModeOutput output;
    output.problem = std::move(problem);
    output.failure = ModeFailure::Rejected;
    return output;
}

batch::BatchRequest BatchRequestOf(std::vector<batch::MeasuredCrystal> crystals, const BatchOptions& options,
                              const ResponseOptions& design, const SynthesisOptions& synthesis)
{
    batch::BatchRequest request;
    request.batch = std::move(crystals);
    request.defaults = {options.deltaCPf, design.inputs.c0Pf, design.inputs.q};
    request.crystals = static_cast<std::size_t>(options.crystals);
    request.bandwidthHz = HzOfKhz(*options.bandwidthKhz);
    request.values = design.inputs.values;
    if (options.synthesized) {
        // fs, Lm, C0 and Q are the chosen set's, filled in by the core.
        synthesis::SynthesisInputs inputs;
        inputs.crystals = options.crystals;
        inputs.type = synthesis.type;
        inputs.rippleDb = synthesis.rippleDb;
        inputs.bandwidthHz = request.bandwidthHz;
        inputs.edgeDb = synthesis.edgeDb;
        request.synthesis = inputs;
    }
    return request;
}

}  // namespace

ModeOutput RenderBatch(const BatchOptions& options, const ResponseOptions& design, const SynthesisOptions& synthesis,
                       const ToleranceOptions& tolerance)
{
    const FileBytes file = ReadWhole(options.path);
    if (!file.bytes)
        return Rejected(file.problem);
    batch::BatchCsvResult read = batch::ReadBatchCsv(*file.bytes);
    if (read.error)
        return Rejected(ToValidUtf8(options.path) + ": " + batch::BatchCsvErrorText(*read.error));

    // The curve's offsets are from the chosen set's average fs, the ideal's
    // crystal; by default it is centred on the ideal's passband, as the
    // workbench plots it.
    const study::DesignStudy study =
        study::Study(BatchRequestOf(std::move(read.crystals), options, design, synthesis), StudyOptionsOf(design));
    if (!study.HasDesign()) {
        ModeOutput output;
        output.problem = study.message;
        return output;
    }
    ModeOutput output;
    switch (options.output) {
    case BatchOutput::Summary:
        output.text = Lines(batch::BatchSummary(*study.batch.design));
        break;
    case BatchOutput::Ladder:
        output.text = circuit::LadderCsv(study.used);
        break;
    case BatchOutput::Response:
        output.text = StudyCurveText(study, design);
        break;
    case BatchOutput::Tolerance:
        return RenderStudyTolerance(study, tolerance);
    }
    return output;
}

}  // namespace rx57::cli
