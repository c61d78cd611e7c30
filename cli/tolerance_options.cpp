/*
 * Reads the tolerance analysis's options one at a time into the caller's ToleranceOptions. A name
 * is recognised from a table, then a chain of comparisons picks how its value is read: a whole
 * number, a seed, a word, or an amount handled by one of two shared helpers, one of them with an
 * upper limit. An empty text means the value was stored; otherwise the text is the refusal and the
 * field keeps its earlier value.
 */
#include "tolerance_options.h"

#include <array>
#include <charconv>
#include <optional>

#include "calc/texts.h"
#include "option_values.h"

namespace rx57::cli {

namespace {

// Each name here also needs its branch in ReadToleranceOption, or its value would be ignored
// without a message.
constexpr std::array<std::string_view, 10> kToleranceNames{"--trials",   "--seed",      "--tol-c",         "--dist",
                                                  "--sigma-fs", "--tol-lm",    "--tol-c0",        "--target-bw",
                                                  "--target-ripple", "--target-loss"};

// Plain decimal digits: the whole range of the seed, and no sign.
std::optional<std::uint64_t> Seed(std::string_view text)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit and calls that success, so "12x"
    // would read as 12 without the comparison of the end. It takes no leading space or plus, and
    // no minus for an unsigned type. 18446744073709551615 is the largest seed; one more is
    // reported as out of range and refused.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The spreads and the limits: a finite number, 0 or more. `refusal` names
// the option as %1 and what it takes.
std::string ReadAmount(std::string_view name, std::string_view value, const char* refusal, double& amount)
{
    const std::optional<double> number = OptionNumber(value);
    // The refusal comes in as the untranslated text and is translated only when it is needed.
    // `amount` is written after the check, so a refused value leaves the caller's field alone.
    if (!number || *number < 0)
        return Fill(Tr("ToleranceOptions", refusal), {name});
    amount = *number;
    return {};
}

// A ± share of a part's value: beyond the analysis's widest a drawn part
// could all but vanish, so the user hears it as a range of the option: %2
// of `refusal`.
std::string ReadShare(std::string_view name, std::string_view value, const char* refusal, double& percent)
{
    const std::optional<double> number = OptionNumber(value);
    // The widest share itself is allowed. The message shows it as a whole number, the cast
    // dropping any fraction, so the constant should stay whole for the text to agree with the
    // test.
    if (!number || *number < 0 || *number > tolerance::kWidestPercent)
        return Fill(Tr("ToleranceOptions", refusal), {name, std::to_string(int(tolerance::kWidestPercent))});
    percent = *number;
    return {};
}

}  // namespace

bool IsToleranceOption(std::string_view name)
{
    for (std::string_view known : kToleranceNames)
        if (name == known)
            return true;
    return false;
}

std::string ReadToleranceOption(std::string_view name, std::string_view value, ToleranceOptions& options)
{
    if (name == "--trials") {
        const std::optional<int> trials = OptionWholeNumber(value);
        // Both ends are allowed, and the limit in the message comes from the same constant as the
        // test.
        if (!trials || *trials < 1 || *trials > tolerance::kMostTrials)
            return Fill(Tr("ToleranceOptions", "--trials musí být celé číslo od 1 do %1"),
                        {std::to_string(tolerance::kMostTrials)});
        options.trials = *trials;
    } else if (name == "--seed") {
        const std::optional<std::uint64_t> seed = Seed(value);
        if (!seed)
            return Tr("ToleranceOptions", "--seed musí být celé číslo, 0 nebo více");
        options.seed = *seed;
    } else if (name == "--dist") {
        if (value != "uniform" && value != "normal")
            return Tr("ToleranceOptions", "--dist musí být uniform nebo normal");
        // Only the two words get this far, so whatever is not "uniform" is "normal".
        options.spreads.distribution = value == "uniform" ? tolerance::Spread::Uniform : tolerance::Spread::Normal;
    } else if (name == "--tol-c") {
        // Shares of a part's value go through ReadShare, which has an upper limit; its text
        // therefore needs %2 as well as %1.
        return ReadShare(name, value,
                         RX57_TEXT("ToleranceOptions", "%1 potřebuje toleranci kondenzátorů v %, od 0 do %2"),
                         options.spreads.capacitorPercent);
    } else if (name == "--sigma-fs") {
        // A spread in Hz is no share of a value, so it goes through ReadAmount and has no upper
        // limit. Zero is accepted.
        return ReadAmount(name, value,
                          RX57_TEXT("ToleranceOptions",
                                    "%1 potřebuje směrodatnou odchylku fs krystalů v Hz, 0 nebo více"),
                          options.spreads.fsSigmaHz);
    } else if (name == "--tol-lm") {
        return ReadShare(name, value,
                         RX57_TEXT("ToleranceOptions", "%1 potřebuje toleranci Lm krystalů v %, od 0 do %2"),
                         options.spreads.lmPercent);
    } else if (name == "--tol-c0") {
        return ReadAmount(name, value,
                          RX57_TEXT("ToleranceOptions", "%1 potřebuje toleranci C0 krystalů v pF, 0 nebo více"),
                          options.spreads.c0Pf);
    } else if (name == "--target-bw") {
        // Although in percent, this is a limit on the result and not a spread of parts, so
        // ReadAmount reads it and 150 is accepted.
        return ReadAmount(name, value,
                          RX57_TEXT("ToleranceOptions", "%1 potřebuje povolenou odchylku šířky pásma v %, 0 nebo více"),
                          options.target.bandwidthPercent);
    } else if (name == "--target-ripple") {
        return ReadAmount(name, value,
                          RX57_TEXT("ToleranceOptions", "%1 potřebuje největší zvlnění v dB, 0 nebo více"),
                          options.target.rippleDb);
    } else if (name == "--target-loss") {
        return ReadAmount(name, value,
                          RX57_TEXT("ToleranceOptions", "%1 potřebuje největší vložný útlum v dB, 0 nebo více"),
                          options.target.lossDb);
    }
    // Reached after --trials, --seed and --dist have stored their values; the amounts return their
    // helper's answer directly.
    return {};
}

}  // namespace rx57::cli
