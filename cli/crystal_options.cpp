#include "crystal_options.h"

#include "calc/texts.h"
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
            // A value missing at the end reads as an empty one, refused as
            // any other that is not a resistance.
            std::string_view value;
            if (name.size() < argument.size())
                value = argument.substr(name.size() + 1);
            else if (++i < arguments.size())
                value = arguments[i];
            const std::optional<double> ohm = OptionNumber(value);
            if (!ohm || !(*ohm > 0) || *ohm > kHighestFixtureOhm) {
                line.problem = Tr("CrystalOptions",
                                  "--fixture-r potřebuje odpor přípravku v ohmech, větší než 0 a nejvýše 1000000");
                return line;
            }
            line.options.fixtureOhm = *ohm;
        } else if (name == kCrystalOption || name == "--as-batch") {
            line.problem = Fill(Tr("CrystalOptions", "%1 nebere žádnou hodnotu"), {name});
            return line;
        } else {
            line.problem = Fill(Tr("CrystalOptions", "%1 nelze použít s --crystal"), {ToValidUtf8(name)});
            return line;
        }
    }
    if (line.options.paths.empty())
        line.problem = Tr("CrystalOptions", "--crystal potřebuje aspoň jeden soubor Touchstone (.s2p)");
    return line;
}

}  // namespace rx57::cli
