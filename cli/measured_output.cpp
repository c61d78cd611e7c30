#include "measured_output.h"

#include "calc/alignment/comparison.h"
#include "calc/alignment/diagnosis.h"
#include "calc/alignment/ladder_csv_read.h"
#include "calc/alignment/sweep_referral.h"
#include "calc/circuit/shortest_number.h"
#include "calc/circuit/unit_scale.h"
#include "calc/vna/touchstone.h"
#include "input_file.h"
#include "utf8.h"

namespace rx57::cli {

namespace {

ModeOutput Refused(std::string problem, ModeFailure failure)
{
    ModeOutput output;
    output.problem = std::move(problem);
    output.failure = failure;
    return output;
}

std::string DiagnosisCsv(const alignment::DiagnosisResult& result, const circuit::Circuit& design)
{
    std::string csv = "name,quantity,designed,estimated,change_pct,significant\n";
    for (const alignment::Finding& part : result.parts) {
        csv += part.name + ',' + std::string(alignment::QuantityText(part.quantity)) + ',';
        // A designed capacitor as the design's file gives it, to the digit.
        if (part.quantity == alignment::DiagnosedQuantity::CapacitancePf)
            csv += circuit::ShiftedShortestText(design.elements[part.element].value, 12);
        else
            circuit::AppendShortest(csv, part.designed);
        csv += ',';
        circuit::AppendShortest(csv, part.estimated);
        csv += ',';
        circuit::AppendShortest(csv, part.changePct);
        csv += part.significant ? ",yes\n" : ",no\n";
    }
    return csv;
}

}  // namespace

ModeOutput RenderMeasured(const MeasuredOptions& options)
{
    const FileBytes sweepFile = ReadWhole(options.sweepPath);
    if (!sweepFile.bytes)
        return Refused(sweepFile.problem, ModeFailure::Rejected);
    const vna::TouchstoneResult sweep =
        vna::ReadTouchstone(*sweepFile.bytes, vna::PortsFromFileName(options.sweepPath));
    if (sweep.error)
        return Refused(ToValidUtf8(options.sweepPath) + ": " + vna::TouchstoneErrorText(*sweep.error),
                       ModeFailure::Rejected);
    const FileBytes designFile = ReadWhole(options.designPath);
    if (!designFile.bytes)
        return Refused(designFile.problem, ModeFailure::Rejected);
    const alignment::LadderCsvResult design = alignment::ReadLadderCsv(*designFile.bytes);
    if (design.error)
        return Refused(ToValidUtf8(options.designPath) + ": " + alignment::LadderCsvErrorText(*design.error),
                       ModeFailure::Rejected);

    const std::string sweepName = ToValidUtf8(options.sweepPath) + ": ";
    const alignment::Comparison comparison = alignment::CompareWithDesign(*design.circuit, *sweep.sweep);
    // A sweep the design's terminations could not be given may be why it
    // does not meet the design: told before the refusal too.
    const std::optional<std::string> referral = alignment::ReferralNotice(comparison.referral);
    if (const std::optional<std::string> why = alignment::NotOfTheDesign(comparison)) {
        ModeOutput refused = Refused(sweepName + *why, ModeFailure::CannotSimulate);
        if (referral)
            refused.notes = sweepName + *referral + '\n';
        return refused;
    }
    ModeOutput output;
    if (options.compare) {
        if (referral)
            output.notes = sweepName + *referral + '\n';
        output.text = alignment::ComparisonCsv(comparison);
        return output;
    }
    alignment::DiagnosisOptions diagnosisOptions;
    diagnosisOptions.values = options.values;
    const alignment::DiagnosisResult result = alignment::Diagnose(*design.circuit, *sweep.sweep, diagnosisOptions);
    if (result.problem != alignment::DiagnosisProblem::None)
        return Refused(sweepName + alignment::DiagnosisProblemText(result.problem), ModeFailure::CannotSimulate);
    for (const std::string& notice : alignment::DiagnosisNotices(result))
        output.notes += sweepName + notice + '\n';
    output.text = DiagnosisCsv(result, *design.circuit);
    return output;
}

}  // namespace rx57::cli
