#include "synthesis_options.h"

#include <array>
#include <optional>
#include <string>

#include "calc/designs.h"
#include "calc/synthesis/response_types.h"
#include "option_values.h"

namespace rx57::cli {

namespace {

constexpr std::array<std::string_view, 3> kSynthesisNames{"--type", "--ripple", "--edge"};

// "butterworth, chebyshev, … or linear-phase-0.5", as --help lists them.
std::string TypeNames()
{
    std::string names;
    const auto types = synthesis::ResponseTypes();
    for (std::size_t i = 0; i < types.size(); ++i)
        names += std::string(i == 0 ? "" : i + 1 == types.size() ? " or " : ", ") + std::string(types[i].name);
    return names;
}

}  // namespace

bool IsSynthesisOption(std::string_view name)
{
    for (std::string_view known : kSynthesisNames)
        if (name == known)
            return true;
    return false;
}

std::string ReadSynthesisOption(std::string_view name, std::string_view value, SynthesisOptions& options)
{
    if (name == "--type") {
        const std::optional<synthesis::ResponseType> type = synthesis::ResponseTypeNamed(value);
        if (!type)
            return "--type must be " + TypeNames();
        options.type = *type;
    } else if (name == "--ripple") {
        const std::optional<double> ripple = OptionNumber(value);
        if (!ripple || *ripple < synthesis::kLeastRippleDb || *ripple > synthesis::kMostRippleDb)
            return "--ripple needs a passband ripple in dB from 0.01 to 3";
        options.rippleDb = *ripple;
        options.rippleGiven = true;
    } else if (name == "--edge") {
        if (value != "3" && value != "6")
            return "--edge must be 3 or 6";
        options.edgeDb = value == "3" ? 3 : 6;
    }
    return {};
}

std::string ReadSynthesisCrystals(std::string_view value, SynthesisOptions& options)
{
    const std::optional<int> crystals = OptionCount(value);
    if (!crystals || *crystals < synthesis::kFewestCrystals || *crystals > synthesis::kMostCrystals)
        return "with --synthesize the number of crystals must be 2 to 20";
    options.crystals = *crystals;
    return {};
}

std::string SynthesisOptionsConflict(const SynthesisOptions& options)
{
    if (options.rippleGiven && options.type != synthesis::ResponseType::Chebyshev)
        return "--ripple works only with --type chebyshev";
    if (options.type == synthesis::ResponseType::Tables && !DesignForCrystals(options.crystals))
        return "with --type tables the number of crystals must be 2, 3, 4, 5, 6, 7, 8 or 10";
    return {};
}

}  // namespace rx57::cli
