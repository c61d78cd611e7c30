// rx57-report --tolerance: the builds of whichever design the command line
// selects, printed as the core's analysis of the same circuit, sweep and
// seed; the envelope of their curves; and the options it refuses.
#include "tests/cli/csv_rows.h"
#include "tests/cli/invoke_report.h"
#include "tests/cli/wrong_usage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calc/batch/batch_csv.h"
#include "calc/batch/batch_design.h"
#include "calc/calculation.h"
#include "calc/captions.h"
#include "calc/circuit/chosen_values.h"
#include "calc/circuit/circuit_response.h"
#include "calc/circuit/matching.h"
#include "calc/designs.h"
#include "calc/response/design_circuit.h"
#include "calc/synthesis/synthesis.h"
#include "calc/tolerance/tolerance.h"

// A namespace of its own: compiled in a batch with the other tests of
// its program, its helpers keep their short names.
namespace rx57::tolerance_command_tests {
namespace {

using test::CsvRow;
using test::ProcessResult;

// The path comes from the build as a macro. The batch case's command line and BatchRequest both
// read this one file, so the program and the core design from the same readings.
const std::string kSample = RX57_BATCH_SAMPLE;
// The command line takes B in kHz and the core in Hz: the batch case's 2.4 is 2400 here, and the
// two must be changed together.
constexpr double kBandwidthHz = 2400;  // B of the default fields and of the batch cases

ProcessResult Invoke(const std::vector<std::string>& arguments)
{
    return test::RunProcess(RX57_REPORT_PATH, arguments);
}

// The fields go after the options, so an option that takes a value must already carry it in
// `options`; otherwise the first field would stand where its value belongs.
std::vector<std::string> WithFields(std::vector<std::string> options)
{
    options.insert(options.end(), test::kDefaultFields.begin(), test::kDefaultFields.end());
    return options;
}

// The run of the default fields, as the report's calculation makes it.
WorkingValues DefaultRun(int crystals, std::optional<DesignValues>& design)
{
    const std::vector<std::string>& f = test::kDefaultFields;
    WorkingValues values;
    // The result is dereferenced unchecked, so `crystals` must be a count for which a design
    // exists.
    const int filterIndex = DesignForCrystals(crystals)->filterIndex;
    const RunOutcome outcome = Calculate({f[0], f[1], f[2], f[3], f[4], kCaptionSeries, kCaption20p, kCaption30p},
                                         [&] { return filterIndex; }, values);
    // EXPECT, not ASSERT, because a function that returns a value cannot use ASSERT. After an
    // incomplete run `design` may be empty, and callers test it before use.
    EXPECT_EQ(outcome.end, RunEnd::Complete);
    design = outcome.design;
    return outcome.values;
}

// The request for `circuit` as the mode's curve is offset from
// `referenceHz`, before the options that change it.
tolerance::Request RequestFor(const circuit::Circuit& circuit, double referenceHz)
{
    tolerance::Request request;
    request.circuit = circuit;
    // The sweep is derived from the circuit as it is handed in, so any matching has to be part of
    // `circuit` before this call. Trials, seed, spreads and limits set on the request later leave
    // the sweep as it is.
    request.sweep = tolerance::SweepFor(circuit, referenceHz, kBandwidthHz);
    request.target.bandwidthHz = kBandwidthHz;
    return request;
}

// A helper that finds no circuit gives the empty request, which the
// analysis refuses, so the case fails rather than crashes.
tolerance::Request TableRequest(int crystals, const response::ResponseInputs& inputs)
{
    std::optional<DesignValues> design;
    const WorkingValues values = DefaultRun(crystals, design);
    const std::optional<circuit::Circuit> circuit =
        design ? response::DesignCircuit(*design, values, inputs) : std::nullopt;
    if (!circuit) {
        ADD_FAILURE() << "no table design of " << crystals;
        return {};
    }
    // Fs is in kHz and the reference in Hz, hence the factor of 1000.
    return RequestFor(*circuit, values.Fs * 1000);
}

// Matched to 50 ohms where --match matches, as the workbench does: at the
// centre of the -6 dB band of the plotted curve of 1001 points, three of
// the filter's -6 dB bandwidths each side of the centre the synthesis measured.
tolerance::Request MatchedSynthesisRequest(synthesis::SynthesisInputs inputs)
{
    std::optional<DesignValues> design;
    // Only Fs and Lm are taken from this run, so the 5 here does not set the order of the
    // synthesized filter; that stays inputs.crystals, which is 8 in the matched case.
    const WorkingValues values = DefaultRun(5, design);
    inputs.fsHz = values.Fs * 1000;
    inputs.lmH = values.Lm;
    inputs.bandwidthHz = kBandwidthHz;
    const synthesis::SynthesisOutcome synthesized = synthesis::Synthesize(inputs);
    if (!synthesized.filter) {
        ADD_FAILURE() << synthesized.message;
        return {};
    }
    // Exact values, as the command line of the matched case gives no --values.
    const circuit::Circuit used = circuit::WithChosenValues(synthesized.filter->circuit, response::ValueChoice::Exact);
    const synthesis::Achieved& achieved = synthesized.filter->achieved;
    // The synthesis gives its centre as an absolute frequency, while the sweep takes offsets from
    // fs. With a centre 1200 Hz above fs and a -6 dB width of 2400 Hz, the half span is 7200 Hz,
    // so the sweep runs from -6000 to 8400 Hz and its 1001 points lie 14.4 Hz apart.
    const double centreOffsetHz = achieved.centreHz - inputs.fsHz;
    const double halfSpanHz = 3 * achieved.bandwidth6Hz;
    const response::Figures plotted = response::Analyse(
        circuit::SweepCircuit(used, inputs.fsHz, centreOffsetHz - halfSpanHz, centreOffsetHz + halfSpanHz, 1001));
    // The centre read off the plotted points can differ a little from the one the synthesis
    // measured, and the matching must use the plotted one to give the same circuit as the program.
    // The synthesis's own centre stands in only when the curve yields none.
    const double centreHz = inputs.fsHz + plotted.centreOffsetHz.value_or(centreOffsetHz);
    // Two different frequencies are at work here: the matching is laid out at the band centre, but
    // the offsets of the request are still counted from fs.
    return RequestFor(circuit::WithMatching(used, circuit::Matching{}, centreHz), inputs.fsHz);
}

tolerance::Request BatchRequest()
{
    std::ifstream file(kSample, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const batch::BatchCsvResult read = batch::ReadBatchCsv(text);
    EXPECT_FALSE(read.error);
    batch::BatchRequest request;
    request.batch = read.crystals;
    request.bandwidthHz = kBandwidthHz;
    const batch::BatchOutcome outcome = batch::DesignFromBatch(request);
    if (!outcome.design) {
        ADD_FAILURE() << outcome.problem;
        return {};
    }
    // The reference is the average fs of the batch, already in Hz, so it is not multiplied as in
    // TableRequest.
    return RequestFor(outcome.design->built.circuit, outcome.design->average.fsHz);
}

tolerance::Analysis Analysed(const tolerance::Request& request)
{
    const auto result = tolerance::Analyse(request, 0);
    // A refused request fails here, and std::get then throws std::bad_variant_access, which ends
    // the test. The empty requests of the helpers above end this way instead of being compared
    // with the program's output.
    EXPECT_TRUE(std::holds_alternative<tolerance::Analysis>(result));
    return std::get<tolerance::Analysis>(result);
}

// The cells after the first read back as numbers; nothing for an empty one.
std::vector<std::optional<double>> Numbers(const CsvRow& row)
{
    std::vector<std::optional<double>> numbers;
    // Cell 0 is the row's label. A row "loss_db,1.5,2,3" gives {1.5, 2, 3}, and "loss_db,,," gives
    // three empty values, still one per column. A cell that is not a number makes std::stod throw,
    // which also fails the test.
    for (std::size_t i = 1; i < row.size(); ++i)
        numbers.push_back(row[i].empty() ? std::nullopt : std::optional(std::stod(row[i])));
    return numbers;
}

// When no build had the figure, its percentiles mean nothing and the program is to print empty
// cells. Three nullopts match what Numbers makes of such a row, so a printed 0 would not pass for
// a missing figure.
std::vector<std::optional<double>> Expected(const tolerance::FigureSpread& figure)
{
    if (figure.measured == 0)
        return {std::nullopt, std::nullopt, std::nullopt};
    return {figure.percentiles.p5, figure.percentiles.p50, figure.percentiles.p95};
}

struct DesignCase {
    // Becomes the last part of the test's name, so it must be unique within the suite and made of
    // letters, digits and underscores only.
    const char* name;
    std::vector<std::string> arguments;
    // A callable rather than a finished request: the design or synthesis then runs inside the test
    // itself, so a failure reported by a helper is counted against the right case.
    std::function<tolerance::Request()> request;
};

class ToleranceAsTheCore : public testing::TestWithParam<DesignCase> {};

// Each number is the shortest text of its double, so it reads back as
// exactly the core's.
TEST_P(ToleranceAsTheCore, PrintsTheFiguresAndTheYield)
{
    const DesignCase& c = GetParam();
    const tolerance::Analysis analysis = Analysed(c.request());
    const ProcessResult result = Invoke(c.arguments);
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const std::vector<CsvRow> rows = test::CsvRows(result.out);
    // One header, four figures and the yield: 1 + 4 + 1. ASSERT, because the rows are indexed
    // below without another check of their number.
    ASSERT_EQ(rows.size(), 6u) << result.out;
    EXPECT_EQ(rows[0], (CsvRow{"figure", "p5", "p50", "p95"}));
    // In the order of the printed rows. Entry i is compared with row 1 + i, so "centre_hz", entry
    // 2, must be in row 3.
    const std::pair<const char*, const tolerance::FigureSpread*> figures[] = {
        {"bw6_hz", &analysis.bandwidth6Hz},
        {"ripple_db", &analysis.rippleDb},
        {"centre_hz", &analysis.centreHz},
        {"loss_db", &analysis.lossDb},
    };
    for (std::size_t i = 0; i < std::size(figures); ++i) {
        ASSERT_EQ(rows[1 + i].size(), 4u) << figures[i].first;
        EXPECT_EQ(rows[1 + i][0], figures[i].first);
        // Compared without a tolerance, so a different seed, sweep or order of draws would show
        // even in the last digit.
        EXPECT_EQ(Numbers(rows[1 + i]), Expected(*figures[i].second)) << figures[i].first;
    }
    EXPECT_EQ(rows[5][0], "yield");
    const tolerance::Yield& yield = analysis.yield;
    // The yield shares the header of the percentiles, but its three cells are the low bound, the
    // fraction itself and the high bound, in that order.
    EXPECT_EQ(Numbers(rows[5]), (std::vector<std::optional<double>>{yield.low, yield.fraction, yield.high}));
}

// The spreads and limits differ from the defaults, so that an option the
// front end dropped would show.
INSTANTIATE_TEST_SUITE_P(
    Designs, ToleranceAsTheCore,
    testing::Values(
        DesignCase{"TableDesignWithDefaultTrials", WithFields({"--tolerance"}),
                   [] { return TableRequest(5, {}); }},
        DesignCase{"TableDesignOfSixE12WithEveryOption",
                   WithFields({"--tolerance", "--trials", "200", "--seed", "9", "--tol-c", "2", "--dist", "normal",
                               "--sigma-fs", "35", "--tol-lm", "1", "--tol-c0=0.2", "--target-bw", "8",
                               "--target-ripple", "2.5", "--target-loss", "4", "--crystals", "6", "--values", "e12",
                               "--c0", "3", "--q", "80000"}),
                   [] {
                       // The holder capacitance, Q and value series shape the circuit, so they
                       // must be set before TableRequest builds it. Trials, spreads and limits
                       // only steer the analysis and are set on the finished request.
                       response::ResponseInputs inputs;
                       inputs.c0Pf = 3;
                       inputs.q = 80'000;
                       inputs.values = response::ValueChoice::E12;
                       tolerance::Request r = TableRequest(6, inputs);
                       r.trials = 200;
                       r.seed = 9;
                       // Filled by position: --tol-c 2, --dist normal, --sigma-fs 35, --tol-lm 1
                       // and --tol-c0 0.2. Reordering the members of the struct would silently
                       // change what this line means.
                       r.spreads = {2, tolerance::Spread::Normal, 35, 1, 0.2};
                       // A percentage of the target width that RequestFor has set: 8 % of 2400 Hz
                       // is 192 Hz.
                       r.target.bandwidthPercent = 8;
                       r.target.rippleDb = 2.5;
                       r.target.lossDb = 4;
                       return r;
                   }},
        DesignCase{"SynthesizedChebyshevOfEightMatched",
                   WithFields({"--synthesize", "--ripple", "0.5", "--crystals", "8", "--match", "50", "--tolerance",
                               "--trials", "200", "--tol-c", "3"}),
                   [] {
                       synthesis::SynthesisInputs inputs;
                       inputs.rippleDb = 0.5;
                       inputs.crystals = 8;
                       tolerance::Request r = MatchedSynthesisRequest(inputs);
                       r.trials = 200;
                       // Only the capacitor spread is replaced. The seed and the other spreads
                       // keep their defaults in the request, just as the command line leaves them
                       // out.
                       r.spreads.capacitorPercent = 3;
                       return r;
                   }},
        DesignCase{"BatchOfTheSample",
                   {"--batch", kSample, "--bandwidth", "2.4", "--tolerance", "--trials", "200", "--sigma-fs", "0"},
                   [] {
                       tolerance::Request r = BatchRequest();
                       r.trials = 200;
                       // Zero is a value like any other: --sigma-fs 0 must reach the core as 0 and
                       // not be taken for an option that was not given.
                       r.spreads.fsSigmaHz = 0;
                       return r;
                   }}),
    [](const testing::TestParamInfo<DesignCase>& info) { return info.param.name; });

TEST(ToleranceCommand, EnvelopeHasARowPerPointOfTheSweepInOrder)
{
    const ProcessResult result = Invoke(WithFields({"--tolerance", "--envelope", "--trials", "200"}));
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const std::vector<CsvRow> rows = test::CsvRows(result.out);
    // The core's sweep for the same design. It does not depend on the number of trials, so the
    // request can keep its default while the program runs 200.
    const tolerance::Sweep sweep = TableRequest(5, {}).sweep;
    ASSERT_EQ(rows.size(), 1u + sweep.points);
    EXPECT_EQ(rows[0], (CsvRow{"offset_hz", "p5_db", "p50_db", "p95_db"}));
    // The first and last offsets are held to the ends of the sweep within a millionth of a hertz,
    // which leaves room for rounding in how the points are spaced.
    EXPECT_NEAR(std::stod(rows[1][0]), sweep.loOffsetHz, 1e-6);
    EXPECT_NEAR(std::stod(rows.back()[0]), sweep.hiOffsetHz, 1e-6);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 4u) << "row " << i;
        // Percentiles of the same set of builds cannot cross, so at each offset p5 <= p50 <= p95.
        // Equality is allowed, as the builds may agree at a point.
        const double p5 = std::stod(rows[i][1]), p50 = std::stod(rows[i][2]), p95 = std::stod(rows[i][3]);
        EXPECT_LE(p5, p50) << rows[i][0];
        EXPECT_LE(p50, p95) << rows[i][0];
    }
}

TEST(ToleranceCommand, SameSeedRepeatsAndAnotherSeedDraws)
{
    // Ends with --seed, so the lambda must append the number before WithFields adds the fields.
    const std::vector<std::string> options{"--tolerance", "--trials", "200", "--seed"};
    auto seeded = [&](const std::string& seed) {
        std::vector<std::string> arguments = options;
        arguments.push_back(seed);
        const ProcessResult result = Invoke(WithFields(arguments));
        EXPECT_EQ(result.exitStatus, 0) << result.err;
        return result.out;
    };
    const std::string first = seeded("11");
    // The whole output is compared as text. A repeated seed must reproduce each digit, while
    // another seed must change at least one.
    EXPECT_EQ(seeded("11"), first);
    EXPECT_NE(seeded("12"), first);
}

// B asked at -3 dB is not the -6 dB width: the target is the one the
// design has, so exact parts meet it, where B itself would be missed by far.
TEST(ToleranceCommand, ADesignAskedAtMinusThreeIsHeldToItsOwnSixDbWidth)
{
    const ProcessResult result =
        Invoke(WithFields({"--synthesize", "--edge", "3", "--ripple", "0.5", "--crystals", "8", "--tolerance",
                           "--trials", "5", "--tol-c", "0", "--sigma-fs", "0", "--tol-c0", "0", "--target-bw", "1"}));
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const std::vector<CsvRow> rows = test::CsvRows(result.out);
    ASSERT_EQ(rows.size(), 6u) << result.out;
    // The low bound is compared with itself, so any text passes there: even when all 5 builds meet
    // the target, so few trials need not give a low bound of 1. Only the fraction and the high
    // bound are pinned.
    EXPECT_EQ(rows[5], (CsvRow{"yield", rows[5][1], "1", "1"}));
    // Row 1 is bw6_hz and cell 2 its median. It must exceed 1.01 * 2400 = 2424 Hz, or the case
    // would pass just as well with B as the target and prove nothing.
    EXPECT_GT(std::stod(rows[1][2]), 1.01 * kBandwidthHz);  // B itself would fail the 1 %
}

// The widest spreads the analysis draws from are options in range; past
// them the command line is refused (ToleranceRefused).
TEST(ToleranceCommand, TheWidestSpreadsAreTaken)
{
    // 50 is itself in range, and LmTolerancePastTheWidest refuses 50.01, so the two tests hold the
    // limit from both sides. Five trials are enough, as the figures are not looked at.
    const ProcessResult result =
        Invoke(WithFields({"--tolerance", "--trials", "5", "--tol-c", "50", "--tol-lm", "50"}));
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.err, "");
}

struct UsageCase {
    const char* name;
    std::vector<std::string> arguments;
    // The message without the program's name, which ExpectWrongUsage puts in front.
    std::string problem;
};

class ToleranceRefused : public testing::TestWithParam<UsageCase> {};

TEST_P(ToleranceRefused, AsAUsageErrorNamingTheOption)
{
    const UsageCase& c = GetParam();
    test::ExpectWrongUsage(Invoke(c.arguments), c.problem);
}

// Shared by a count below the range, one above it and one that is not whole: 0, 5001 and 200.5 get
// the same answer.
const std::string kTrialsRange = "--trials musí být celé číslo od 1 do 5000";

// Values come both as a separate argument and after "=", and both forms must be understood.
// "--seed", "-1" is answered with the range of the seed, so an argument that starts with a dash
// still counts as the value. "2,5" is refused as a whole rather than read as 2. In the conflicts,
// the message names the other option first and --tolerance last, whichever was typed first.
INSTANTIATE_TEST_SUITE_P(
    Options, ToleranceRefused,
    testing::Values(
        UsageCase{"NoTrials", WithFields({"--tolerance", "--trials", "0"}), kTrialsRange},
        UsageCase{"OneTrialOverTheMost", WithFields({"--tolerance", "--trials=5001"}), kTrialsRange},
        UsageCase{"TrialsNotWhole", WithFields({"--tolerance", "--trials", "200.5"}), kTrialsRange},
        UsageCase{"SeedNegative", WithFields({"--tolerance", "--seed", "-1"}),
                  "--seed musí být celé číslo, 0 nebo více"},
        UsageCase{"CapacitorToleranceNegative", WithFields({"--tolerance", "--tol-c", "-1"}),
                  "--tol-c potřebuje toleranci kondenzátorů v %, od 0 do 50"},
        UsageCase{"LmTolerancePastTheWidest", WithFields({"--tolerance", "--tol-lm=50.01"}),
                  "--tol-lm potřebuje toleranci Lm krystalů v %, od 0 do 50"},
        UsageCase{"CapacitorToleranceWithDecimalComma", WithFields({"--tolerance", "--tol-c", "2,5"}),
                  "--tol-c potřebuje toleranci kondenzátorů v %, od 0 do 50"},
        UsageCase{"FsSigmaNotANumber", WithFields({"--tolerance", "--sigma-fs", "dvacet"}),
                  "--sigma-fs potřebuje směrodatnou odchylku fs krystalů v Hz, 0 nebo více"},
        UsageCase{"C0ToleranceJustBelowZero", WithFields({"--tolerance", "--tol-c0=-0.01"}),
                  "--tol-c0 potřebuje toleranci C0 krystalů v pF, 0 nebo více"},
        UsageCase{"LossLimitNegative", WithFields({"--tolerance", "--target-loss", "-3"}),
                  "--target-loss potřebuje největší vložný útlum v dB, 0 nebo více"},
        UsageCase{"DistributionUnknown", WithFields({"--tolerance", "--dist", "gauss"}),
                  "--dist musí být uniform nebo normal"},
        UsageCase{"TrialsWithoutTolerance", WithFields({"--trials", "200"}), "--trials funguje jen s --tolerance"},
        UsageCase{"EnvelopeWithoutTolerance", WithFields({"--response", "--envelope"}),
                  "--envelope funguje jen s --tolerance"},
        UsageCase{"WithASheet", WithFields({"--tolerance", "--sheet", "a.pdf"}), "--sheet nelze použít s --tolerance"},
        UsageCase{"WithANetlist", WithFields({"--spice", "--tolerance"}), "--spice nelze použít s --tolerance"},
        UsageCase{"WithTheLadder", WithFields({"--tolerance", "--ladder"}), "--ladder nelze použít s --tolerance"},
        UsageCase{"WithTheCurve", WithFields({"--tolerance", "--response"}), "--response nelze použít s --tolerance"},
        UsageCase{"WithPoints", WithFields({"--tolerance", "--points", "11"}), "--points nelze použít s --tolerance"},
        UsageCase{"WithColumns", WithFields({"--tolerance", "--columns", "s21_db"}),
                  "--columns nelze použít s --tolerance"},
        UsageCase{"BatchLadder", {"--batch", kSample, "--bandwidth", "2.4", "--tolerance", "--ladder"},
                  "--ladder nelze použít s --tolerance"}),
    [](const testing::TestParamInfo<UsageCase>& info) { return info.param.name; });

}  // namespace
}  // namespace rx57::tolerance_command_tests
