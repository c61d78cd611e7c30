/*
 * Reads the synthesis options one at a time into the caller's SynthesisOptions, each call
 * returning an empty text or the reason for refusal. Rules that join two options are left to a
 * separate conflict check, which has to run after the last option is read, because the options may
 * come in any order.
 */
#include "synthesis_options.h"

#include <array>
#include <optional>
#include <string>

#include "calc/designs.h"
#include "calc/synthesis/response_types.h"
#include "calc/texts.h"
#include "option_values.h"

namespace rx57::cli {

namespace {

constexpr std::array<std::string_view, 3> kSynthesisNames{"--type", "--ripple", "--edge"};

// "--type musí být butterworth, chebyshev, … nebo linear-phase-0.5", as
// --help lists them; the last two joined as the language joins them.
std::string TypeRefusal()
{
    std::string names;
    const auto types = synthesis::ResponseTypes();
    // Stops one short of the last type, which goes into %2: names a, b, c give "a, b" for %1 and c
    // for %2.
    for (std::size_t i = 0; i + 1 < types.size(); ++i)
        names += std::string(i == 0 ? "" : ", ") + std::string(types[i].name);
    return Fill(Tr("SynthesisOptions", "--type musí být %1 nebo %2"), {names, types.back().name});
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
            return TypeRefusal();
        options.type = *type;
    } else if (name == "--ripple") {
        const std::optional<double> ripple = OptionNumber(value);
        if (!ripple || *ripple < synthesis::kLeastRippleDb || *ripple > synthesis::kMostRippleDb)
            return Tr("SynthesisOptions", "--ripple potřebuje zvlnění v propustném pásmu v dB, od 0.01 do 3");
        options.rippleDb = *ripple;
        // The value alone cannot show that the option was used, as a typed 0.1 equals the default.
        // The conflict check needs to know.
        options.rippleGiven = true;
    } else if (name == "--edge") {
        // Compared as text, so "3.0" is refused although it is the same number.
        if (value != "3" && value != "6")
            return Tr("SynthesisOptions", "--edge musí být 3 nebo 6");
        options.edgeDb = value == "3" ? 3 : 6;
    }
    return {};
}

std::string ReadSynthesisCrystals(std::string_view value, SynthesisOptions& options)
{
    const std::optional<int> crystals = OptionCount(value);
    // A size the tables lack, such as 9, still passes here, since the type may not be known yet.
    if (!crystals || *crystals < synthesis::kFewestCrystals || *crystals > synthesis::kMostCrystals)
        return Tr("SynthesisOptions", "--crystals musí být s --synthesize od 2 do 20");
    options.crystals = *crystals;
    return {};
}

std::string SynthesisOptionsConflict(const SynthesisOptions& options)
{
    // The type starts as Chebyshev, so --ripple without --type is no conflict.
    if (options.rippleGiven && options.type != synthesis::ResponseType::Chebyshev)
        return Tr("SynthesisOptions", "--ripple funguje jen s --type chebyshev");
    // The size may be the default 5, which the message lists among the table sizes.
    if (options.type == synthesis::ResponseType::Tables && !DesignForCrystals(options.crystals))
        return Tr("SynthesisOptions", "--crystals musí být s --type tables 2, 3, 4, 5, 6, 7, 8 nebo 10");
    return {};
}

}  // namespace rx57::cli
