// The language rx57-report speaks: --lang, else the desktop's. Czech stays
// exactly as it was; English leaves no Czech word in what rx57-report says
// itself, and CSV, netlists and the files it writes do not change with it.
#include "tests/support/english_text.h"
#include "tests/support/run_process.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

// A namespace of its own: compiled in a batch with the other tests of
// its program, its helpers keep their short names.
namespace rx57::language_command_tests {
namespace {

using rx57::test::CzechLetterIn;

using test::ProcessResult;

// The five fields in the order the command line wants them: FS, F20, F30, B, DELTAC. The readings
// keep FS lowest, F20 highest and F30 between, in kHz like B, so this set draws no order warning.
// Args falls back on it, and the two sets below each spoil one thing in it.
const std::vector<std::string> kFields{"4432.19", "4433.33", "4433.00", "2.4", "10"};
// F20 and F30 swapped: a report, but no filter to simulate.
const std::vector<std::string> kSwappedFields{"4432.19", "4433.00", "4433.33", "2.4", "10"};
// B typed in Hz.
const std::vector<std::string> kHertzFields{"4432.19", "4433.33", "4433.00", "2400", "10"};

// A std::string rather than the bare macro, so that ModeLines can append paths to it with +.
const std::string kExamples = RX57_EXAMPLES_DIR;

// Builds a command line with the options first and the five fields after them: Args({"--ladder"})
// gives --ladder 4432.19 4433.33 4433.00 2.4 10, and Args({}) the fields alone. An option left
// without its value at the end of `options` would therefore swallow FS.
std::vector<std::string> Args(std::vector<std::string> options, const std::vector<std::string>& fields = kFields)
{
    options.insert(options.end(), fields.begin(), fields.end());
    return options;
}

// rx57-report with the desktop's language settings as `environment` says
// and no others, whatever the machine running the test speaks.
ProcessResult ReportIn(const std::vector<std::string>& environment, const std::vector<std::string>& arguments)
{
    // env reads its own options only up to the first operand, so the four -u pairs have to come
    // before any NAME=VALUE. They clear what the test inherited; an empty `environment` thus means
    // a desktop with none of the four set.
    std::vector<std::string> command{"-u", "LANGUAGE", "-u", "LC_ALL", "-u", "LC_MESSAGES", "-u", "LANG"};
    command.insert(command.end(), environment.begin(), environment.end());
    // The first operand without an equals sign is the program env starts. Whatever follows goes to
    // that program, so even a "--" in `arguments` is left for rx57-report to read.
    command.emplace_back(RX57_REPORT_PATH);
    command.insert(command.end(), arguments.begin(), arguments.end());
    return test::RunProcess("/usr/bin/env", command);
}

// --lang before everything else, on a desktop that speaks the other
// language.
ProcessResult ReportWithLanguage(const std::string& language, std::vector<std::string> arguments)
{
    // In front, because some lines end in an option that lacks its value: after the closing
    // --design of DesignWithoutAValue, an appended --lang would stand where the file name belongs.
    arguments.insert(arguments.begin(), {"--lang", language});
    // The desktop contradicts the option on purpose. If --lang were ignored, the output would come
    // out in the other language and the comparison would fail. Any language but "en" gets the
    // English desktop.
    return ReportIn({language == "en" ? "LANG=cs_CZ.UTF-8" : "LANG=en_US.UTF-8"}, arguments);
}

// One command line to run in both languages. It holds no expected output, because the EveryMode
// tests compare runs of the program with each other.
struct ModeLine {
    const char* name;
    std::vector<std::string> arguments;  // without --lang
};

// Every mode, and what each says beside its output: warnings, refusals of
// usage and of input files.
const std::vector<ModeLine>& ModeLines()
{
    // Built on the first call and kept for the whole run. A line added here must give the same
    // bytes each time it is run, the tolerance trials included. It must not end in an option that
    // waits for a value, since the Czech test appends --lang=cs to it. The /nonexistent-folder
    // paths make opening or writing fail without leaving a file behind.
    static const std::vector<ModeLine> lines{
        {"Report", Args({})},
        {"ReportOfSwappedFrequencies", Args({}, kSwappedFields)},
        {"Response", Args({"--response", "--points", "5"})},
        {"ResponseColumns", Args({"--response", "--points", "5", "--columns", "frequency_hz,phase_deg,s11_db"})},
        {"ResponseOfBandwidthInHz", Args({"--response", "--points", "5"}, kHertzFields)},
        {"Ladder", Args({"--ladder", "--match", "50", "--values", "e12pair"})},
        {"LadderOfSwappedFrequencies", Args({"--ladder"}, kSwappedFields)},
        {"Spice", Args({"--spice", "--points", "5"})},
        {"SheetNotWritable", Args({"--sheet", "/nonexistent-folder/navrh.pdf"})},
        {"Synthesis", Args({"--synthesize", "--type", "chebyshev", "--crystals", "6"})},
        {"SynthesisLadder", Args({"--synthesize", "--ladder"})},
        {"Tolerance", Args({"--tolerance", "--trials", "20"})},
        {"ToleranceEnvelope", Args({"--tolerance", "--trials", "5", "--envelope"})},
        {"Batch", {"--batch", RX57_BATCH_SAMPLE, "--bandwidth", "2.4"}},
        {"BatchLadder", {"--batch", RX57_BATCH_SAMPLE, "--bandwidth", "2.4", "--ladder"}},
        {"BatchFileMissing", {"--batch", "/nonexistent-folder/krystaly.csv", "--bandwidth", "2.4"}},
        {"Crystal", {"--crystal", kExamples + "/vna/X11.s2p", kExamples + "/vna/X12.s2p"}},
        {"CrystalAsBatchWithWarnings", {"--crystal", "--as-batch", kExamples + "/vna/X01.s2p"}},
        {"CrystalFileMissing", {"--crystal", "/nonexistent-folder/X01.s2p"}},
        {"Diagnose", {"--diagnose", kExamples + "/filtr/filtr.s2p", "--design", kExamples + "/filtr/navrh.csv"}},
        {"Compare", {"--compare", kExamples + "/filtr/filtr.s2p", "--design", kExamples + "/filtr/navrh.csv"}},
        {"Help", {"--help"}},
        {"CrystalHelp", {"--crystal", "--help"}},
        {"Version", {"--version"}},
        {"UnknownOption", Args({"--builds"})},
        {"FourFields", {"4432.19", "4433.33", "4433.00", "2.4"}},
        {"OutputsTogether", Args({"--spice", "--ladder"})},
        {"UnknownType", Args({"--synthesize", "--type", "elliptic"})},
        {"CapacitorToleranceTooWide", Args({"--tolerance", "--tol-c", "51"})},
        {"BatchWithoutBandwidth", {"--batch", RX57_BATCH_SAMPLE}},
        {"CrystalFixtureOfNoOhms", {"--crystal", "a.s2p", "--fixture-r", "0"}},
        {"DiagnoseWithoutADesign", {"--diagnose", "filtr.s2p"}},
        {"UnknownColumn", Args({"--response", "--columns", "s12_db"})},
    };
    return lines;
}

// Each ModeLine goes through both tests of this suite. They share nothing but the parameter, as
// each starts its own processes.
class EveryMode : public testing::TestWithParam<ModeLine> {};

TEST_P(EveryMode, SpeaksCzechAsBeforeWithOrWithoutLangCs)
{
    // The reference run has no --lang and a C.UTF-8 desktop, which gets Czech, as the CUtf8 case
    // of DesktopChoice pins down.
    const ModeLine& line = GetParam();
    // The bytes the other tests of rx57-report hold it to.
    const ProcessResult asBefore = ReportIn({"LANG=C.UTF-8"}, line.arguments);
    // The parameter is const, so the option goes on a copy. It is written --lang=cs here, while
    // ReportWithLanguage passes --lang and cs as two arguments, so the loop covers both spellings
    // as well as both positions.
    std::vector<std::string> czechAtTheEnd = line.arguments;
    czechAtTheEnd.emplace_back("--lang=cs");
    // The desktops that speak Czech are DesktopChoice's; here --lang cs
    // before the fields and after them, on a desktop that speaks English.
    for (const ProcessResult& other :
         {ReportIn({"LANG=en_US.UTF-8"}, czechAtTheEnd), ReportWithLanguage("cs", line.arguments)}) {
        // Status and both streams must match byte for byte, so a refusal is compared just as
        // strictly as a report.
        EXPECT_EQ(other.exitStatus, asBefore.exitStatus);
        EXPECT_EQ(other.out, asBefore.out);
        EXPECT_EQ(other.err, asBefore.err);
    }
}

// In English, the data is the same (CSV, netlists, the version) and so is
// the exit status; the words are English.
TEST_P(EveryMode, SaysNothingInCzechInEnglish)
{
    const ModeLine& line = GetParam();
    // With no language variable set the program speaks Czech, so this run needs no --lang.
    const ProcessResult czech = ReportIn({}, line.arguments);
    const ProcessResult english = ReportWithLanguage("en", line.arguments);
    EXPECT_EQ(english.exitStatus, czech.exitStatus);
    // Both help texts are left out of the comparison of output below, since they are prose and
    // differ by language. The string_view makes == compare characters; two plain char pointers
    // would be compared by address.
    const bool help = line.name == std::string_view("Help") || line.name == std::string_view("CrystalHelp");
    // Output in which no Czech letter is found counts as data and has to be identical in English.
    // For a refusal that prints nothing, this means both outputs are empty. Where Czech letters do
    // occur, as in a report, only the checks below apply.
    if (CzechLetterIn(czech.out).empty() && !help) {
        EXPECT_EQ(english.out, czech.out);
    }
    // An empty result means that nothing Czech was found. The whole text is printed on failure,
    // since the result alone would not show where it stood. Standard error is checked as well,
    // because warnings and refusals go there even when the output is pure data.
    EXPECT_EQ(CzechLetterIn(english.out), "") << english.out;
    EXPECT_EQ(CzechLetterIn(english.err), "") << english.err;
}

// The last argument names each case after its line. GoogleTest accepts only letters, digits and
// underscores in such names and wants each to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Lines, EveryMode, testing::ValuesIn(ModeLines()),
                         [](const testing::TestParamInfo<ModeLine>& info) { return info.param.name; });

// What rx57-report says itself, word for word in English.
struct EnglishLine {
    const char* name;
    std::vector<std::string> arguments;  // the whole command line but --lang en
    // In the table below 2 stands for wrong usage and 1 for an input file that cannot be opened or
    // read.
    int exitStatus;
    std::string err;  // the whole of standard error
};

// Wraps a problem in the two lines of a usage refusal: "--ladder takes no value" becomes
// "rx57-report: --ladder takes no value", then the pointer to --help, each ending in a newline.
// Messages about unreadable files have neither the prefix nor the pointer, so the table spells
// those out.
std::string WrongUsage(const std::string& problem)
{
    return "rx57-report: " + problem + "\nSee rx57-report --help\n";
}

// Holds the English messages to their exact wording, where EveryMode only asks that no Czech
// letter is left in them.
class InEnglish : public testing::TestWithParam<EnglishLine> {};

TEST_P(InEnglish, SaysItsOwnWordsInEnglish)
{
    const EnglishLine& c = GetParam();
    const ProcessResult result = ReportWithLanguage("en", c.arguments);
    EXPECT_EQ(result.exitStatus, c.exitStatus);
    EXPECT_EQ(result.err, c.err);
    // A usage mistake has to be noticed before anything is printed, so that a script never reads
    // half a result.
    if (c.exitStatus == 2) {
        EXPECT_EQ(result.out, "");
    }
}

// Several values sit just past a limit: 1000001 points where 1000000 is the most, 50.5 % where 50
// is. In UnknownColumn the valid offset_hz comes first, and only s12_db may be named. ThreeOutputs
// gives the options in one order and expects them named in another, so the message must not follow
// the command line. The counts after "given:" are of fields: 0 for an empty line, 5 for the set
// Args adds.
INSTANTIATE_TEST_SUITE_P(
    Lines, InEnglish,
    testing::Values(
        EnglishLine{"UnknownOption", Args({"--builds"}), 2, WrongUsage("unknown option --builds")},
        EnglishLine{"FlagGivenAValue", Args({"--ladder=yes"}), 2, WrongUsage("--ladder takes no value")},
        EnglishLine{"NothingAtAll", {}, 2, WrongUsage("needs five values FS F20 F30 B DELTAC, given: 0")},
        EnglishLine{"NineCrystals", Args({"--crystals", "9"}), 2,
                    WrongUsage("--crystals must be 2, 3, 4, 5, 6, 7, 8 or 10")},
        EnglishLine{"PointsOverTheMost", Args({"--response", "--points=1000001"}), 2,
                    WrongUsage("--points must be a whole number from 2 to 1000000")},
        EnglishLine{"ThreeOutputs", Args({"--spice", "--ladder", "--response"}), 2,
                    WrongUsage("--response, --ladder and --spice cannot be used together")},
        EnglishLine{"UnknownColumn", Args({"--response", "--columns", "offset_hz,s12_db"}), 2,
                    WrongUsage("--columns: unknown column s12_db (frequency_hz, offset_hz, s21_db, phase_deg, "
                               "group_delay_s, s11_db)")},
        EnglishLine{"RippleOfButterworth", Args({"--synthesize", "--type", "butterworth", "--ripple", "1"}), 2,
                    WrongUsage("--ripple works only with --type chebyshev")},
        EnglishLine{"BatchWithoutBandwidth", {"--batch", "krystaly.csv"}, 2,
                    WrongUsage("--batch needs --bandwidth B, the bandwidth in kHz")},
        EnglishLine{"BatchWithFields", Args({"--batch", "krystaly.csv", "--bandwidth", "2.4"}), 2,
                    WrongUsage("--batch reads the crystals from the file and takes no values FS F20 F30 B DELTAC, "
                               "given: 5")},
        EnglishLine{"CapacitorToleranceOverTheWidest", Args({"--tolerance", "--tol-c", "50.5"}), 2,
                    WrongUsage("--tol-c needs the tolerance of the capacitors in %, from 0 to 50")},
        EnglishLine{"NegativeSigma", Args({"--tolerance", "--sigma-fs=-1"}), 2,
                    WrongUsage("--sigma-fs needs the standard deviation of the crystals’ fs in Hz, 0 or more")},
        EnglishLine{"EnvelopeAlone", Args({"--envelope"}), 2, WrongUsage("--envelope works only with --tolerance")},
        EnglishLine{"CrystalWithoutFiles", {"--crystal"}, 2,
                    WrongUsage("--crystal needs at least one Touchstone file (.s2p)")},
        EnglishLine{"CrystalWithACurve", {"--crystal", "a.s2p", "--response"}, 2,
                    WrongUsage("--response cannot be used with --crystal")},
        EnglishLine{"DesignWithoutAValue", {"--diagnose", "filtr.s2p", "--design"}, 2,
                    WrongUsage("--design needs the name of a CSV file with the design’s circuit")},
        EnglishLine{"SecondSweep", {"--diagnose", "a.s2p", "b.s2p", "--design", "navrh.csv"}, 2,
                    WrongUsage("--diagnose and --compare take no further arguments, “b.s2p” given besides")},
        EnglishLine{"BatchFileMissing", {"--batch", "/nonexistent-folder/k.csv", "--bandwidth", "2.4"}, 1,
                    "The file “/nonexistent-folder/k.csv” cannot be opened.\n"},
        EnglishLine{"BatchFileAFolder", {"--batch", "/", "--bandwidth", "2.4"}, 1,
                    "The file “/” cannot be read.\n"}),
    [](const testing::TestParamInfo<EnglishLine>& info) { return info.param.name; });

TEST(LanguageCommand, EnglishHelpDocumentsTheLanguageAndSpeaksOfNoCzechWindow)
{
    const ProcessResult czech = ReportWithLanguage("cs", {"--help"});
    const ProcessResult english = ReportWithLanguage("en", {"--help"});
    EXPECT_EQ(english.exitStatus, 0);
    EXPECT_TRUE(english.out.starts_with("Usage: rx57-report [--crystals N] FS F20 F30 B DELTAC\n"));
    // Pointers, so that the loop does not copy the two results.
    for (const ProcessResult* help : {&czech, &english})
        EXPECT_NE(help->out.find("--lang cs|en"), std::string::npos);
    // Each help must quote the button in its own language. That the English one holds no Czech
    // letters is checked by the Help line of EveryMode.
    EXPECT_NE(czech.out.find("\"Uložit PDF…\""), std::string::npos);
    EXPECT_NE(english.out.find("\"Save PDF…\""), std::string::npos);
    // Equal line counts catch an option documented in one language and forgotten in the other.
    EXPECT_EQ(std::ranges::count(english.out, '\n'), std::ranges::count(czech.out, '\n'));
}

// Where the filter cannot be simulated the core's notices come first; the
// refusal after them is rx57-report's.
TEST(LanguageCommand, RefusalToSimulateEndsInEnglish)
{
    // With F20 and F30 swapped there is no circuit to simulate, which ends with status 3 rather
    // than the 2 of wrong usage. Only the end of standard error is compared, so the notices before
    // it may change their wording.
    const ProcessResult result = ReportWithLanguage("en", Args({"--ladder"}, kSwappedFields));
    EXPECT_EQ(result.exitStatus, 3);
    EXPECT_TRUE(result.err.ends_with("The filter cannot be simulated: a value of the design is not positive "
                                     "(check the order of the frequencies).\n"))
        << result.err;
}

TEST(LanguageCommand, BandwidthWarningIsAWarningInEnglish)
{
    // A bandwidth of 2400 kHz is odd but can be computed, so the curve is still written and the
    // status stays 0. The single newline holds the warning to one line.
    const ProcessResult result = ReportWithLanguage("en", Args({"--response", "--points", "5"}, kHertzFields));
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_TRUE(result.err.starts_with("rx57-report: warning: ")) << result.err;
    EXPECT_EQ(std::ranges::count(result.err, '\n'), 1);
}

// Which language each desktop gets, told by a refusal of an unknown option.
struct Desktop {
    const char* name;
    std::vector<std::string> environment;
    // A list, so that a case can use either spelling of --lang or give it more than once.
    std::vector<std::string> language;  // --lang as given, if at all
    bool english;
};

// Runs the same mistake under different language settings, so that only the language of the
// refusal can differ.
class DesktopChoice : public testing::TestWithParam<Desktop> {};

TEST_P(DesktopChoice, ChoosesTheLanguage)
{
    const Desktop& c = GetParam();
    // --lang comes after the unknown option and the fields. The refusal still has to be in the
    // language asked for, so the program must settle the language before it reports the first
    // mistake it meets.
    std::vector<std::string> arguments = Args({"--builds"});
    arguments.insert(arguments.end(), c.language.begin(), c.language.end());
    const ProcessResult result = ReportIn(c.environment, arguments);
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.err, c.english ? "rx57-report: unknown option --builds\nSee rx57-report --help\n"
                                    : "rx57-report: neznámá volba --builds\nVíce v rx57-report --help\n");
}

// The table sets out the precedence. --lang beats the desktop, and the last --lang beats earlier
// ones. LC_ALL beats LANG, and a LANGUAGE list beginning with cs beats an English LANG. No
// setting, C and POSIX all give Czech, while a language the program does not speak, such as
// German, gives English.
INSTANTIATE_TEST_SUITE_P(
    Lines, DesktopChoice,
    testing::Values(Desktop{"NoneSet", {}, {}, false}, Desktop{"C", {"LANG=C"}, {}, false},
                    Desktop{"CUtf8", {"LANG=C.UTF-8"}, {}, false}, Desktop{"Posix", {"LC_ALL=POSIX"}, {}, false},
                    Desktop{"Czech", {"LANG=cs_CZ.UTF-8"}, {}, false},
                    Desktop{"AmericanEnglish", {"LANG=en_US.UTF-8"}, {}, true},
                    Desktop{"German", {"LANG=de_DE.UTF-8"}, {}, true},
                    Desktop{"AllOverridesLang", {"LANG=cs_CZ.UTF-8", "LC_ALL=en_GB.UTF-8"}, {}, true},
                    Desktop{"LanguageListFirst", {"LANG=en_US.UTF-8", "LANGUAGE=cs:en"}, {}, false},
                    Desktop{"AskedCzechOnEnglish", {"LANG=en_US.UTF-8"}, {"--lang", "cs"}, false},
                    Desktop{"AskedEnglishOnCzech", {"LANG=cs_CZ.UTF-8"}, {"--lang=en"}, true},
                    Desktop{"LastAskedWins", {}, {"--lang=cs", "--lang", "en"}, true}),
    [](const testing::TestParamInfo<Desktop>& info) { return info.param.name; });

// --lang with no language the program speaks is wrong usage, said in the
// desktop's language; after "--" it is a field text like any other.
struct WrongLanguage {
    const char* name;
    std::vector<std::string> environment;
    std::vector<std::string> arguments;
    std::string err;
};

// Here --lang itself is at fault and cannot choose the language of its own refusal, so each case
// states the desktop along with the exact message.
class WrongLanguageLine : public testing::TestWithParam<WrongLanguage> {};

TEST_P(WrongLanguageLine, IsWrongUsage)
{
    const WrongLanguage& c = GetParam();
    const ProcessResult result = ReportIn(c.environment, c.arguments);
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, c.err);
}

// Cases with no language setting expect the Czech text, as those desktops get Czech.
const std::string kWrongLanguageInCzech = "rx57-report: --lang musí být cs nebo en\nVíce v rx57-report --help\n";
const std::string kWrongLanguageInEnglish = "rx57-report: --lang must be cs or en\nSee rx57-report --help\n";

// A valid --lang=en does not make up for an earlier --lang=xx, capitals are not accepted, and a
// bad language is refused even before --help. MissingAtTheEnd writes its fields out because Args
// would put them after --lang, which would then take 4432.19 as its value. After "--" the words
// --lang and en count as fields, so with the five numbers the program reports 7.
INSTANTIATE_TEST_SUITE_P(
    Lines, WrongLanguageLine,
    testing::Values(
        WrongLanguage{"Unknown", {"LANG=C.UTF-8"}, Args({"--lang", "xx"}), kWrongLanguageInCzech},
        WrongLanguage{"UnknownOnAnEnglishDesktop", {"LANG=en_US.UTF-8"}, Args({"--lang=xx"}), kWrongLanguageInEnglish},
        WrongLanguage{"UnknownBeforeAKnownOne", {}, Args({"--lang=xx", "--lang=en"}), kWrongLanguageInCzech},
        WrongLanguage{"CapitalLetters", {}, Args({"--lang", "EN"}), kWrongLanguageInCzech},
        WrongLanguage{"Empty", {}, Args({"--lang="}), kWrongLanguageInCzech},
        WrongLanguage{"MissingAtTheEnd", {}, {"4432.19", "4433.33", "4433.00", "2.4", "10", "--lang"},
                      kWrongLanguageInCzech},
        WrongLanguage{"BeforeHelp", {}, {"--lang", "xx", "--help"}, kWrongLanguageInCzech},
        WrongLanguage{"InCrystalMode", {}, {"--crystal", "a.s2p", "--lang", "xx"}, kWrongLanguageInCzech},
        WrongLanguage{"AfterTheOptionsEnd", {}, {"--", "--lang", "en", "4432.19", "4433.33", "4433.00", "2.4", "10"},
                      "rx57-report: potřebuje pět hodnot FS F20 F30 B DELTAC, zadáno: 7\nVíce v rx57-report --help\n"}),
    [](const testing::TestParamInfo<WrongLanguage>& info) { return info.param.name; });

}  // namespace
}  // namespace rx57::language_command_tests
