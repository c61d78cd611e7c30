#include "command_line.h"

#include <algorithm>
#include <array>
#include <utility>

#include "calc/designs.h"
#include "calc/texts.h"
#include "utf8.h"

namespace rx57::cli {

namespace {

constexpr std::string_view kCrystalsOption = "--crystals";
constexpr std::string_view kResponseOption = "--response";
constexpr std::string_view kLadderOption = "--ladder";
constexpr std::string_view kSynthesizeOption = "--synthesize";
constexpr std::string_view kSpiceOption = "--spice";
constexpr std::string_view kSheetOption = "--sheet";
constexpr std::string_view kBatchOption = "--batch";
constexpr std::string_view kToleranceOption = "--tolerance";
constexpr std::string_view kEnvelopeOption = "--envelope";

// "--q" of both "--q" and "--q=5000".
std::string_view OptionName(std::string_view argument) { return argument.substr(0, argument.find('=')); }

bool TakesValue(std::string_view name)
{
    return name == kCrystalsOption || name == kSheetOption || IsResponseOption(name) || IsSynthesisOption(name) ||
           IsBatchOption(name) || IsToleranceOption(name);
}

// The options that stand alone, so that "--ladder=yes" is told it takes no
// value rather than that it is unknown.
bool IsFlag(std::string_view name)
{
    constexpr std::array<std::string_view, 9> kFlags{kResponseOption,  kLadderOption,   kSpiceOption,
                                                     kSynthesizeOption, kToleranceOption, kEnvelopeOption,
                                                     kCrystalOption,   "--help",         "--version"};
    return std::ranges::find(kFlags, name) != kFlags.end();
}

// The options that shape only the curve (or the netlist's sweep, or the
// sheet's plots), not the simulated circuit.
bool IsCurveOption(std::string_view name) { return name == "--points" || name == "--span" || name == "--columns"; }

// --synthesize and --batch change what --crystals accepts wherever they
// stand, so they are looked for before the options are read in order; an
// option's separate value is skipped, so that "--q --synthesize" stays a
// wrong Q.
bool AsksFor(const std::vector<std::string_view>& arguments, std::string_view mode)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--")
            return false;
        const std::string_view name = OptionName(argument);
        if (argument == mode || (TakesValue(mode) && name == mode))
            return true;
        if (argument.starts_with("--") && TakesValue(name) && name.size() == argument.size())
            ++i;
    }
    return false;
}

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

// The options seen, for the checks of what goes with what once all are read.
struct Seen {
    bool synthesize = false;
    bool batch = false;
    bool response = false;
    bool ladder = false;
    bool spice = false;
    bool sheet = false;
    bool match = false;
    bool variant = false;
    bool points = false;
    bool span = false;
    bool columns = false;
    std::string_view designOnly;     // the last of --c0, --q, --values, --variant
    std::string_view synthesisOnly;  // the last of --type, --ripple, --edge
    std::string_view batchOnly;      // the last of --bandwidth, --delta-c
    bool type = false;
    bool tolerance = false;
    std::string_view toleranceOnly;  // the last of --envelope and the options of ToleranceOptions
};

// --tolerance turns the design's output into its analysis: it replaces the
// other outputs, and draws over a sweep of its own.
std::string ToleranceCombination(const Seen& seen)
{
    if (!seen.tolerance)
        return seen.toleranceOnly.empty()
            ? std::string()
            : Fill(Tr("CommandLine", "%1 funguje jen s --tolerance"), {seen.toleranceOnly});
    const char* refused = seen.response ? "--response"
        : seen.ladder                   ? "--ladder"
        : seen.spice                    ? "--spice"
        : seen.sheet                    ? "--sheet"
        : seen.points                   ? "--points"
        : seen.span                     ? "--span"
        : seen.columns                  ? "--columns"
                                        : nullptr;
    return refused ? Fill(Tr("CommandLine", "%1 nelze použít s --tolerance"), {refused}) : std::string();
}

// The modes and options --batch does not take yet: the ladder of measured
// crystals has no matching, netlist or sheet of its own.
std::string BatchCombination(const Seen& seen)
{
    if (seen.batch && seen.synthesize)
        return Tr("CommandLine", "--batch a --synthesize nelze použít spolu");
    if (seen.batch && (seen.spice || seen.sheet || seen.match || seen.variant))
        return Fill(Tr("CommandLine", "%1 nelze použít s --batch"),
                    {seen.spice ? "--spice" : seen.sheet ? "--sheet" : seen.match ? "--match" : "--variant"});
    if (!seen.batch && !seen.batchOnly.empty())
        return Fill(Tr("CommandLine", "%1 funguje jen s --batch"), {seen.batchOnly});
    // The table design has its own edge and no ripple to choose.
    if (seen.batch && !seen.type && !seen.synthesisOnly.empty())
        return Fill(Tr("CommandLine", "%1 funguje s --batch jen spolu s --type"), {seen.synthesisOnly});
    return {};
}

// Each of --response, --ladder, --spice and --sheet replaces the report;
// the refusal names those given, as the user typed them.
std::string OutputCombination(const Seen& seen)
{
    const std::array<std::pair<bool, std::string_view>, 4> outputs{
        {{seen.response, kResponseOption}, {seen.ladder, kLadderOption}, {seen.spice, kSpiceOption},
         {seen.sheet, kSheetOption}}};
    std::vector<std::string_view> given;
    for (const auto& [named, option] : outputs)
        if (named)
            given.push_back(option);
    // A sentence for each count, so that the list reads as a list in
    // either language.
    switch (given.size()) {
    case 2:
        return Fill(Tr("CommandLine", "%1 a %2 nelze použít spolu"), {given[0], given[1]});
    case 3:
        return Fill(Tr("CommandLine", "%1, %2 a %3 nelze použít spolu"), {given[0], given[1], given[2]});
    case 4:
        return Fill(Tr("CommandLine", "%1, %2, %3 a %4 nelze použít spolu"),
                    {given[0], given[1], given[2], given[3]});
    default:
        return {};
    }
}

std::string Combination(const Seen& seen)
{
    if (std::string problem = ToleranceCombination(seen); !problem.empty())
        return problem;
    if (std::string problem = BatchCombination(seen); !problem.empty())
        return problem;
    if (std::string problem = OutputCombination(seen); !problem.empty())
        return problem;
    if (seen.points && !seen.response && !seen.spice)
        return Tr("CommandLine", "--points funguje jen s --response nebo --spice");
    if (seen.span && !seen.response && !seen.spice && !seen.sheet)
        return Tr("CommandLine", "--span funguje jen s --response, --spice nebo --sheet");
    if (seen.columns && !seen.response)
        return Tr("CommandLine", "--columns funguje jen s --response");
    if (seen.match && !seen.response && !seen.ladder && !seen.spice && !seen.sheet && !seen.tolerance)
        return Tr("CommandLine",
                  "--match funguje jen s --response, --ladder, --spice, --sheet nebo --tolerance");
    if (!seen.designOnly.empty() && !seen.response && !seen.ladder && !seen.spice && !seen.sheet && !seen.synthesize &&
        !seen.batch && !seen.tolerance)
        return Fill(Tr("CommandLine", "%1 funguje jen s --response, --ladder, --spice, --sheet, --synthesize, --batch "
                                      "nebo --tolerance"),
                    {seen.designOnly});
    if (seen.synthesize && seen.variant)
        return Tr("CommandLine", "--variant nelze použít s --synthesize");
    if (!seen.synthesisOnly.empty() && !seen.synthesize && !seen.batch)
        return Fill(Tr("CommandLine", "%1 funguje jen s --synthesize nebo --batch"), {seen.synthesisOnly});
    return {};
}

Request RequestOf(const Seen& seen)
{
    if (seen.synthesize)
        return Request::Synthesis;
    if (seen.tolerance)
        return Request::Tolerance;
    if (seen.response)
        return Request::Response;
    if (seen.spice)
        return Request::Spice;
    if (seen.sheet)
        return Request::Sheet;
    return seen.ladder ? Request::Ladder : Request::Report;
}

// The crystals come from the file, so no field text is wanted.
CommandLine BatchLine(CommandLine line, const Seen& seen, std::size_t positional)
{
    line.batch.synthesized = seen.type;
    line.synthesis.crystals = line.batch.crystals;
    if (std::string problem = BatchOptionsConflict(line.batch); !problem.empty())
        return Wrong(std::move(problem));
    if (seen.type)
        if (std::string problem = SynthesisOptionsConflict(line.synthesis); !problem.empty())
            return Wrong(std::move(problem));
    if (positional > 0)
        return Wrong(Fill(Tr("CommandLine",
                             "--batch čte krystaly ze souboru a hodnoty FS F20 F30 B DELTAC nebere, zadáno: %1"),
                          {std::to_string(positional)}));
    line.batch.output = seen.tolerance ? BatchOutput::Tolerance
        : seen.response                ? BatchOutput::Response
        : seen.ladder                  ? BatchOutput::Ladder
                                       : BatchOutput::Summary;
    line.request = Request::Batch;
    return line;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments)
{
    CommandLine line;
    if (AsksForMeasured(arguments)) {
        MeasuredCommandLine measured = ParseMeasuredCommandLine(arguments);
        if (!measured.problem.empty())
            return Wrong(std::move(measured.problem));
        line.request = measured.help ? Request::Help : Request::Measured;
        line.measured = std::move(measured.options);
        return line;
    }
    // A mode of its own: its files stand where the five field texts do.
    if (AsksFor(arguments, kCrystalOption)) {
        CrystalCommandLine crystal = ParseCrystalCommandLine(arguments);
        if (!crystal.problem.empty())
            return Wrong(std::move(crystal.problem));
        line.request = crystal.help ? Request::Help : Request::Crystal;
        line.crystal = std::move(crystal.options);
        return line;
    }
    std::vector<std::string_view> positional;
    bool optionsEnded = false;
    Seen seen;
    seen.synthesize = AsksFor(arguments, kSynthesizeOption);
    seen.batch = AsksFor(arguments, kBatchOption);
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
            seen.response = true;
        } else if (argument == kLadderOption) {
            seen.ladder = true;
        } else if (argument == kSpiceOption) {
            seen.spice = true;
        } else if (argument == kToleranceOption) {
            seen.tolerance = true;
        } else if (argument == kEnvelopeOption) {
            line.tolerance.envelope = true;
            seen.toleranceOnly = kEnvelopeOption;
        } else if (argument == kSynthesizeOption) {
            // Found before the loop.
        } else if (const std::string_view name = OptionName(argument); TakesValue(name)) {
            // A value missing at the end reads as an empty one: every option
            // refuses that, and its refusal says what the option takes.
            std::string_view value;
            if (name.size() < argument.size())
                value = argument.substr(name.size() + 1);
            else if (++i < arguments.size())
                value = arguments[i];
            std::string problem;
            if (name == kSheetOption) {
                seen.sheet = true;
                line.response.sheetPath = std::string(value);
                if (value.empty())
                    problem = Tr("CommandLine", "--sheet potřebuje název souboru PDF");
            } else if (IsToleranceOption(name)) {
                problem = ReadToleranceOption(name, value, line.tolerance);
                seen.toleranceOnly = name;
            } else if (IsBatchOption(name)) {
                problem = ReadBatchOption(name, value, line.batch);
                if (name != kBatchOption)
                    seen.batchOnly = name;
            } else if (name == kCrystalsOption && seen.batch) {
                problem = ReadBatchCrystals(value, line.batch);
            } else if (name == kCrystalsOption && seen.synthesize) {
                problem = ReadSynthesisCrystals(value, line.synthesis);
            } else if (name == kCrystalsOption) {
                line.filterIndex = FilterIndexOfCrystals(value);
                if (line.filterIndex == 0)
                    problem = Tr("CommandLine", "--crystals musí být 2, 3, 4, 5, 6, 7, 8 nebo 10");
            } else if (IsResponseOption(name)) {
                problem = ReadResponseOption(name, value, line.response);
                seen.match = seen.match || name == "--match";
                seen.points = seen.points || name == "--points";
                seen.span = seen.span || name == "--span";
                seen.columns = seen.columns || name == "--columns";
                if (name != "--match" && !IsCurveOption(name))
                    seen.designOnly = name;
                seen.variant = seen.variant || name == "--variant";
            } else {
                problem = ReadSynthesisOption(name, value, line.synthesis);
                seen.synthesisOnly = name;
                seen.type = seen.type || name == "--type";
            }
            if (!problem.empty())
                return Wrong(std::move(problem));
        } else if (IsFlag(OptionName(argument))) {
            return Wrong(Fill(Tr("CommandLine", "%1 nebere žádnou hodnotu"), {OptionName(argument)}));
        } else {
            return Wrong(Fill(Tr("CommandLine", "neznámá volba %1"), {ToValidUtf8(argument)}));
        }
    }
    if (std::string problem = Combination(seen); !problem.empty())
        return Wrong(std::move(problem));
    if (seen.batch)
        return BatchLine(std::move(line), seen, positional.size());
    if (seen.synthesize) {
        if (std::string problem = SynthesisOptionsConflict(line.synthesis); !problem.empty())
            return Wrong(std::move(problem));
        line.synthesis.output = seen.tolerance ? SynthesisOutput::Tolerance
            : seen.response                   ? SynthesisOutput::Response
            : seen.ladder                     ? SynthesisOutput::Ladder
            : seen.spice                      ? SynthesisOutput::Spice
            : seen.sheet                      ? SynthesisOutput::Sheet
                                              : SynthesisOutput::Report;
        // The run is wanted for the crystal's values alone; the table design
        // of the same size, where there is one, keeps the report lines of a
        // run that fails about the filter asked for.
        if (const Design* design = DesignForCrystals(line.synthesis.crystals))
            line.filterIndex = design->filterIndex;
    }
    if (positional.size() != line.fields.size())
        return Wrong(Fill(Tr("CommandLine", "potřebuje pět hodnot FS F20 F30 B DELTAC, zadáno: %1"),
                          {std::to_string(positional.size())}));
    for (std::size_t f = 0; f < line.fields.size(); ++f)
        line.fields[f] = ToValidUtf8(positional[f]);
    line.request = RequestOf(seen);
    return line;
}

std::string UsageText()
{
    // A section per paragraph, so that a translator sees one subject at a
    // time; the blank lines between them are no one's to translate.
    const std::array sections{
        Tr("ReportHelp",
           "Usage: rx57-report [--crystals N] FS F20 F30 B DELTAC\n"
           "       rx57-report --response [--crystals N] [--c0 PF] [--q Q]\n"
           "                   [--values exact|e24|e12|e12pair] [--variant r|cg]\n"
           "                   [--points N] [--span LO:HI] [--match Z0] [--columns LIST]\n"
           "                   FS F20 F30 B DELTAC\n"
           "       rx57-report --ladder [--match Z0] [--crystals N] [--c0 PF] [--q Q]\n"
           "                   [--values V] [--variant r|cg] FS F20 F30 B DELTAC\n"
           "       rx57-report --sheet FILE.pdf [--match Z0] [--crystals N] [--c0 PF] [--q Q]\n"
           "                   [--values V] [--variant r|cg] [--span LO:HI] FS F20 F30 B DELTAC\n"
           "       rx57-report --spice [--match Z0] [--crystals N] [--c0 PF] [--q Q]\n"
           "                   [--values V] [--variant r|cg] [--points N] [--span LO:HI]\n"
           "                   FS F20 F30 B DELTAC\n"
           "       rx57-report --synthesize [--type T]\n"
           "                   [--ripple DB] [--edge 3|6] [--crystals N] [--c0 PF] [--q Q]\n"
           "                   [--values V] [--ladder | --response [--points N]\n"
           "                   [--span LO:HI] [--match Z0] [--columns LIST] | --spice\n"
           "                   [--match Z0] [--points N] [--span LO:HI] | --sheet FILE.pdf\n"
           "                   [--match Z0] [--span LO:HI]] FS F20 F30 B DELTAC\n"
           "       rx57-report --batch FILE.csv --bandwidth B [--delta-c PF] [--crystals N]\n"
           "                   [--type T [--ripple DB] [--edge 3|6]] [--c0 PF] [--q Q]\n"
           "                   [--values V] [--ladder | --response [--points N]\n"
           "                   [--span LO:HI] [--columns LIST]]\n"
           "       rx57-report --tolerance [--trials N] [--seed S] [--tol-c PCT]\n"
           "                   [--dist uniform|normal] [--sigma-fs HZ] [--tol-lm PCT]\n"
           "                   [--tol-c0 PF] [--target-bw PCT] [--target-ripple DB]\n"
           "                   [--target-loss DB] [--envelope] and a design: FS F20 F30\n"
           "                   B DELTAC with --response's options, or --synthesize ...,\n"
           "                   or --batch ...\n"
           "       rx57-report --crystal FILE.s2p... [--fixture-r OHMS] [--as-batch]\n"
           "       rx57-report --diagnose MEASURED.s2p --design LADDER.csv [--values V]\n"
           "       rx57-report --compare MEASURED.s2p --design LADDER.csv\n"
           "       rx57-report --help | --version\n"),
        Tr("ReportHelp",
           "Designs a quartz-crystal ladder filter from three oscillator readings of\n"
           "one crystal and prints the capacitors and terminations of the filter.\n"),
        Tr("ReportHelp",
           "  FS      series resonance, kHz\n"
           "  F20     frequency with the 20 pF load, kHz\n"
           "  F30     frequency with the 30 pF load, kHz\n"
           "  B       bandwidth at -6 dB, kHz\n"
           "  DELTAC  difference of the two load capacitances, pF\n"
           "  --crystals N  2, 3, 4, 5, 6, 7, 8 or 10 crystals (default 5)\n"),
        Tr("ReportHelp",
           "The texts are taken exactly as typed, blanks included; \".\" is the decimal\n"
           "separator. Put -- before a text that begins with --.\n"),
        Tr("ReportHelp",
           "--lang cs|en chooses the language of the messages and the reports, Czech or\n"
           "English; by default the desktop's (Czech where it names none). It counts\n"
           "anywhere before --. CSV, netlists and the files written are the same in both.\n"),
        Tr("ReportHelp",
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
           "  --span LO:HI  offsets from FS in kHz, LO below HI (default three of the\n"
           "                filter's -6 dB bandwidths each side of its centre)\n"
           "  --columns L   a comma list of frequency_hz, offset_hz, s21_db, phase_deg\n"
           "                (of S21, degrees), group_delay_s and s11_db (dB), each once:\n"
           "                the header and the columns in that order\n"
           "  --match Z0    as with --spice: the curve of the matched filter\n"
           "Options take their value as \"--q 5000\" or \"--q=5000\".\n"),
        Tr("ReportHelp",
           "--ladder prints the filter as a CSV of its elements from input to output:\n"
           "\"element,name,c_pf,l_uh,r_ohm,fs_hz,lm_h,c0_pf,rm_ohm\", then one line per\n"
           "element (termination, series_c, shunt_c, crystal, series_l, shunt_l), the\n"
           "cells that do not apply empty; the crystal's rm_ohm is 2 pi FS Lm / Q.\n"
           "With --match Z0 the matching sections' rows come first and last, inside\n"
           "terminations of Z0.\n"),
        Tr("ReportHelp",
           "--sheet FILE.pdf writes the one-page design sheet the workbench saves\n"
           "with \"Uložit PDF…\" and prints nothing; it needs no display.\n"),
        Tr("ReportHelp",
           "--spice prints the filter as a SPICE netlist instead of the report: the\n"
           "crystals as subcircuits (Lm, Cm, Rm, C0), the capacitors, the source and\n"
           "the load, an .ac card for the sweep of --points and --span and a .print\n"
           "card, so that \"ngspice -b FILE\" prints S21 in dB (in LTspice plot V(out)).\n"
           "  --match Z0    match both ends to Z0 ohms at the filter's centre with a\n"
           "                low-pass L-section each (inductors of Q 100, E12 values\n"
           "                with --values other than exact)\n"),
        Tr("ReportHelp",
           "--synthesize designs a new filter for the measured crystal (its FS and Lm\n"
           "from the report's calculation, C0 and Q as given) with B as the bandwidth\n"
           "at the chosen edge, and prints its report in Czech; with --ladder its\n"
           "ladder CSV, with --response its simulated curve (offsets from FS; by\n"
           "default three of its -6 dB bandwidths each side of its centre, which\n"
           "lies above FS, as \"Návrh\" plots it), with --spice its netlist (the same\n"
           "default sweep).\n"
           "  --type T      chebyshev (default), butterworth, bessel; tables: the\n"
           "                table design of that size corrected for C0 and Q; cohn:\n"
           "                every capacitor one value, no series capacitors;\n"
           "                qer: every inner capacitor one value, the end\n"
           "                sections chosen for less ripple than cohn (3 to 10)\n"
           "                gaussian, gaussian-6db, gaussian-12db: little ringing\n"
           "                for CW (Gaussian, or Gaussian to -6/-12 dB and steeper\n"
           "                below); linear-phase-0.05, linear-phase-0.5: flat delay\n"
           "                for data, phase within 0.05 or 0.5 degrees of linear\n"
           "  --ripple DB   passband ripple of chebyshev, 0.01 to 3 (default 0.1)\n"
           "  --edge E      B is the bandwidth at -3 or -6 dB (default 6)\n"
           "  --crystals N  2 to 20 (default 5); with tables 2, 3, 4, 5, 6, 7, 8 or 10\n"
           "--values applies to the synthesized capacitors; --variant does not apply.\n"),
        Tr("ReportHelp",
           "--batch FILE.csv chooses the crystals of a filter from a measured batch:\n"
           "each candidate set is built with its own capacitors and trims, and the set\n"
           "whose filter comes out as designed with the smallest trims is chosen. It\n"
           "prints, in Czech, the chosen set and what it builds beside the ideal of\n"
           "identical crystals, where each crystal goes and the trim in series with it\n"
           "(\"bez trimru\" where none), and the next-best sets with what each builds.\n"
           "The file has a header row (id and fs_khz, then f20_khz and f30_khz or lm_h;\n"
           "c0_pf, rm_ohm and q optional), \",\" or \";\" between fields, and with \";\"\n"
           "\",\" may be the decimal separator. No field texts are taken.\n"
           "  --bandwidth B  bandwidth in kHz (at -6 dB for the table design)\n"
           "  --delta-c PF   load difference of the readings, pF (default 10)\n"
           "  --crystals N   2, 3, 4, 5, 6, 7, 8 or 10 (default 5): the table design of\n"
           "                 that size; with --type, a synthesized filter of 2 to 20\n"
           "  --c0, --q      for the crystals whose own columns are empty\n"
           "  --type, --ripple, --edge as with --synthesize; --values as above.\n"
           "With --ladder the built filter's ladder CSV (each crystal with its own\n"
           "values, named by its id; the trims are series_c rows CT1... just before\n"
           "their crystal); with --response its curve, offsets from the chosen set's\n"
           "average fs, by default three -6 dB bandwidths of the ideal filter each\n"
           "side of its centre.\n"),
        Tr("ReportHelp",
           "--tolerance prints, instead of the design, how it turns out when built:\n"
           "the circuit --response simulates (with --synthesize or --batch that\n"
           "filter's) built again and again of parts drawn within their tolerances,\n"
           "each build simulated and measured. The CSV \"figure,p5,p50,p95\" has the\n"
           "rows bw6_hz (the -6 dB bandwidth), ripple_db, centre_hz (absolute) and\n"
           "loss_db with their 5th, 50th and 95th percentile over the builds (empty\n"
           "where no build had a passband), then \"yield,LOW,VALUE,HIGH\": the share of\n"
           "builds that meet the target, between the ends of its 95 % interval.\n"
           "  --trials N          builds, 1 to 5000 (default 1000)\n"
           "  --seed S            of the draw (default 57): the same seed, the same output\n"
           "  --tol-c PCT         +- of every capacitor, 0 to 50 % (default 5)\n"
           "  --dist D            uniform (default) or normal with the +- as 2 sigma\n"
           "  --sigma-fs HZ       standard deviation of each crystal's fs (default 20)\n"
           "  --tol-lm PCT        +- of each crystal's Lm, 0 to 50 % (default 0)\n"
           "  --tol-c0 PF         +- of each crystal's C0, pF (default 0.5)\n"
           "  --target-bw PCT     -6 dB bandwidth within +- this % of B (default 5)\n"
           "  --target-ripple DB  ripple at most (default 1.5)\n"
           "  --target-loss DB    insertion loss at most (default 6)\n"
           "  --envelope          \"offset_hz,p5_db,p50_db,p95_db\" instead: S21's\n"
           "                      percentiles at each point of the sweep, the offsets\n"
           "                      from the frequency --response takes them from\n"
           "The design's options apply, --match too. The target is read at -6 dB: with\n"
           "--edge 3 it is the -6 dB bandwidth the design itself has. --response,\n"
           "--ladder, --spice, --sheet, --points, --span and --columns do not apply.\n"),
        Tr("ReportHelp",
           "--crystal FILE.s2p... fits each crystal's equivalent circuit to its sweep\n"
           "on a network analyser (S21 through the crystal in series between the\n"
           "ports, normalised to the fixture's through; a Touchstone file of version\n"
           "1 or 2) and prints the CSV \"id,fs_hz,fp_hz,lm_h,cm_ff,rm_ohm,c0_pf,q,\n"
           "rms_db\", one row per file in the order given, the id the file's name\n"
           "without its extension: fs the motional resonance, Lm, Cm, Rm, C0 (pF),\n"
           "fp, the unloaded Q and the RMS difference of the fitted curve in dB.\n"
           "fp_hz and c0_pf are empty where the sweep does not tell C0 within 10 %\n"
           "(it should reach past fp); that and other doubts about a measurement\n"
           "are warned of on standard error, naming the file.\n"
           "  --fixture-r OHMS  the resistance each side of the crystal presents\n"
           "                    (default 50; 12.5 for the usual pad or transformer)\n"
           "  --as-batch        the crystals as the batch CSV of \"Krystaly\" instead,\n"
           "                    for --batch: id,fs_khz,f20_khz,f30_khz,lm_h,c0_pf,\n"
           "                    rm_ohm,q with f20_khz and f30_khz empty\n"
           "A file that cannot be read or fitted is named with its reason (and line)\n"
           "on standard error, and nothing is printed: exit status 1.\n"),
        Tr("ReportHelp",
           "--diagnose MEASURED.s2p --design LADDER.csv fits the built filter to its\n"
           "sweep on a network analyser (S21, and S11 where measured, referred to the\n"
           "design's terminations): the design of the ladder CSV (as --ladder prints\n"
           "it and \"Uložit zapojení…\" saves it) with each shunt capacitor, each\n"
           "mesh's tuning (as its crystal's fs) and the crystals' common Q free. It\n"
           "prints \"name,quantity,designed,estimated,change_pct,significant\", one row\n"
           "per part, the most significant first: quantity c_pf, fs_hz, or q for the\n"
           "crystals' Q (named Q); significant is yes where the change is beyond what\n"
           "the sweep's noise allows and large enough to matter.\n"
           "  --values V  exact, e24, e12 or e12pair (default): the capacitors to solder\n"
           "--compare MEASURED.s2p --design LADDER.csv prints \"figure,designed,measured\"\n"
           "with the rows centre_hz, bw3_hz, bw6_hz, bw60_hz, ripple_db, loss_db,\n"
           "shape_factor, return_loss_db and return_loss_band_db, all read on the\n"
           "sweep's frequencies; a cell is empty where the sweep does not show the\n"
           "figure. return_loss_db is the worst over the design's passband proper:\n"
           "from the lowest to the highest frequency where the design's S21 lies\n"
           "within its ripple of its peak, or within 1 dB of it for a curve whose\n"
           "ripple is below 0.01 dB; return_loss_band_db is that depth, the same in\n"
           "both columns. Both exit with 1 for a file that cannot be read (the file\n"
           "and line on standard error) and 3 when the sweep is not of the design.\n"),
        Tr("ReportHelp",
           "Exit status: 0 report or curve printed (a report of a filter that cannot be\n"
           "built, a value of it not positive, also warns on standard error); 1 input\n"
           "rejected (the notice is on standard error), or the --sheet file could\n"
           "not be written (the reason on standard error); 2 wrong usage: an unknown\n"
           "option, a value missing or out of its range, options that do not go\n"
           "together (one line naming the option on standard error); 3 arithmetic\n"
           "error (the report so far is printed), or with --response, --ladder or\n"
           "--spice a design that cannot be simulated (a value of it is not positive,\n"
           "as swapped frequencies give; the reason is on standard error), or with\n"
           "--synthesize a filter that cannot exist (the reason is on standard error);\n"
           "with --batch 1 is a file that cannot be read or is not a batch (the line\n"
           "and column on standard error) and 3 a batch no such filter can be built of;\n"
           "4 the output could not be written.\n")};
    std::string text;
    for (const std::string& section : sections)
        text += (text.empty() ? "" : "\n") + section;
    return text;
}

}  // namespace rx57::cli
