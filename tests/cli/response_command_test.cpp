// rx57-report --response: the CSV of the simulated curve, the option values
// it refuses, and every run that does not end complete behaving exactly as
// the report mode does.
#include "tests/cli/csv_rows.h"
#include "tests/cli/wrong_usage.h"
#include "tests/support/run_process.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// A namespace of its own: compiled in a batch with the other tests of
// its program, its helpers keep their short names.
namespace rx57::response_command_tests {
namespace {

using test::ProcessResult;
using test::RunProcess;

// Runs the report program as a separate process and judges it by its exit status, standard output
// and standard error. Invoke builds the command line, and Rows turns the printed CSV into numbers,
// or into nothing when the text has another shape, so the tests assert on its result before they
// touch a point. Two tables of cases drive the option tests and the runs that end early; the
// single tests between them check the curve itself and the frequency order warning. The tests
// share only constants, so they can run in any order.
ProcessResult Invoke(std::vector<std::string> options, std::vector<std::string> fields)
{
    // Options go ahead of the fields, so an option left without its value at the end takes the
    // first field instead. ValueMissingTakesAFieldText depends on this order: "--q" swallows
    // 4432.19 and only 4 values remain.
    options.insert(options.end(), fields.begin(), fields.end());
    return RunProcess(RX57_REPORT_PATH, options);
}

// In the order FS F20 F30 B DELTAC. FS is the lowest frequency, F20 the highest and F30 lies
// between, the order whose breach brings kOrderWarning; tests that expect an empty standard error
// need it kept.
const std::vector<std::string> kDefaults{"4432.19", "4433.33", "4433.00", "2.4", "10"};

struct Row {
    // Hertz from FS, although --span is given in kHz.
    double offset;
    double db;
};

// Nothing when a line is not two plain numbers.
std::optional<std::vector<Row>> Rows(const std::string& csv)
{
    std::istringstream lines(csv);
    std::string line;
    // Output with no line at all fails here as well, so a run that printed nothing gives nullopt,
    // while a header alone gives an empty vector.
    if (!std::getline(lines, line) || line != "offset_hz,s21_db")
        return std::nullopt;
    std::vector<Row> rows;
    while (std::getline(lines, line)) {
        const std::size_t comma = line.find(',');
        if (comma == std::string::npos)
            return std::nullopt;
        std::size_t used = 0;
        const double offset = std::stod(line.substr(0, comma), &used);
        // The number must reach right up to the comma: in "-500,-3" the comma is at 4 and stod
        // uses 4 characters, but "50x,-3" uses 2 of 3 and is refused.
        if (used != comma)
            return std::nullopt;
        const std::string db = line.substr(comma + 1);
        rows.push_back({offset, std::stod(db, &used)});
        // This also refuses a third column: from "0,1,2" the rest is "1,2", of which stod uses 1
        // character of 3. The row already pushed does not matter, since the whole vector is
        // dropped.
        if (used != db.size())
            return std::nullopt;
    }
    return rows;
}

// One type serves both outcomes: a non-empty problem selects the refusal, and rows is then not
// looked at, which is why the refused cases carry 0.
struct OptionCase {
    const char* name;
    std::vector<std::string> options;
    std::size_t rows;     // after the header
    std::string problem;  // of a usage refused; empty for the curve
};

class ResponseOptions : public testing::TestWithParam<OptionCase> {};

TEST_P(ResponseOptions, PrintTheCurveOrRefuseTheUsage)
{
    const OptionCase& c = GetParam();
    const ProcessResult result = Invoke(c.options, kDefaults);
    if (!c.problem.empty()) {
        test::ExpectWrongUsage(result, c.problem);
        return;
    }
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.err, "");
    const auto rows = Rows(result.out);
    // Must be an ASSERT, because the next line dereferences the optional. The message shows only
    // the start of the output, as a full curve has over a thousand lines.
    ASSERT_TRUE(rows) << result.out.substr(0, 200);
    EXPECT_EQ(rows->size(), c.rows);
}

// Shared by four cases: ends reversed, ends equal, no colon, and decimal commas.
const std::string kSpanWanted = "--span potřebuje LO:HI, odchylky od FS v kHz, LO menší než HI";
const std::string kQWanted = "--q potřebuje činitel jakosti krystalu, větší než 0";

// Both spellings are covered, "--name value" and "--name=value", and a value with a leading minus
// after a space, such as "-2.5:4", must be taken as a value. The limit of --points is tried from
// both sides: 2 gives a curve, 1 is refused. The case name becomes part of the test name, so it
// must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Response, ResponseOptions,
    testing::Values(
        OptionCase{"DefaultIs1001Points", {"--response"}, 1001, ""},
        OptionCase{"EveryOptionWithASpace",
                   {"--response", "--c0", "0", "--q", "5000", "--values", "e24", "--variant", "cg", "--points",
                    "11", "--span", "-2.5:4", "--crystals", "10"},
                   11, ""},
        OptionCase{"EveryOptionWithEquals",
                   {"--response", "--c0=6.5", "--q=2e4", "--values=e12pair", "--variant=r", "--points=2",
                    "--span=0:1"},
                   2, ""},
        OptionCase{"E12", {"--response", "--values", "e12"}, 1001, ""},
        OptionCase{"OnePoint", {"--response", "--points", "1"}, 0, "--points musí být celé číslo od 2 do 1000000"},
        OptionCase{"PointsNotAWholeNumber", {"--response", "--points", "10.5"}, 0,
                   "--points musí být celé číslo od 2 do 1000000"},
        OptionCase{"SpanReversed", {"--response", "--span", "1:-1"}, 0, kSpanWanted},
        OptionCase{"SpanEmpty", {"--response", "--span", "1:1"}, 0, kSpanWanted},
        OptionCase{"SpanWithoutColon", {"--response", "--span", "3"}, 0, kSpanWanted},
        OptionCase{"SpanWithDecimalComma", {"--response", "--span", "-1,5:1,5"}, 0, kSpanWanted},
        OptionCase{"ZeroQ", {"--response", "--q", "0"}, 0, kQWanted},
        OptionCase{"NegativeQ", {"--response", "--q=-5"}, 0, kQWanted},
        OptionCase{"NegativeC0", {"--response", "--c0", "-1"}, 0,
                   "--c0 potřebuje kapacitu držáku krystalu v pF, 0 nebo více"},
        OptionCase{"UnknownValues", {"--response", "--values", "e6"}, 0, "--values musí být exact, e24, e12 nebo e12pair"},
        OptionCase{"UnknownVariant", {"--response", "--variant", "rg"}, 0, "--variant musí být r nebo cg"},
        // The first field text becomes the missing value, and one text is short.
        OptionCase{"ValueMissingTakesAFieldText", {"--response", "--q"}, 0,
                   "potřebuje pět hodnot FS F20 F30 B DELTAC, zadáno: 4"},
        OptionCase{"ResponseOptionWithoutResponse", {"--points", "5"}, 0,
                   "--points funguje jen s --response nebo --spice"}),
    [](const testing::TestParamInfo<OptionCase>& info) { return info.param.name; });

TEST(ResponseCommand, SpanInKilohertzGivesEvenOffsetsInHertz)
{
    const ProcessResult result = Invoke({"--response", "--points", "5", "--span", "-1:1"}, kDefaults);
    ASSERT_EQ(result.exitStatus, 0);
    const auto rows = Rows(result.out);
    ASSERT_TRUE(rows);
    std::vector<std::string> offsets;
    std::istringstream lines(result.out);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line))
        offsets.push_back(line.substr(0, line.find(',')));
    // Compared as text, so the way whole hertz are printed is checked too. Five points leave four
    // intervals over 2000 Hz, hence steps of 500.
    EXPECT_EQ(offsets, (std::vector<std::string>{"-1000", "-500", "0", "500", "1000"}));
}

TEST(ResponseCommand, DefaultCurveSpansThreeBandwidthsAndIsPassive)
{
    const ProcessResult result = Invoke({"--response"}, kDefaults);
    const auto rows = Rows(result.out);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1001u);
    std::vector<std::pair<double, double>> curve;
    double peak = -INFINITY;
    // 1001 points have 1000 intervals between them.
    const double step = (rows->back().offset - rows->front().offset) / 1000;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        EXPECT_NEAR((*rows)[i].offset, rows->front().offset + step * static_cast<double>(i), 1e-6);
        // A passive ladder between equal resistances gains nothing.
        EXPECT_LE((*rows)[i].db, 1e-9);
        peak = std::max(peak, (*rows)[i].db);
        curve.emplace_back((*rows)[i].offset, (*rows)[i].db);
    }
    // The passband lies inside the span, with no more loss than a few dB.
    EXPECT_GT(peak, -3);
    // Three of the filter's own -6 dB widths each side of its centre, read
    // off the printed curve to within its sampling.
    const test::PrintedPassband passband = test::PassbandOf(curve);
    // The span is six widths in 1000 steps, so four steps are 2.4 % of a width: for a width of
    // 2400 Hz the step is 14.4 Hz and the tolerance 57.6 Hz.
    EXPECT_NEAR(rows->front().offset, passband.centreHz - 3 * passband.width6Hz, 4 * step);
    EXPECT_NEAR(rows->back().offset, passband.centreHz + 3 * passband.width6Hz, 4 * step);
    // It lies above fs, by less than the bandwidth.
    EXPECT_GT(passband.centreHz, 0);
    // The 2.4 kHz bandwidth field of kDefaults in hertz; the two must change together.
    EXPECT_LT(passband.centreHz, 2400);
}

const std::string kOrderWarning =
    "Upozornění!\n"
    "Vstupní hodnoty frekvencí pravděpodobně nejsou zadány správně!\n"
    "\n"
    "Očekávané hodnoty:\n"
    "1. Hodnota \"1 - Serie ( min kHz )\" má být nejnižší.\n"
    "2. Hodnota \"2 - 20p ( max kHz) )\" má být nejvyšší.\n"
    "3. Hodnota \"3 - 30p\" má být střední.\n";

TEST(ResponseCommand, OrderWarningStillGoesToStandardError)
{
    // FS is now the highest of the three frequencies. The warning does not stop the run, and as
    // Rows accepts standard output, none of the warning can have got into the CSV.
    const ProcessResult result = Invoke({"--response"}, {"4433.5", "4433.33", "4433.00", "2.4", "10"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.err, kOrderWarning);
    const auto rows = Rows(result.out);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->size(), 1001u);
}

TEST(ResponseCommand, SwappedFrequenciesCannotBeSimulated)
{
    // F20 and F30 have changed places. Here the warning comes first and the reason for stopping
    // after it, and not even the CSV header is printed.
    const ProcessResult result = Invoke({"--response"}, {"4432.19", "4433.00", "4433.33", "2.4", "10"});
    EXPECT_EQ(result.exitStatus, 3);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, kOrderWarning
                              + "Filtr nelze simulovat: některá hodnota návrhu není kladná "
                                "(zkontrolujte pořadí frekvencí).\n");
}

struct UnfinishedCase {
    const char* name;
    std::vector<std::string> fields;
};

class UnfinishedRun : public testing::TestWithParam<UnfinishedCase> {};

TEST_P(UnfinishedRun, EndsAsInTheReportMode)
{
    // The report run is the reference, so the cases need no expected status or text. It must fail
    // itself, otherwise the case would no longer show an unfinished run.
    const ProcessResult report = Invoke({}, GetParam().fields);
    const ProcessResult response = Invoke({"--response", "--points", "5"}, GetParam().fields);
    EXPECT_NE(report.exitStatus, 0);
    EXPECT_EQ(response.exitStatus, report.exitStatus);
    EXPECT_EQ(response.out, report.out);
    EXPECT_EQ(response.err, report.err);
}

// Each case spoils the fields in one way, while the options stay valid. 1e-310 is below the
// smallest normal double, about 2.2e-308, yet is not zero, so it differs from the division by zero
// case.
INSTANTIATE_TEST_SUITE_P(
    Response, UnfinishedRun,
    testing::Values(UnfinishedCase{"EmptyField", {"4432.19", "4433.33", "4433.00", "", "10"}},
                    UnfinishedCase{"UnreadableField", {"4432.19", "4433.33", "4433.00", "2.4", "10 pF"}},
                    UnfinishedCase{"DivisionByZero", {"4432.19", "4433.33", "4433.00", "0", "10"}},
                    UnfinishedCase{"InvalidOperationAfterWarning", {"4432.19", "4432.19", "4432.19", "2.4", "10"}},
                    UnfinishedCase{"Overflow", {"4432.19", "4433.33", "4433.00", "2.4", "1e-310"}}),
    [](const testing::TestParamInfo<UnfinishedCase>& info) { return info.param.name; });

}  // namespace
}  // namespace rx57::response_command_tests
