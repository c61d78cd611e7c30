#include "command_line.h"

#include "calc/designs.h"
#include "utf8.h"

namespace rx57::cli {

namespace {

constexpr std::string_view kCrystalsOption = "--crystals";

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
        } else if (argument == kCrystalsOption || argument.starts_with("--crystals=")) {
            std::string_view count;
            if (argument == kCrystalsOption) {
                if (++i == arguments.size())
                    return Wrong("--crystals needs a number");
                count = arguments[i];
            } else {
                count = argument.substr(kCrystalsOption.size() + 1);
            }
            line.filterIndex = FilterIndexOfCrystals(count);
            if (line.filterIndex == 0)
                return Wrong("the number of crystals must be 2, 3, 4, 5, 6, 7, 8 or 10");
        } else {
            return Wrong("unknown option " + ToValidUtf8(argument));
        }
    }
    if (positional.size() != line.fields.size())
        return Wrong("expected 5 field texts, got " + std::to_string(positional.size()));
    for (std::size_t f = 0; f < line.fields.size(); ++f)
        line.fields[f] = ToValidUtf8(positional[f]);
    line.request = Request::Report;
    return line;
}

std::string_view UsageText()
{
    return "Usage: rx57-report [--crystals N] FS F20 F30 B DELTAC\n"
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
           "Exit status: 0 report printed; 1 input rejected (the notice is on standard\n"
           "error); 2 wrong usage; 3 arithmetic error (the report so far is printed);\n"
           "4 the output could not be written.\n";
}

}  // namespace rx57::cli
