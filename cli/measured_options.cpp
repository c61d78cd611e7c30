#include "measured_options.h"

#include "utf8.h"

namespace rx57::cli {

namespace {

constexpr std::string_view kDiagnoseOption = "--diagnose";
constexpr std::string_view kCompareOption = "--compare";
constexpr std::string_view kDesignOption = "--design";
constexpr std::string_view kValuesOption = "--values";

std::string_view NameOf(std::string_view argument) { return argument.substr(0, argument.find('=')); }

}  // namespace

bool AsksForMeasured(const std::vector<std::string_view>& arguments)
{
    for (const std::string_view argument : arguments) {
        if (argument == "--")
            return false;
        if (NameOf(argument) == kDiagnoseOption || NameOf(argument) == kCompareOption)
            return true;
    }
    return false;
}

MeasuredCommandLine ParseMeasuredCommandLine(const std::vector<std::string_view>& arguments)
{
    MeasuredCommandLine line;
    bool diagnose = false, values = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help") {
            line.help = true;
            return line;
        }
        const std::string_view name = NameOf(argument);
        if (name != kDiagnoseOption && name != kCompareOption && name != kDesignOption && name != kValuesOption) {
            line.problem = argument.starts_with("--")
                ? ToValidUtf8(name) + " does not apply to --diagnose or --compare"
                : "--diagnose and --compare take no field texts, got " + ToValidUtf8(argument);
            return line;
        }
        std::string_view value;
        if (name.size() < argument.size()) {
            value = argument.substr(name.size() + 1);
        } else if (++i < arguments.size()) {
            value = arguments[i];
        } else {
            line.problem = std::string(name) + " needs a value";
            return line;
        }
        if (name == kValuesOption) {
            values = true;
            if (value == "exact")
                line.options.values = response::ValueChoice::Exact;
            else if (value == "e24")
                line.options.values = response::ValueChoice::E24;
            else if (value == "e12")
                line.options.values = response::ValueChoice::E12;
            else if (value == "e12pair")
                line.options.values = response::ValueChoice::E12Pair;
            else
                line.problem = "--values must be exact, e24, e12 or e12pair, got " + ToValidUtf8(value);
        } else if (value.empty()) {
            line.problem = std::string(name) + " needs the name of a file";
        } else if (name == kDesignOption) {
            line.options.designPath = std::string(value);
        } else {
            if (!line.options.sweepPath.empty()) {
                line.problem = "only one of --diagnose and --compare can be used, once";
                return line;
            }
            diagnose = name == kDiagnoseOption;
            line.options.compare = !diagnose;
            line.options.sweepPath = std::string(value);
        }
        if (!line.problem.empty())
            return line;
    }
    if (line.options.designPath.empty())
        line.problem = std::string(line.options.compare ? kCompareOption : kDiagnoseOption) +
                       " needs --design LADDER.csv, the ladder CSV of the design the filter was built to";
    else if (values && !diagnose)
        line.problem = "--values applies only to --diagnose";
    return line;
}

}  // namespace rx57::cli
