/*
 * Turns one command-line option at a time into a field of the caller's ResponseOptions. A name is
 * first looked up in a fixed table; the reader then compares it again to pick a branch, parses the
 * value and stores it. The returned text is the whole result: empty when the value was taken,
 * otherwise the message for the user. Single values are stored only after their check, so a
 * refused one leaves the field as it was; the column list is cleared and filled while it is being
 * read.
 */
#include "response_options.h"

#include <algorithm>
#include <array>

#include "calc/texts.h"
#include "option_values.h"
#include "utf8.h"

namespace rx57::cli {

namespace {

// Each name here needs its branch in ReadResponseOption: a name without one would be recognised,
// yet its value would be dropped with no message.
constexpr std::array<std::string_view, 8> kResponseNames{"--c0",   "--q",     "--values", "--variant",
                                                 "--points", "--span", "--match",  "--columns"};

std::optional<response::ValueChoice> ValueChoiceNamed(std::string_view text)
{
    using enum response::ValueChoice;
    if (text == "exact")
        return Exact;
    if (text == "e24")
        return E24;
    if (text == "e12")
        return E12;
    if (text == "e12pair")
        return E12Pair;
    return std::nullopt;
}

std::optional<std::pair<double, double>> Span(std::string_view text)
{
    // The first colon splits, so "-2:3" gives -2 and 3. In "1:2:3" the upper part is "2:3", which
    // is no number, and the whole span is refused.
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::optional<double> lo = OptionNumber(text.substr(0, colon));
    const std::optional<double> hi = OptionNumber(text.substr(colon + 1));
    // The two numbers are compared only once both exist. Equal ends such as "2:2" are refused too,
    // since they leave no width to sweep.
    if (!lo || !hi || !(*lo < *hi))
        return std::nullopt;
    return std::pair{*lo, *hi};
}

constexpr std::string_view kColumnNames = "frequency_hz, offset_hz, s21_db, phase_deg, group_delay_s, s11_db";

// A comma list of known names, each once; the problem names the first
// that is not.
std::string ReadColumns(std::string_view text, std::vector<circuit::PortColumn>& columns)
{
    columns.clear();
    for (std::size_t start = 0;;) {
        // With no further comma the name runs to the end of the text: in "s21_db,phase_deg" the
        // commas are at 6 and then, by the minimum, at 16, the size, which ends the loop below. In
        // "s21_db," the second round starts at 7 and finds an empty name, so a trailing comma is
        // refused.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view name = text.substr(start, comma - start);
        const std::optional<circuit::PortColumn> column = circuit::PortColumnNamed(name);
        // Tested ahead of the empty name, which an empty text also yields, so that a missing list
        // is answered with the names to choose from.
        if (text.empty())
            return Fill(Tr("ResponseOptions", "--columns potřebuje seznam sloupců oddělených čárkou: %1"),
                        {kColumnNames});
        if (name.empty())
            return Tr("ResponseOptions", "--columns má prázdný název sloupce");
        // An unknown name can hold whatever bytes the command line had, so it is made valid UTF-8
        // before it enters the message. The duplicate below has already matched a known column and
        // goes in as it is.
        if (!column)
            return Fill(Tr("ResponseOptions", "--columns: neznámý sloupec %1 (%2)"), {ToValidUtf8(name), kColumnNames});
        if (std::ranges::find(columns, *column) != columns.end())
            return Fill(Tr("ResponseOptions", "--columns uvádí %1 dvakrát"), {name});
        columns.push_back(*column);
        if (comma == text.size())
            return {};
        start = comma + 1;
    }
}

}  // namespace

bool IsResponseOption(std::string_view name)
{
    for (std::string_view known : kResponseNames)
        if (name == known)
            return true;
    return false;
}

std::string ReadResponseOption(std::string_view name, std::string_view value, ResponseOptions& options)
{
    if (name == "--c0") {
        const std::optional<double> c0 = OptionNumber(value);
        // Zero is a valid capacitance here, while --q below refuses it.
        if (!c0 || *c0 < 0)
            return Tr("ResponseOptions", "--c0 potřebuje kapacitu držáku krystalu v pF, 0 nebo více");
        options.inputs.c0Pf = *c0;
    } else if (name == "--q") {
        const std::optional<double> q = OptionNumber(value);
        if (!q || *q <= 0)
            return Tr("ResponseOptions", "--q potřebuje činitel jakosti krystalu, větší než 0");
        options.inputs.q = *q;
    } else if (name == "--values") {
        const std::optional<response::ValueChoice> choice = ValueChoiceNamed(value);
        if (!choice)
            return Tr("ResponseOptions", "--values musí být exact, e24, e12 nebo e12pair");
        options.inputs.values = *choice;
    } else if (name == "--variant") {
        // Checked first, so that the choice below may take whatever is not "r" as "cg".
        if (value != "r" && value != "cg")
            return Tr("ResponseOptions", "--variant musí být r nebo cg");
        options.inputs.termination = value == "r" ? response::Termination::R : response::Termination::CG;
    } else if (name == "--points") {
        const std::optional<int> points = OptionWholeNumber(value);
        // Both limits are included: 2 and 1000000 pass, 1 does not. The test for a missing number
        // has to stay first, as the others read it.
        if (!points || *points < 2 || *points > kMostPoints)
            return Fill(Tr("ResponseOptions", "--points musí být celé číslo od 2 do %1"),
                        {std::to_string(kMostPoints)});
        options.points = *points;
    } else if (name == "--span") {
        const std::optional<std::pair<double, double>> span = Span(value);
        if (!span)
            return Tr("ResponseOptions", "--span potřebuje LO:HI, odchylky od FS v kHz, LO menší než HI");
        // Kept in kHz as typed; StudyOptionsOf converts it to Hz.
        options.spanKhz = span;
    } else if (name == "--match") {
        const std::optional<double> ohms = OptionNumber(value);
        if (!ohms || !(*ohms > 0))
            return Tr("ResponseOptions", "--match potřebuje impedanci soustavy v ohmech, větší než 0");
        options.matchOhm = *ohms;
    } else if (name == "--columns") {
        return ReadColumns(value, options.columns);
    }
    return {};
}

}  // namespace rx57::cli
