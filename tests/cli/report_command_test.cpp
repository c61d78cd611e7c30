// The command-line contract that scripts rely on: which stream gets what, and
// the exit status, run against the real binary.
#include "tests/cli/wrong_usage.h"
#include "tests/support/run_process.h"

#include "calc/calculation.h"
#include "calc/captions.h"
#include "calc/designs.h"

#include <algorithm>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// A namespace of its own: compiled in a batch with the other tests of
// its program, its helpers keep their short names.
namespace rx57::report_command_tests {
namespace {

using test::ProcessResult;
using test::RunProcess;

// Starts the binary directly, without a shell, so blanks and bytes that are not valid text need no
// quoting.
ProcessResult Report(const std::vector<std::string>& arguments)
{
    return RunProcess(RX57_REPORT_PATH, arguments);
}

// Counts newlines, so an empty text has 0 lines and a last line without its newline is not
// counted. Contract checks that ending separately.
std::size_t LineCount(const std::string& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

const std::vector<std::string> kDefaults{"4432.19", "4433.33", "4433.00", "2.4", "10"};

// Options first, then the fields: Args({"--crystals", "10"}) is the default design with ten
// crystals. Cases that need a bad value pass all five fields themselves.
std::vector<std::string> Args(std::vector<std::string> options, std::vector<std::string> fields = kDefaults)
{
    options.insert(options.end(), fields.begin(), fields.end());
    return options;
}

// Empty demands that nothing was written to standard error. Any, the default, compares standard
// error with stderrText in full.
enum class Err { Empty, Any };

struct ContractCase {
    const char* name;
    std::vector<std::string> arguments;
    int exitStatus;
    // Only the number of lines is held here; the text of the report is compared in the tests
    // further down.
    std::size_t stdoutLines;
    std::string stderrText;  // exact, unless `err` says otherwise
    Err err = Err::Any;
};

// Pins down status, amount of output and messages together, since a script depends on all three at
// once.
class Contract : public testing::TestWithParam<ContractCase> {};

TEST_P(Contract, StreamsAndExitStatus)
{
    const ContractCase& c = GetParam();
    const ProcessResult result = Report(c.arguments);
    EXPECT_EQ(result.exitStatus, c.exitStatus);
    EXPECT_EQ(LineCount(result.out), c.stdoutLines) << result.out;
    // Output must be empty or end in a newline. Without this check a cut-off last line would
    // merely lower the count by one.
    EXPECT_TRUE(result.out.empty() || result.out.back() == '\n');
    switch (c.err) {
    case Err::Empty:
        EXPECT_EQ(result.err, "");
        break;
    case Err::Any:
        EXPECT_EQ(result.err, c.stderrText);
        break;
    }
}

// Wrong usage: the problem on a line, then where to read more.
const std::string kFieldsWanted = "rx57-report: potřebuje pět hodnot FS F20 F30 B DELTAC, zadáno: ";
// The closing line of every usage refusal in the table, with the newline that the program prints
// after it.
const std::string kMoreInHelpLine = std::string(test::kMoreInHelp) + "\n";

// Separate from the warnings below because it can be followed by different things: by
// kSwappedLoadsWarning when the report is complete, or by an arithmetic error when the calculation
// stops.
const std::string kOrderWarning =
    "Upozornění!\n"
    "Vstupní hodnoty frekvencí pravděpodobně nejsou zadány správně!\n"
    "\n"
    "Očekávané hodnoty:\n"
    "1. Hodnota \"1 - Serie ( min kHz )\" má být nejnižší.\n"
    "2. Hodnota \"2 - 20p ( max kHz) )\" má být nejvyšší.\n"
    "3. Hodnota \"3 - 30p\" má být střední.\n";

// After the report of a filter that cannot be built.
const std::string kSwappedLoadsWarning =
    "Upozornění!\n"
    "Vypočtený filtr pravděpodobně nemá smysl!\n"
    "\n"
    "Kondenzátory C1, C2, CS2, CS3 a CG vycházejí záporné.\n"
    "Impedance R a RG vycházejí záporné.\n"
    "\n"
    "Pravděpodobná příčina:\n"
    "Frekvence nejsou v očekávaném pořadí (viz předchozí upozornění).\n";

// Expected when FS is negative. The frequencies are still in order, so no order warning precedes
// it, and the report is printed in full with status 0.
const std::string kNegativeSeriesWarning =
    "Upozornění!\n"
    "Vypočtený filtr pravděpodobně nemá smysl!\n"
    "\n"
    "Impedance R a RG vycházejí po zaokrouhlení 0 ohm.\n"
    "\n"
    "Pravděpodobná příčina:\n"
    "Frekvence sériové rezonance není kladná, nejspíš překlep ve znaménku.\n";

// A full report has 11 lines plus one for each crystal in these cases: 13 for 2, 16 for 5, 21 for
// 10. Status 3 means the arithmetic failed; the 7 lines printed by then stay on standard output
// and the cause goes to standard error. Status 1 is for a field that is empty or unreadable, 2 for
// wrong usage, both without output. A negative number such as -4432.19 has to be read as a field,
// not as an option.
INSTANTIATE_TEST_SUITE_P(
    Report, Contract,
    testing::Values(
        ContractCase{"DefaultIsFiveCrystals", Args({}), 0, 16, "", Err::Empty},
        ContractCase{"TenCrystals", Args({"--crystals", "10"}), 0, 21, "", Err::Empty},
        ContractCase{"TwoCrystalsWithEquals", Args({"--crystals=2"}), 0, 13, "", Err::Empty},
        ContractCase{"NegativeFieldIsNotAnOption", Args({}, {"-4432.19", "4433.33", "4433.00", "2.4", "10"}),
                     0, 16, kNegativeSeriesWarning},
        ContractCase{"DoubleDashEndsOptions", Args({"--"}), 0, 16, "", Err::Empty},
        ContractCase{"OrderWarningGoesToStderr", Args({}, {"4432.19", "4433.00", "4433.33", "2.4", "10"}),
                     0, 16, kOrderWarning + kSwappedLoadsWarning},
        ContractCase{"EmptyFieldIsANotice", Args({}, {"4432.19", "4433.33", "4433.00", "", "10"}), 1, 0,
                     "Nejsou vyplněny všechny vstupní hodnoty!\n"},
        ContractCase{"UnreadableFieldIsANotice", Args({}, {"4432.19", "4433.33", "4433.00", "2.4", "10 pF"}),
                     1, 0, "Chyba v zadání vstupních hodnot!\n"},
        ContractCase{"InvalidUtf8IsANotice", Args({}, {"4432.19", "4433.33", "4433.00", "\xff\xfe", "10"}),
                     1, 0, "Chyba v zadání vstupních hodnot!\n"},
        ContractCase{"DivisionByZeroKeepsSevenLines", Args({}, {"4432.19", "4433.33", "4433.00", "0", "10"}),
                     3, 7, "Floating point division by zero.\nPravděpodobná příčina: šířka pásma B je 0.\n"},
        ContractCase{"DeltaCZeroNamedAfterTheError", Args({}, {"4432.19", "4433.33", "4433.00", "2.4", "0"}),
                     3, 7, "Floating point division by zero.\nPravděpodobná příčina: ΔC je 0.\n"},
        ContractCase{"InvalidOperationAfterWarning", Args({}, {"4432.19", "4432.19", "4432.19", "2.4", "10"}),
                     3, 7, kOrderWarning + "Invalid floating point operation.\n"
                               "Pravděpodobná příčina: dvě čtení jsou stejná (fs, f20 a f30 se musí lišit).\n"},
        ContractCase{"LoadedReadingsEqualNamedAfterTheError",
                     Args({}, {"4432.19", "4433.33", "4433.33", "2.4", "10"}), 3, 7,
                     kOrderWarning + "Floating point division by zero.\n"
                         "Pravděpodobná příčina: dvě čtení jsou stejná (fs, f20 a f30 se musí lišit).\n"},
        ContractCase{"BothCausesNamedInOneLine", Args({}, {"4432.19", "4432.19", "4432.19", "2.4", "0"}), 3, 7,
                     kOrderWarning + "Invalid floating point operation.\n"
                         "Pravděpodobné příčiny: dvě čtení jsou stejná (fs, f20 a f30 se musí lišit); ΔC je 0.\n"},
        ContractCase{"Overflow", Args({}, {"4432.19", "4433.33", "4433.00", "2.4", "1e-310"}), 3, 7,
                     "Floating point overflow.\n"},
        ContractCase{"TooFewFields", {"4432.19", "4433.33"}, 2, 0, kFieldsWanted + "2\n" + kMoreInHelpLine},
        ContractCase{"UnknownOption", Args({"--colour"}), 2, 0, "rx57-report: neznámá volba --colour\n" + kMoreInHelpLine},
        ContractCase{"CrystalsNotANumber", Args({"--crystals", "five"}), 2, 0,
                     "rx57-report: --crystals musí být 2, 3, 4, 5, 6, 7, 8 nebo 10\n" + kMoreInHelpLine},
        ContractCase{"Version", {"--version"}, 0, 1, "", Err::Empty}),
    [](const testing::TestParamInfo<ContractCase>& info) { return info.param.name; });

// One design and whether its result should be called implausible. The expected text is not stored,
// because the test works it out from the library.
struct WarnedCase {
    const char* name;
    std::vector<std::string> fields;
    int crystals;
    bool warned;
};

// Compares the program with the library it is built on, so a change in the wording of a report
// needs no edit here.
class ImplausibleDesign : public testing::TestWithParam<WarnedCase> {};

// The library's report and, where its check fails, its warning after the
// notices, with the terminal's line breaks.
TEST_P(ImplausibleDesign, WarnsOnStderrAndPrintsTheReportAsComputed)
{
    const WarnedCase& c = GetParam();
    // The number of crystals is passed even when it is 5, so that the program and the library call
    // below surely compute the same design.
    const ProcessResult result = Report(Args({"--crystals", std::to_string(c.crystals)}, c.fields));

    WorkingValues values;
    const Design* design = DesignForCrystals(c.crystals);
    // Has to come before Calculate, whose callback reads the design through this pointer.
    ASSERT_TRUE(design);
    // The same fields with the same captions, calculated inside the test. What comes back is the
    // expected report, its notices and the plausibility check.
    const RunOutcome core = Calculate({c.fields[0], c.fields[1], c.fields[2], c.fields[3], c.fields[4],
                                       kCaptionSeries, kCaption20p, kCaption30p},
                                      [&] { return design->filterIndex; }, values);
    // Both assertions test the case itself: the calculation must run to its end, and the library's
    // check must agree with the table. Otherwise there would be no sound expectation to hold the
    // program to.
    ASSERT_EQ(core.end, RunEnd::Complete);
    ASSERT_EQ(core.check.Passed(), !c.warned);
    std::string out;
    for (const std::string& line : core.report)
        out += line + '\n';
    // Order matters: the notices of the calculation come first and the plausibility warning last,
    // as on the program's standard error.
    std::string err;
    for (const Notice& notice : core.notices)
        err += notice.text + '\n';
    if (c.warned)
        err += ImplausibleDesignNotice(core.check).text + '\n';
    // The library marks line breaks in its messages with kMessageLineBreak, while the program
    // prints plain newlines. The search resumes at the newline just written, which relies on the
    // mark not being a lone newline itself.
    for (std::size_t at = err.find(kMessageLineBreak); at != std::string::npos; at = err.find(kMessageLineBreak, at))
        err.replace(at, kMessageLineBreak.size(), "\n");

    // A warning does not change the status: an implausible design still counts as a finished
    // report.
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.out, out);
    EXPECT_EQ(result.err, err);
}

// Sets with a wrong sign, a wrong unit or a tiny ΔC still compute, so only the plausibility check
// can catch them. In the last case an order warning comes first, which puts the sequence of the
// two to the test.
INSTANTIATE_TEST_SUITE_P(
    Report, ImplausibleDesign,
    testing::Values(WarnedCase{"DefaultsNone", kDefaults, 5, false},
                    WarnedCase{"DefaultsTenCrystalsNone", kDefaults, 10, false},
                    WarnedCase{"NegativeBandwidth", {"4432.19", "4433.33", "4433.00", "-2.4", "10"}, 5, true},
                    WarnedCase{"NegativeDeltaC", {"4432.19", "4433.33", "4433.00", "2.4", "-10"}, 4, true},
                    WarnedCase{"BandwidthInHz", {"4432.19", "4433.33", "4433.00", "2400", "10"}, 6, true},
                    WarnedCase{"ZeroCapacitors", {"4432.19", "4433.33", "4433.00", "2.4", "0.001"}, 3, true},
                    WarnedCase{"SwappedLoadsAfterTheOrderWarning", {"4432.19", "4433.00", "4433.33", "2.4", "10"},
                               2, true}),
    [](const testing::TestParamInfo<WarnedCase>& info) { return info.param.name; });

TEST(ReportCommand, PrintsTheSameReportAsTheWorkedExample)
{
    // The whole output is compared, with the trailing blanks in the heading and the readings
    // echoed as typed: 4433.00 keeps its zeros.
    const ProcessResult result = Report(Args({"--crystals", "2"}));
    EXPECT_EQ(result.out,
              "**********************************************\n"
              " Filtr 2 krystaly \n"
              "**********************************************\n"
              "1 - Serie ( min kHz ) =4432.19 kHz\n"
              "2 - 20p ( max kHz) ) =4433.33 kHz\n"
              "3 - 30p =4433.00 kHz\n"
              "\n"
              " C  = 27.3 pF\n"
              " CG na zem, nahrazuje C = 19.9 pF\n"
              " Impedance R = 727 ohm\n"
              " Impedance RG při použití CG = 1807 ohm\n"
              " B  = 2.4 kHz\n"
              " CN  = 45 pF\n");
}

TEST(ReportCommand, HelpGoesToStandardOutput)
{
    const ProcessResult result = Report({"--help"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_TRUE(result.out.starts_with("Usage: rx57-report [--crystals N] FS F20 F30 B DELTAC\n"));
    EXPECT_EQ(result.err, "");
}

TEST(ReportCommand, LongestArgumentsEndInAnOutcome)
{
    // Linux caps one argument at 128 KiB; these come close to it.
    const std::string blanks(120'000, ' ');
    // Leading blanks are allowed in a number, so this field still reads as 2.4. The report repeats
    // the text as it was given, blanks included.
    const ProcessResult padded = Report(Args({}, {"4432.19", "4433.33", "4433.00", blanks + "2.4", "10"}));
    EXPECT_EQ(padded.exitStatus, 0);
    EXPECT_NE(padded.out.find(" B  = " + blanks + "2.4 kHz\n"), std::string::npos);

    // A number of 120,000 digits is beyond the range of any built-in floating-point type. It must
    // end as an unreadable field with status 1, not as a report about infinity.
    const ProcessResult digits = Report(Args({}, {std::string(120'000, '9'), "4433.33", "4433.00", "2.4", "10"}));
    EXPECT_EQ(digits.exitStatus, 1);
    EXPECT_EQ(digits.out, "");

    // 0x80 can only continue a UTF-8 character, never begin one, so no part of this field is valid
    // text.
    const ProcessResult garbage = Report(Args({}, {"4432.19", "4433.33", "4433.00", "2.4", std::string(120'000, '\x80')}));
    EXPECT_EQ(garbage.exitStatus, 1);
}

TEST(ReportCommand, FailedOutputIsNotReportedAsSuccess)
{
    // Writing to /dev/full fails as if the disk were full. It does not exist on every system, so
    // the test is skipped where it cannot be used.
    if (access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full";
    // A shell is needed here for the redirection. The single quotes keep a path with blanks in one
    // piece, and the error message is discarded because only the status matters.
    const int status = std::system(("'" + std::string(RX57_REPORT_PATH) + "' 4432.19 4433.33 4433.00 2.4 10 >/dev/full 2>/dev/null").c_str());
    // std::system returns a wait status, from which WEXITSTATUS can be read only after a normal
    // exit. The expected 4 differs from the statuses for bad fields, wrong usage and failed
    // arithmetic, so a script can tell lost output from a bad design.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 4);
}

}  // namespace
}  // namespace rx57::report_command_tests
