// rx57-report --synthesize and the option combinations of every mode: which
// option a usage error names, and that the synthesized filter comes out in
// each of its three forms.
#include "tests/cli/csv_rows.h"
#include "tests/cli/invoke_report.h"
#include "tests/cli/wrong_usage.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

// A namespace of its own: compiled in a batch with the other tests of
// its program, its helpers keep their short names.
namespace rx57::synthesis_command_tests {
namespace {

using test::ProcessResult;

// Checks how the report program treats combinations of options, and what its synthesis prints. One
// table lists command lines that must be refused with a given message, a second lists values at
// the edges of the permitted ranges that must be let through. The remaining tests run a synthesis
// and read its ladder CSV, its report and its response curve, comparing one form with another
// where both describe the same filter. Everything goes through Invoke, which starts a new process
// for each call, so no test depends on another.
const std::vector<std::string>& kDefaults = test::kDefaultFields;

// Every call here leaves the fields at their default, so the runs differ by their options alone.
// The options are taken by value, which lets a test pass the vector of its case without that
// vector being changed by the move.
ProcessResult Invoke(std::vector<std::string> options, const std::vector<std::string>& fields = kDefaults)
{
    return test::InvokeReport(std::move(options), fields);
}

struct UsageCase {
    const char* name;
    std::vector<std::string> options;
    // The complaint expected, in full, including the list of permitted modes or values; a new mode
    // or column in such a list changes several cases at once.
    std::string problem;
};

class WrongCombination : public testing::TestWithParam<UsageCase> {};

TEST_P(WrongCombination, IsAUsageErrorNamingTheOption)
{
    const UsageCase& c = GetParam();
    // The same fields succeed in the tests further down, so the options are the only thing left to
    // complain about.
    test::ExpectWrongUsage(Invoke(c.options), c.problem);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, WrongCombination,
    testing::Values(
        UsageCase{"LadderWithResponse", {"--ladder", "--response"}, "--response a --ladder nelze použít spolu"},
        UsageCase{"SpiceWithLadder", {"--spice", "--ladder"}, "--ladder a --spice nelze použít spolu"},
        UsageCase{"MatchInTheReport", {"--match", "50"}, "--match funguje jen s --response, --ladder, --spice, --sheet nebo --tolerance"},
        UsageCase{"MatchWithSynthesisReport", {"--synthesize", "--match", "50"},
                  "--match funguje jen s --response, --ladder, --spice, --sheet nebo --tolerance"},
        UsageCase{"SheetWithResponse", {"--sheet", "a.pdf", "--response"},
                  "--response a --sheet nelze použít spolu"},
        UsageCase{"SheetWithoutAName", {"--sheet="}, "--sheet potřebuje název souboru PDF"},
        UsageCase{"PointsWithSheet", {"--sheet", "a.pdf", "--points", "5"}, "--points funguje jen s --response nebo --spice"},
        UsageCase{"ColumnsWithLadder", {"--ladder", "--columns", "s21_db"}, "--columns funguje jen s --response"},
        UsageCase{"ColumnsWithSpice", {"--spice", "--columns", "s21_db"}, "--columns funguje jen s --response"},
        UsageCase{"ColumnUnknown", {"--response", "--columns", "offset_hz,s12_db"},
                  "--columns: neznámý sloupec s12_db (frequency_hz, offset_hz, s21_db, phase_deg, group_delay_s, s11_db)"},
        UsageCase{"ColumnNamesAreCaseSensitive", {"--response", "--columns", "S21_DB"},
                  "--columns: neznámý sloupec S21_DB (frequency_hz, offset_hz, s21_db, phase_deg, group_delay_s, s11_db)"},
        UsageCase{"ColumnListEmpty", {"--response", "--columns="},
                  "--columns potřebuje seznam sloupců oddělených čárkou: frequency_hz, offset_hz, s21_db, phase_deg, "
                  "group_delay_s, s11_db"},
        UsageCase{"ColumnEmptyBetweenCommas", {"--response", "--columns", "offset_hz,,s21_db"},
                  "--columns má prázdný název sloupce"},
        UsageCase{"ColumnTrailingComma", {"--response", "--columns", "offset_hz,"}, "--columns má prázdný název sloupce"},
        UsageCase{"ColumnTwice", {"--response", "--columns", "s21_db,offset_hz,s21_db"}, "--columns uvádí s21_db dvakrát"},
        UsageCase{"MatchOfNoOhms", {"--spice", "--match", "0"}, "--match potřebuje impedanci soustavy v ohmech, větší než 0"},
        UsageCase{"SynthesisToBothForms",
                  {"--synthesize", "--response", "--ladder"},
                  "--response a --ladder nelze použít spolu"},
        UsageCase{"PointsWithLadder", {"--ladder", "--points", "5"}, "--points funguje jen s --response nebo --spice"},
        UsageCase{"SpanWithSynthesisReport", {"--synthesize", "--span", "-1:1"}, "--span funguje jen s --response, --spice nebo --sheet"},
        UsageCase{"C0WithoutAMode", {"--c0", "3"}, "--c0 funguje jen s --response, --ladder, --spice, --sheet, --synthesize, --batch nebo --tolerance"},
        UsageCase{"VariantWithSynthesis", {"--synthesize", "--variant", "r"}, "--variant nelze použít s --synthesize"},
        UsageCase{"TypeWithoutSynthesis", {"--ladder", "--type", "bessel"}, "--type funguje jen s --synthesize nebo --batch"},
        UsageCase{"RippleWithoutSynthesis", {"--ripple=0.5"}, "--ripple funguje jen s --synthesize nebo --batch"},
        UsageCase{"EdgeWithResponse", {"--response", "--edge", "3"}, "--edge funguje jen s --synthesize nebo --batch"},
        UsageCase{"RippleWithBessel",
                  {"--synthesize", "--ripple", "0.5", "--type", "bessel"},
                  "--ripple funguje jen s --type chebyshev"},
        UsageCase{"UnknownType", {"--synthesize", "--type", "elliptic"},
                  "--type musí být chebyshev, butterworth, bessel, tables, cohn, qer, gaussian, gaussian-6db, gaussian-12db, "
                  "linear-phase-0.05 nebo linear-phase-0.5"},
        UsageCase{"RippleBelowTheLeast", {"--synthesize", "--ripple", "0.0099"},
                  "--ripple potřebuje zvlnění v propustném pásmu v dB, od 0.01 do 3"},
        UsageCase{"RippleAboveTheMost", {"--synthesize", "--ripple", "3.001"},
                  "--ripple potřebuje zvlnění v propustném pásmu v dB, od 0.01 do 3"},
        UsageCase{"RippleWithDecimalComma", {"--synthesize", "--ripple", "0,5"},
                  "--ripple potřebuje zvlnění v propustném pásmu v dB, od 0.01 do 3"},
        UsageCase{"EdgeOfFour", {"--synthesize", "--edge", "4"}, "--edge musí být 3 nebo 6"},
        UsageCase{"OneCrystalSynthesized", {"--synthesize", "--crystals", "1"},
                  "--crystals musí být s --synthesize od 2 do 20"},
        UsageCase{"TwentyOneCrystalsSynthesized", {"--crystals=21", "--synthesize"},
                  "--crystals musí být s --synthesize od 2 do 20"},
        UsageCase{"NineCrystalsFromTheTables", {"--synthesize", "--type", "tables", "--crystals", "9"},
                  "--crystals musí být s --type tables 2, 3, 4, 5, 6, 7, 8 nebo 10"},
        UsageCase{"TwelveCrystalsWithoutSynthesis", {"--ladder", "--crystals", "12"},
                  "--crystals musí být 2, 3, 4, 5, 6, 7, 8 nebo 10"},
        // "--synthesize" is the value of --q here, not the mode.
        UsageCase{"SynthesizeAsAValue", {"--q", "--synthesize", "--crystals", "12"},
                  "--q potřebuje činitel jakosti krystalu, větší než 0"},
        UsageCase{"SynthesizeAfterTheFields", {"--crystals", "12", "--", "--synthesize"},
                  "--crystals musí být 2, 3, 4, 5, 6, 7, 8 nebo 10"}),
    [](const testing::TestParamInfo<UsageCase>& info) { return info.param.name; });

// Holds no expected text, because the test asks only that the options are not refused, not what
// the synthesis answers.
struct AcceptedCase {
    const char* name;
    std::vector<std::string> options;
};

class AcceptedSynthesis : public testing::TestWithParam<AcceptedCase> {};

// At the edges of every range the options are taken; whether such a filter
// exists is the synthesis's answer, not a usage error.
TEST_P(AcceptedSynthesis, IsNotAUsageError)
{
    const ProcessResult result = Invoke(GetParam().options);
    // 0 means a filter was printed and 3 that none could be made from these values; any other
    // status fails the case.
    EXPECT_TRUE(result.exitStatus == 0 || result.exitStatus == 3) << result.exitStatus << '\n' << result.err;
    // The status alone would not say why a run ended, so the pointer to the help that goes with a
    // usage error must be absent as well.
    EXPECT_EQ(result.err.find(test::kMoreInHelp), std::string::npos) << result.err;
}

// These are the permitted neighbours of values refused above: ripple 0.01 against 0.0099 and 3
// against 3.001, crystals 2 against 1 and 20 against 21, and 10 from the tables, where 9 is
// missing. When a limit moves, both tables need the change.
INSTANTIATE_TEST_SUITE_P(
    Edges, AcceptedSynthesis,
    testing::Values(AcceptedCase{"LeastRipple", {"--synthesize", "--ripple", "0.01"}},
                    AcceptedCase{"MostRipple", {"--synthesize", "--ripple=3", "--type", "chebyshev"}},
                    AcceptedCase{"TwoCrystals", {"--synthesize", "--crystals", "2"}},
                    AcceptedCase{"TwentyCrystalsBeforeTheMode", {"--crystals", "20", "--synthesize"}},
                    AcceptedCase{"TenFromTheTables", {"--synthesize", "--type=tables", "--crystals", "10"}},
                    AcceptedCase{"BesselAtMinusThree", {"--synthesize", "--type", "bessel", "--edge", "3"}}),
    [](const testing::TestParamInfo<AcceptedCase>& info) { return info.param.name; });

using test::Lines;

TEST(SynthesisCommand, LadderHasTheCrystalsAskedForBetweenTwoTerminations)
{
    const ProcessResult result = Invoke({"--synthesize", "--crystals", "6", "--ladder"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const std::vector<std::string> lines = Lines(result.out);
    // One header, two terminations and six crystals make 9 lines; the capacitors come on top, so
    // this is a lower bound. It must be an ASSERT, since the lines below index the vector and call
    // back() on it.
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[0], "element,name,c_pf,l_uh,r_ohm,fs_hz,lm_h,c0_pf,rm_ohm");
    EXPECT_TRUE(lines[1].starts_with("termination,")) << lines[1];
    EXPECT_TRUE(lines.back().starts_with("termination,")) << lines.back();
    // The prefix counted includes the comma, so only rows whose whole first column is "crystal"
    // are added.
    int crystals = 0;
    for (const std::string& line : lines)
        crystals += line.starts_with("crystal,") ? 1 : 0;
    EXPECT_EQ(crystals, 6);
}

TEST(SynthesisCommand, ReportNamesTheTypeAndListsEveryElement)
{
    const ProcessResult report = Invoke({"--synthesize", "--ripple", "0.5", "--crystals", "4"});
    ASSERT_EQ(report.exitStatus, 0) << report.err;
    const std::vector<std::string> lines = Lines(report.out);
    ASSERT_GE(lines.size(), 2u);
    // No --type is given, so this also fixes Chebyshev as the default type. The ripple keeps its
    // decimal point in the Czech text, and the line starts with a space.
    EXPECT_EQ(lines[1], " Syntéza: Čebyšev 0.5 dB, 4 krystaly");
    // Must repeat the options of the report above exactly, with only --ladder added; with another
    // number of crystals the two would list different elements.
    const ProcessResult ladder = Invoke({"--synthesize", "--ripple", "0.5", "--crystals", "4", "--ladder"});
    for (const std::string& row : Lines(ladder.out)) {
        if (row.starts_with("element,"))
            continue;
        // The name is the second column. In a row that begins "crystal,X1," the first comma is at
        // 7, so the name starts at 8 and the next comma, at 10, gives it a length of 2.
        const std::size_t nameAt = row.find(',') + 1;
        const std::string name = row.substr(nameAt, row.find(',', nameAt) - nameAt);
        // The name is searched for with a space on both sides, so a line for "C12" does not pass
        // for "C1".
        bool listed = false;
        for (const std::string& line : lines)
            listed = listed || line.starts_with(" " + name + " ");
        EXPECT_TRUE(listed) << name;
    }
}

// Offsets stay from FS, but the default span is centred on the filter,
// whose passband lies above FS, and is three of its -6 dB bandwidths each
// side, as "Návrh" plots it; the report prints that bandwidth to the hertz.
TEST(SynthesisCommand, CurveSpansThreeBandwidthsAboutTheFilter)
{
    // Three points are enough, as they are the two ends of the default span and its middle.
    const ProcessResult result = Invoke({"--synthesize", "--response", "--points", "3"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const std::vector<std::string> lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "offset_hz,s21_db");
    // Takes an index into lines, where 0 is the header, so the points are 1, 2 and 3.
    const auto offset = [&](std::size_t line) { return std::stod(lines[line].substr(0, lines[line].find(','))); };
    const ProcessResult report = Invoke({"--synthesize"});
    const std::string caption = "Šířka pásma -6 dB = ";
    const std::size_t at = report.out.find(caption);
    ASSERT_NE(at, std::string::npos) << report.out;
    // find and size both count bytes, so the accented letters of the caption do not shift the
    // position. stod skips the blanks before the number and stops at the text after it; the factor
    // turns kHz into hertz.
    const double achievedHz = std::stod(report.out.substr(at + caption.size())) * 1000;
    // Three widths each side make six. The printed width may be off by half a hertz from rounding,
    // which grows to 3 Hz over the span: a width of 2400 Hz would allow 14397 to 14403.
    EXPECT_NEAR(offset(3) - offset(1), 6 * achievedHz, 6 * 0.5);
    EXPECT_NEAR((offset(1) + offset(3)) / 2, offset(2), 1e-6);
    // FS itself is offset 0, so a span centred on FS instead of on the filter would fail here.
    EXPECT_GT(offset(2), 100);
    EXPECT_LT(offset(2), 2400);
}

}  // namespace
}  // namespace rx57::synthesis_command_tests
