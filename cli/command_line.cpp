#include "command_line.h"

#include "calc/designs.h"
#include "utf8.h"

namespace rx57::cli {

namespace {

constexpr std::string_view kCrystalsOption = "--crystals";
constexpr std::string_view kResponseOption = "--response";

// "--q" of both "--q" and "--q=5000".
std::string_view OptionName(std::string_view argument) { return argument.substr(0, argument.find('=')); }

// The filter index of a crystal count written as plain decimal digits.
int FilterIndexOfCrystals(std::string_view text)
{
    if (text.empty() || text.size() > 2)
        return 0;
    int crystals = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return 0;
        crystals = crystals * 10 + (c - '0');
    }
    const Design* design = DesignForCrystals(crystals);
    return design ? design->filterIndex : 0;
}

CommandLine Wrong(std::string problem)
{
    CommandLine line;
    line.request = Request::Usage;
    line.problem = std::move(problem);
    return line;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments)
{
    CommandLine line;
    std::vector<std::string_view> positional;
    bool optionsEnded = false;
    bool response = false;
    std::string_view responseOnly;  // the last option that needs --response
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (optionsEnded || !argument.starts_with("--")) {
            positional.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help") {
            line.request = Request::Help;
            return line;
        } else if (argument == "--version") {
            line.request = Request::Version;
            return line;
        } else if (argument == kResponseOption) {
            response = true;
        } else if (const std::string_view name = OptionName(argument);
                   name == kCrystalsOption || IsResponseOption(name)) {
            std::string_view value;
            if (name.size() == argument.size()) {
                if (++i == arguments.size())
                    return Wrong(std::string(name) + (name == kCrystalsOption ? " needs a number" : " needs a value"));
                value = arguments[i];
            } else {
                value = argument.substr(name.size() + 1);
            }
            if (name == kCrystalsOption) {
                line.filterIndex = FilterIndexOfCrystals(value);
                if (line.filterIndex == 0)
                    return Wrong("the number of crystals must be 2, 3, 4, 5, 6, 7, 8 or 10");
            } else {
                std::string problem = ReadResponseOption(name, value, line.response);
                if (!problem.empty())
                    return Wrong(std::move(problem));
                responseOnly = name;
            }
        } else {
            return Wrong("unknown option " + ToValidUtf8(argument));
        }
    }
    if (!responseOnly.empty() && !response)
        return Wrong(std::string(responseOnly) + " works only with --response");
    if (positional.size() != line.fields.size())
        return Wrong("expected 5 field texts, got " + std::to_string(positional.size()));
    for (std::size_t f = 0; f < line.fields.size(); ++f)
        line.fields[f] = ToValidUtf8(positional[f]);
    line.request = response ? Request::Response : Request::Report;
    return line;
}

std::string_view UsageText()
{
    return "Usage: rx57-report [--crystals N] FS F20 F30 B DELTAC\n"
           "       rx57-report --response [--crystals N] [--c0 PF] [--q Q]\n"
           "                   [--values exact|e24|e12|e12pair] [--variant r|cg]\n"
           "                   [--points N] [--span LO:HI] FS F20 F30 B DELTAC\n"
           "       rx57-report --help | --version\n"
           "\n"
           "Designs a quartz-crystal ladder filter from three oscillator readings of\n"
           "one crystal and prints the capacitors and terminations of the filter.\n"
           "\n"
           "  FS      series resonance, kHz\n"
           "  F20     frequency with the 20 pF load, kHz\n"
           "  F30     frequency with the 30 pF load, kHz\n"
           "  B       bandwidth at -6 dB, kHz\n"
           "  DELTAC  difference of the two load capacitances, pF\n"
           "  --crystals N  2, 3, 4, 5, 6, 7, 8 or 10 crystals (default 5)\n"
           "\n"
           "The texts are taken exactly as typed, blanks included; \".\" is the decimal\n"
           "separator. Put -- before a text that begins with --.\n"
           "\n"
           "--response prints the simulated transmission of the filter instead of the\n"
           "report: a CSV line \"offset_hz,s21_db\", then one line per point, the offset\n"
           "from FS in Hz and S21 in dB, each the shortest number that reads back as\n"
           "the computed double (\".\" as the separator, an exponent where shorter).\n"
           "  --c0 PF       holder capacitance of each crystal, pF (default 4)\n"
           "  --q Q         unloaded Q of each crystal (default 100000)\n"
           "  --values V    capacitors as computed (exact, the default), the nearest\n"
           "                E24 or E12 value, or the best pair of E12 values in parallel\n"
           "  --variant T   r: R at both ends (default); cg: CG to ground and RG\n"
           "  --points N    number of points, 2 to 1000000 (default 1001)\n"
           "  --span LO:HI  offsets from FS in kHz, LO below HI (default -3B:3B)\n"
           "Options take their value as \"--q 5000\" or \"--q=5000\".\n"
           "\n"
           "Exit status: 0 report or curve printed; 1 input rejected (the notice is on\n"
           "standard error); 2 wrong usage; 3 arithmetic error (the report so far is\n"
           "printed), or with --response a design that cannot be simulated (a value\n"
           "of it is not positive, as swapped frequencies give; the reason is on\n"
           "standard error); 4 the output could not be written.\n";
}

}  // namespace rx57::cli
