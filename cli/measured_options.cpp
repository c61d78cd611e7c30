#include "measured_options.h"

#include "calc/texts.h"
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
                ? Fill(Tr("MeasuredOptions", "%1 nelze použít s --diagnose ani s --compare"), {ToValidUtf8(name)})
                : Fill(Tr("MeasuredOptions", "--diagnose a --compare neberou další argumenty, navíc je zadáno „%1“"),
                       {ToValidUtf8(argument)});
            return line;
        }
        // A value missing at the end reads as an empty one: refused below,
        // with what the option takes.
        std::string_view value;
        if (name.size() < argument.size())
            value = argument.substr(name.size() + 1);
        else if (++i < arguments.size())
            value = arguments[i];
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
                line.problem = Tr("MeasuredOptions", "--values musí být exact, e24, e12 nebo e12pair");
        } else if (value.empty()) {
            line.problem = Fill(name == kDesignOption
                                    ? Tr("MeasuredOptions", "%1 potřebuje název souboru CSV se zapojením návrhu")
                                    : Tr("MeasuredOptions", "%1 potřebuje název souboru .s2p se změřeným průběhem"),
                                {name});
        } else if (name == kDesignOption) {
            line.options.designPath = std::string(value);
        } else {
            if (!line.options.sweepPath.empty()) {
                line.problem = Tr("MeasuredOptions", "--diagnose a --compare nelze použít spolu ani opakovaně");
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
        line.problem = Fill(Tr("MeasuredOptions",
                               "%1 potřebuje --design LADDER.csv, zapojení návrhu, podle kterého byl filtr postaven"),
                            {line.options.compare ? kCompareOption : kDiagnoseOption});
    else if (values && !diagnose)
        line.problem = Tr("MeasuredOptions", "--values funguje jen s --diagnose");
    return line;
}

}  // namespace rx57::cli
