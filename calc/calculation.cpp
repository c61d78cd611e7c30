#include "calculation.h"

#include "calc_filter.h"
#include "crystal_model.h"
#include "extended.h"
#include "format_number.h"
#include "parse_number.h"
#include "report.h"
#include "rounding.h"

namespace rx57 {

namespace {

// A field's value as stored: parsed, then rounded to double. Nothing when the
// text is not a number or the value overflows the double at the store.
std::optional<double> StoreField(std::string_view text)
{
    const std::optional<Extended> parsed = ParseNumber(text);
    if (!parsed)
        return std::nullopt;
    try {
        return StoreDouble(*parsed);
    } catch (const FpFault&) {
        return std::nullopt;
    }
}

// The five conversions form one block: the first failure ends it, and the
// values stored before it keep their new values.
bool ConvertFields(const RunInput& input, WorkingValues& values, double& F20, double& F30,
                   double& DeltaC)
{
    const auto store = [](std::string_view text, double& target) {
        const std::optional<double> value = StoreField(text);
        if (value)
            target = *value;
        return value.has_value();
    };
    return store(input.fs, values.Fs) && store(input.f20, F20) && store(input.f30, F30)
        && store(input.b, values.B) && store(input.deltaC, DeltaC);
}

std::string EchoLine(std::string_view caption, std::string_view fieldText)
{
    std::string line(caption);
    line += " =";
    line += fieldText;
    line += " kHz";
    return line;
}

}  // namespace

RunOutcome Calculate(const RunInput& input, const FilterIndexSource& filterIndex,
                     WorkingValues& values)
{
    ExtendedModeScope extendedMode;
    RunOutcome outcome;

    for (std::string_view text : {input.fs, input.f20, input.f30, input.b}) {
        if (text.empty()) {
            outcome.end = RunEnd::StoppedByNotice;
            outcome.notices.push_back(MissingInputNotice());
            return outcome;
        }
    }

    double F20 = 0;
    double F30 = 0;
    double DeltaC = 0;
    if (!ConvertFields(input, values, F20, F30, DeltaC)) {
        outcome.end = RunEnd::StoppedByNotice;
        outcome.notices.push_back(InvalidInputNotice());
        return outcome;
    }

    const bool inOrder = values.Fs < F20 && values.Fs < F30 && F20 > F30;
    if (!inOrder)
        outcome.notices.push_back(
            FrequencyOrderNotice(input.captionSeries, input.caption20p, input.caption30p));

    Report report;
    try {
        report.AppendHeader(filterIndex());
        report.Append(EchoLine(input.captionSeries, input.fs));
        report.Append(EchoLine(input.caption20p, input.f20));
        report.Append(EchoLine(input.caption30p, input.f30));
        report.Append(std::string());

        values.CnFactor = kCnFactor;
        ComputeCrystalModel(values, F20, F30, DeltaC);
        outcome.design = CalcFilter(filterIndex(), values.Cn, values, report);

        report.Append(" B  = " + std::string(input.b) + " kHz");
        report.Append(" CN  = " + FormatNumber(RoundWhole(values.Cn)) + " pF");
        outcome.end = RunEnd::Complete;
        outcome.values = values;
        outcome.check = CheckDesign({values.Fs, values.B, DeltaC, inOrder}, outcome.design);
    } catch (const FpFault& fault) {
        outcome.end = RunEnd::ArithmeticError;
        outcome.error = fault.error();
        outcome.errorCauses = ArithmeticCausesOf({values.Fs, F20, F30, values.B, DeltaC});
        outcome.design.reset();
    }
    outcome.report = report.TakeLines();
    return outcome;
}

}  // namespace rx57
