#include "crystal_options.h"

#include "option_values.h"
#include "utf8.h"

namespace rx57::cli {

namespace {

constexpr std::string_view kFixtureOption = "--fixture-r";

// A fixture presents a few ohms to a few hundred; beyond a megohm the value
// is a slip, and the fit's S21 would lose its resonance in rounding.
constexpr double kHighestFixtureOhm = 1e6;

}  // namespace

CrystalCommandLine ParseCrystalCommandLine(const std::vector<std::string_view>& arguments)
{
    CrystalCommandLine line;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (optionsEnded || !argument.starts_with("--")) {
            line.options.paths.emplace_back(argument);
            continue;
        }
        const std::string_view name = argument.substr(0, argument.find('='));
        if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help") {
            line.help = true;
            return line;
        } else if (argument == kCrystalOption) {
        } else if (argument == "--as-batch") {
            line.options.asBatch = true;
        } else if (name == kFixtureOption) {
            std::string_view value;
            if (name.size() < argument.size()) {
                value = argument.substr(name.size() + 1);
            } else if (++i < arguments.size()) {
                value = arguments[i];
            } else {
                line.problem = "--fixture-r needs a value";
                return line;
            }
            const std::optional<double> ohm = OptionNumber(value);
            if (!ohm || !(*ohm > 0) || *ohm > kHighestFixtureOhm) {
                line.problem = "--fixture-r must be a resistance in ohms above 0 and at most 1000000, got " +
                               ToValidUtf8(value);
                return line;
            }
            line.options.fixtureOhm = *ohm;
        } else {
            line.problem = ToValidUtf8(name) + " does not apply to --crystal";
            return line;
        }
    }
    if (line.options.paths.empty())
        line.problem = "--crystal needs at least one Touchstone file (.s2p)";
    return line;
}

}  // namespace rx57::cli
