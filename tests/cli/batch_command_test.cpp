// rx57-report --batch: the filter built of the best crystals of a measured
// batch, read from the sample file a Czech spreadsheet wrote; its summary,
// ladder and curve, the same as the core's, and each refusal with the
// status and the line that say what to correct.
#include "tests/cli/csv_rows.h"
#include "tests/cli/wrong_usage.h"
#include "tests/support/run_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/batch/batch_crystals.h"
#include "calc/batch/batch_csv.h"
#include "calc/batch/batch_design.h"
#include "calc/batch/batch_summary.h"
#include "calc/circuit/ladder_csv.h"

namespace rx57 {
namespace {

using test::CsvRow;
using test::ProcessResult;

// The path comes from the build as a macro. The same file goes to the program as an argument and
// to the tests' own reading of it, so both sides see the same bytes.
const std::string kSample = RX57_BATCH_SAMPLE;

// Puts --batch and the file ahead of the caller's options. The options are taken by value, so a
// test can add to its own vector and invoke again without --batch piling up in it.
ProcessResult Invoke(const std::string& file, std::vector<std::string> options)
{
    options.insert(options.begin(), {"--batch", file});
    return test::RunProcess(RX57_REPORT_PATH, options);
}

using test::Lines;

// Reads byte for byte, so carriage returns survive for the reader to deal with. A file that cannot
// be opened gives an empty string and no error here, so the failure shows later, in what the
// caller checks.
std::string FileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The sample's readings in kHz by id, read here on their own: split at
// ";", the decimal comma made a point.
struct Readings {
    double fs = 0, f20 = 0, f30 = 0;
};

// Does not use ReadBatchCsv, so a reading the core got wrong would not be repeated on the expected
// side. An id that occurs twice keeps its last row, and a cell that does not start with a number
// makes std::stod throw, which fails the test.
std::map<std::string, Readings> SampleReadings()
{
    std::map<std::string, Readings> readings;
    std::vector<std::string> lines = Lines(FileText(kSample));
    // Row 0 is the header and holds no numbers, so it is passed over.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string line = lines[i];
        std::erase(line, '\r');
        // Replacing every comma before the split is sound because cells are separated by
        // semicolons: "A;4432,19;4433,33;4433" gives 4432.19, 4433.33 and 4433. Left as it was,
        // "4432,19" would be read as 4432 in the C locale. A comma inside an id would be changed
        // too.
        std::ranges::replace(line, ',', '.');
        std::istringstream cells(line);
        std::string id, fs, f20, f30;
        std::getline(cells, id, ';');
        std::getline(cells, fs, ';');
        std::getline(cells, f20, ';');
        std::getline(cells, f30, ';');
        readings[id] = {std::stod(fs), std::stod(f20), std::stod(f30)};
    }
    return readings;
}

// The five of the sample whose filter builds as designed with the smallest
// trims: 12 Hz apart in fs but 3.44 mH in Lm, where the five closest in fs
// (8 Hz) spread 6.50 mH and need larger trims. In the order that keeps the
// trims smallest, input first.
const std::vector<std::string> kPlacedIds{"K15", "K19", "K14", "K9", "K10"};

// Checks the sentence lines first and then the table, one row per mesh. The ids in the first line
// are compared as a set, the table rows in the order of kPlacedIds.
TEST(BatchCommand, SummaryNamesTheClosestFiveAndTrimsAllButOne)
{
    const ProcessResult result = Invoke(kSample, {"--bandwidth", "2.4"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const std::vector<std::string> lines = Lines(result.out);
    // Has to be an ASSERT: the rows below are read by index, up to lines[9], without another
    // check.
    ASSERT_GE(lines.size(), 11u);
    const std::string chosen = "Vybrané krystaly (5 z 20): ";
    ASSERT_TRUE(lines[0].starts_with(chosen)) << lines[0];
    // The fixed start of the line holds a colon of its own, so the search begins after it and
    // finds the one that ends the list of ids.
    const std::size_t colon = lines[0].find(':', chosen.size());
    std::set<std::string> ids;
    std::istringstream list(lines[0].substr(chosen.size(), colon - chosen.size()));
    // Ids are split at the comma, and std::ws drops the blank that follows it. With the blank
    // kept, " K19" would not equal "K19" in the set.
    for (std::string id; std::getline(list >> std::ws, id, ',');)
        ids.insert(id);
    EXPECT_EQ(ids, std::set<std::string>(kPlacedIds.begin(), kPlacedIds.end())) << lines[0];
    EXPECT_EQ(lines[0].substr(colon), ": fs v rozpětí 12 Hz, Lm v rozpětí 3.44 mH");
    EXPECT_TRUE(lines[1].starts_with("Postavený filtr: -6 dB šířka ")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("Tentýž návrh ze stejných krystalů")) << lines[2];

    int untrimmed = 0;
    for (std::size_t m = 0; m < kPlacedIds.size(); ++m) {
        const std::string& row = lines[5 + m];
        const std::string position = "X" + std::to_string(m + 1);
        EXPECT_TRUE(row.starts_with(position + " ")) << row;
        // The blanks on both sides make the whole id match: a row for K150 would not pass for K15.
        EXPECT_NE(row.find(" " + kPlacedIds[m] + " "), std::string::npos) << row;
        if (row.ends_with("bez trimru"))
            ++untrimmed;
        else
            EXPECT_NE(row.find("CT" + std::to_string(m + 1) + " = "), std::string::npos) << row;
    }
    // The loop lets any row lack a trim as long as it says so; this count is what holds the table
    // to exactly one such row.
    EXPECT_EQ(untrimmed, 1);
}

// Gives an empty text for a column the row lacks, so comparing a short row fails as an ordinary
// mismatch and does not read past its end. std::stod on that empty text still throws.
std::string Cell(const CsvRow& row, std::size_t column) { return column < row.size() ? row[column] : ""; }

// The defaults differ from the program's own, so that a front end that
// dropped them would fail.
TEST(BatchCommand, LadderCarriesEachCrystalsOwnValuesWithItsTrimBeforeIt)
{
    // Units as the options take them: picofarads for the two capacitances, a plain number for Q.
    // The same constants feed the core's request further down, so the two sides cannot drift
    // apart.
    const double deltaCPf = 12, c0Pf = 3.5, q = 80'000;
    const ProcessResult result =
        Invoke(kSample, {"--bandwidth", "2.4", "--ladder", "--delta-c", "12", "--c0", "3.5", "--q", "80000"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const std::vector<CsvRow> rows = test::CsvRows(result.out);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(result.out.substr(0, result.out.find('\n')), circuit::kLadderCsvHeader);

    const std::map<std::string, Readings> readings = SampleReadings();
    std::vector<std::string> crystalIds;
    std::set<std::string> inductances;
    std::size_t trims = 0;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const CsvRow& row = rows[r];
        // The name is tested as well as the kind, so that a series capacitor which is not a trim
        // is not counted as one.
        if (Cell(row, 0) == "series_c" && Cell(row, 1).starts_with("CT")) {
            ++trims;
            // The trim of mesh k sits just before that mesh's crystal.
            ASSERT_LT(r + 1, rows.size());
            EXPECT_EQ(Cell(rows[r + 1], 0), "crystal") << Cell(row, 1);
            // crystalIds holds the crystals met so far, so its size plus one is the number of the
            // mesh about to come. After two crystals a trim must be CT3; a mesh without a trim
            // leaves its number out, and the later ones do not move up.
            EXPECT_EQ(Cell(row, 1), "CT" + std::to_string(crystalIds.size() + 1));
            EXPECT_GT(std::stod(Cell(row, 2)), 0);
        }
        if (Cell(row, 0) != "crystal")
            continue;
        const std::string id = Cell(row, 1);
        crystalIds.push_back(id);
        ASSERT_TRUE(readings.contains(id)) << id;
        const Readings& own = readings.at(id);
        const double fsHz = std::stod(Cell(row, 5));
        const double lmH = std::stod(Cell(row, 6));
        // The file gives kHz and the ladder Hz: a reading of 4432.19 must come out as 4432190.
        EXPECT_NEAR(fsHz, own.fs * 1000, 1e-6) << id;
        const std::optional<double> lm = batch::InductanceFromReadings(own.fs, own.f20, own.f30, deltaCPf);
        ASSERT_TRUE(lm) << id;
        // The tolerance is relative, a millionth of a millionth of the value, so the printed
        // inductance has to carry nearly all the digits of a double.
        EXPECT_NEAR(lmH, *lm, 1e-12 * *lm) << id;
        EXPECT_DOUBLE_EQ(std::stod(Cell(row, 7)), c0Pf) << id;
        // The loss resistance follows from Q as 2 pi fs Lm / Q. With fs at 4432190 Hz, an Lm of
        // 0.08 H and Q of 80000 it would be about 27.85 ohm. It uses the printed fs and Lm, so it
        // checks that the row agrees with itself.
        EXPECT_NEAR(std::stod(Cell(row, 8)), 2 * std::numbers::pi * fsHz * lmH / q, 1e-9) << id;
        inductances.insert(Cell(row, 6));
    }
    // Other Lm (from --delta-c) and C0 choose and place other crystals: as
    // the core does for the same request.
    batch::BatchRequest request;
    // The core reads the same text as the program, and only its crystals are passed on. A failed
    // reading is not checked here; it would show in the assertion on the design.
    request.batch = batch::ReadBatchCsv(FileText(kSample)).crystals;
    request.bandwidthHz = 2400;
    request.defaults = {deltaCPf, c0Pf, q};
    const batch::BatchOutcome core = batch::DesignFromBatch(request);
    ASSERT_TRUE(core.design) << core.problem;
    std::vector<std::string> placed;
    // A mesh names its crystal by index into the design's crystals, so walking the meshes gives
    // the ids from input to output. They are compared as a vector: the right crystals in another
    // order fail.
    for (const batch::PlacedMesh& mesh : core.design->built.meshes)
        placed.push_back(core.design->crystals[mesh.chosen].id);
    EXPECT_EQ(crystalIds, placed);
    EXPECT_EQ(trims, placed.size() - 1);
    // More than one distinct Lm shows that the crystals kept their own values and were not all
    // given one average.
    EXPECT_GT(inductances.size(), 1u);
}

// Holds only for the default columns, where the offset comes first. at() throws on an empty row,
// so a broken line fails the test.
double Offset(const CsvRow& row) { return std::stod(row.at(0)); }

// Takes the passband from the printed curve itself and checks the ends of the span against it. The
// 2002 rows are the header and 2001 points.
TEST(BatchCommand, CurveSpansThreeBandwidthsAboutTheFilter)
{
    const ProcessResult result = Invoke(kSample, {"--bandwidth", "2.4", "--response", "--points", "2001"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const std::vector<CsvRow> rows = test::CsvRows(result.out);
    ASSERT_EQ(rows.size(), 2002u);
    EXPECT_EQ(rows[0], (CsvRow{"offset_hz", "s21_db"}));
    std::vector<std::pair<double, double>> curve;
    for (std::size_t row = 1; row < rows.size(); ++row)
        curve.emplace_back(Offset(rows[row]), std::stod(rows[row].at(1)));
    // Three -6 dB widths each side of the passband's centre. The span is the
    // ideal filter's and the curve the built one's, so they agree only as
    // closely as the built filter matches its ideal.
    const test::PrintedPassband passband = test::PassbandOf(curve);
    // The whole span is six widths and the tolerance 3 % of it, which is 0.18 of a width. For a
    // width of 2400 Hz the ends lie 7200 Hz from the centre and may be off by 432 Hz.
    EXPECT_NEAR(curve.front().first, passband.centreHz - 3 * passband.width6Hz, 0.03 * 6 * passband.width6Hz);
    EXPECT_NEAR(curve.back().first, passband.centreHz + 3 * passband.width6Hz, 0.03 * 6 * passband.width6Hz);
    // Offsets from the chosen set's average fs; the passband lies above it.
    EXPECT_GT(passband.centreHz, 100);
    EXPECT_LT(passband.centreHz, 2400);
}

// Also covers how options are written: a value joined with "=" or given as the next argument, and
// a span that begins with a minus sign yet is not taken for an option.
TEST(BatchCommand, CurveTakesTheSpanAndColumnsAsGiven)
{
    const ProcessResult result = Invoke(kSample, {"--type", "bessel", "--bandwidth=0.3",
                                                  "--response", "--points=3", "--span", "-1:2", "--columns",
                                                  "s21_db,offset_hz"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const std::vector<CsvRow> rows = test::CsvRows(result.out);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (CsvRow{"s21_db", "offset_hz"}));
    // The span is in kHz and the offsets in Hz. Three points over -1:2 fall on both ends and the
    // middle, (-1000 + 2000) / 2 = 500. The columns were asked for in reverse, so the offset is in
    // column 1.
    EXPECT_DOUBLE_EQ(std::stod(rows[1].at(1)), -1000);
    EXPECT_DOUBLE_EQ(std::stod(rows[2].at(1)), 500);
    EXPECT_DOUBLE_EQ(std::stod(rows[3].at(1)), 2000);
}

// The front end is thin: what it prints is what the core gives for the
// same request, built here from the options' meaning.
struct CoreCase {
    // Becomes part of the test's name, so it must be unique in the suite and made of letters and
    // digits only.
    const char* name;
    std::vector<std::string> options;
    // Has to say the same as the options beside it. A change to one without the other makes the
    // test compare two different designs.
    std::function<void(batch::BatchRequest&)> request;  // beyond the sample, 2.4 kHz and the defaults
};

class BatchAsTheCore : public testing::TestWithParam<CoreCase> {};

batch::BatchRequest RequestOf(const CoreCase& c)
{
    const batch::BatchCsvResult read = batch::ReadBatchCsv(FileText(kSample));
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be used
    // in a function that returns one.
    EXPECT_FALSE(read.error);
    batch::BatchRequest request;
    request.batch = read.crystals;
    request.bandwidthHz = 2400;
    // Runs last, so a case can override anything set above it.
    c.request(request);
    return request;
}

// Runs the program twice for one core design, first for the summary and then, with --ladder added
// to the same options, for the netlist of elements. Both are compared as exact text, so a
// difference in a single printed digit fails.
TEST_P(BatchAsTheCore, SummaryAndLadder)
{
    const CoreCase& c = GetParam();
    const batch::BatchOutcome outcome = batch::DesignFromBatch(RequestOf(c));
    ASSERT_TRUE(outcome.design) << outcome.problem;

    std::vector<std::string> options{"--bandwidth", "2.4"};
    options.insert(options.end(), c.options.begin(), c.options.end());
    const ProcessResult summary = Invoke(kSample, options);
    ASSERT_EQ(summary.exitStatus, 0) << summary.err;
    EXPECT_EQ(Lines(summary.out), batch::BatchSummary(*outcome.design));

    options.push_back("--ladder");
    const ProcessResult ladder = Invoke(kSample, options);
    ASSERT_EQ(ladder.exitStatus, 0) << ladder.err;
    EXPECT_EQ(ladder.out, circuit::LadderCsv(outcome.design->built.circuit));
}

INSTANTIATE_TEST_SUITE_P(
    Designs, BatchAsTheCore,
    testing::Values(
        CoreCase{"TableDesignOfFive", {}, [](batch::BatchRequest&) {}},
        CoreCase{"TableDesignOfEightE12WithOtherDefaults",
                 {"--crystals", "8", "--values", "e12", "--delta-c", "9.5", "--c0", "3", "--q", "60000"},
                 [](batch::BatchRequest& r) {
                     r.crystals = 8;
                     r.values = response::ValueChoice::E12;
                     r.defaults = {9.5, 3, 60'000};
                 }},
        CoreCase{"ChebyshevOfSixAtMinusThree",
                 {"--type", "chebyshev", "--ripple", "0.5", "--edge", "3", "--crystals", "6"},
                 [](batch::BatchRequest& r) {
                     // A synthesis carries its own number of crystals and its own bandwidth, so
                     // both are set here as well; the 2400 Hz repeats what RequestOf has already
                     // put in the request.
                     synthesis::SynthesisInputs inputs;
                     inputs.crystals = 6;
                     inputs.type = synthesis::ResponseType::Chebyshev;
                     inputs.rippleDb = 0.5;
                     inputs.edgeDb = 3;
                     inputs.bandwidthHz = 2400;
                     r.synthesis = inputs;
                 }}),
    [](const testing::TestParamInfo<CoreCase>& info) { return info.param.name; });

// What goes wrong: the status, and the first line of standard error.
struct ErrorCase {
    const char* name;
    const char* file;  // the file's text; nullptr for a file that is not there
    std::vector<std::string> options;
    int status;
    std::string error;  // "@" stands for the file's path
};

class BatchRefused : public testing::TestWithParam<ErrorCase> {
protected:
    void SetUp() override
    {
        // The case's name keeps the folders of different cases apart, so tests running side by
        // side do not remove each other's file.
        folder_ = std::filesystem::temp_directory_path() /
                  ("rx57-batch-" + std::string(GetParam().name));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path folder_;
};

TEST_P(BatchRefused, WithTheStatusAndTheReason)
{
    const ErrorCase& c = GetParam();
    // The accented letter is deliberate in effect: the path is expected back in the error text
    // unchanged, so it also checks a name beyond ASCII.
    const std::string path = (folder_ / "dávka.csv").string();
    // Without a text nothing is written: the folder exists and the file does not, which is the
    // missing file the case wants.
    if (c.file) {
        std::ofstream file(path, std::ios::binary);
        file << c.file;
        // Flushing inside an ASSERT stops the test when the disk did not take the text, so that
        // the program's answer to a half-written file is not judged. The stream closes at the end
        // of this block, before the program runs.
        ASSERT_TRUE(file.flush()) << path;
    }
    const ProcessResult result = Invoke(path, c.options);
    EXPECT_EQ(result.exitStatus, c.status) << result.err;
    EXPECT_EQ(result.out, "");
    std::string expected = c.error;
    if (const std::size_t at = expected.find('@'); at != std::string::npos)
        expected.replace(at, 1, path);
    // Only the first line is compared whole, since a wrong usage may be followed by more.
    EXPECT_EQ(result.err.substr(0, result.err.find('\n')), expected);
    // Status 2 is wrong usage and goes to the shared check, which takes the message without the
    // program's name; each case with status 2 must therefore begin with "rx57-report: ". Refusals
    // with another status must not point to the help, as the command line was not at fault.
    if (c.status == 2)
        test::ExpectWrongUsage(result, expected.substr(std::string_view("rx57-report: ").size()));
    else
        EXPECT_EQ(result.err.find(test::kMoreInHelp), std::string::npos) << result.err;
}

// A well-formed batch of three, two short of the default filter. Cases that expect status 2 with
// five crystals show that the options are judged before the batch is found too small, which would
// give 3.
constexpr const char* kThree = "id;fs_khz;f20_khz;f30_khz\nA;4432,19;4433,33;4433\nB;4432,2;4433,34;4433,01\n"
                               "C;4432,18;4433,32;4432,99\n";

// Status 1 is a file that cannot be opened or read, 2 a wrong command line, 3 a batch with too few
// crystals. Rows in a message count the header: the "x" is in the second crystal, hence row 3, and
// in its third cell.
INSTANTIATE_TEST_SUITE_P(
    Cases, BatchRefused,
    testing::Values(
        ErrorCase{"MissingFile", nullptr, {"--bandwidth", "2.4"}, 1, "Soubor „@“ nelze otevřít."},
        ErrorCase{"NotANumberInRowThree",
                  "id;fs_khz;f20_khz;f30_khz\nA;4432,19;4433,33;4433\nB;4432,2;x;4433,01\n",
                  {"--bandwidth", "2.4"}, 1, "@: Řádek 3, sloupec 3 (f20_khz): „x“ není číslo."},
        ErrorCase{"FewerCrystalsThanTheFilter", kThree, {"--bandwidth", "2.4"}, 3,
                  "Dávka má 3 krystalů, filtr jich potřebuje 5."},
        ErrorCase{"OneShortOfTheFilter", kThree, {"--bandwidth", "2.4", "--crystals", "4"}, 3,
                  "Dávka má 3 krystalů, filtr jich potřebuje 4."},
        ErrorCase{"FieldTextsGiven", kThree, {"--bandwidth", "2.4", "4432.19"}, 2,
                  "rx57-report: --batch čte krystaly ze souboru a hodnoty FS F20 F30 B DELTAC nebere, zadáno: 1"},
        ErrorCase{"OptionAfterDashesIsAFieldText", kThree, {"--bandwidth", "2.4", "--", "--ladder"}, 2,
                  "rx57-report: --batch čte krystaly ze souboru a hodnoty FS F20 F30 B DELTAC nebere, zadáno: 1"},
        ErrorCase{"NoBandwidth", kThree, {"--crystals", "3"}, 2, "rx57-report: --batch potřebuje --bandwidth B, šířku pásma v kHz"},
        ErrorCase{"BandwidthOfNothing", kThree, {"--bandwidth", "0"}, 2,
                  "rx57-report: --bandwidth potřebuje šířku pásma v kHz, větší než 0"},
        ErrorCase{"NineFromTheTable", kThree, {"--bandwidth", "2.4", "--crystals", "9"}, 2,
                  "rx57-report: --crystals musí být s --batch 2, 3, 4, 5, 6, 7, 8 nebo 10, s --type od 2 do 20"},
        ErrorCase{"TwentyOneSynthesized", kThree, {"--bandwidth", "2.4", "--crystals", "21", "--type", "bessel"}, 2,
                  "rx57-report: --crystals musí být s --batch a --type od 2 do 20"},
        ErrorCase{"EdgeWithoutAType", kThree, {"--bandwidth", "2.4", "--edge", "3"}, 2,
                  "rx57-report: --edge funguje s --batch jen spolu s --type"},
        ErrorCase{"Matched", kThree, {"--bandwidth", "2.4", "--ladder", "--match", "50"}, 2,
                  "rx57-report: --match nelze použít s --batch"},
        ErrorCase{"AsASheet", kThree, {"--bandwidth", "2.4", "--sheet", "a.pdf"}, 2,
                  "rx57-report: --sheet nelze použít s --batch"},
        ErrorCase{"AsANetlist", kThree, {"--bandwidth", "2.4", "--spice"}, 2,
                  "rx57-report: --spice nelze použít s --batch"},
        ErrorCase{"Synthesized", kThree, {"--bandwidth", "2.4", "--synthesize"}, 2,
                  "rx57-report: --batch a --synthesize nelze použít spolu"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

// Calls the program directly, since Invoke would add --batch. The five field texts are complete,
// so --delta-c is the one thing left to refuse.
TEST(BatchCommand, BatchOptionsWithoutABatchAreAUsageError)
{
    const ProcessResult result =
        test::RunProcess(RX57_REPORT_PATH, {"--delta-c", "12", "4432.19", "4433.33", "4433.00", "2.4", "10"});
    test::ExpectWrongUsage(result, "--delta-c funguje jen s --batch");
}

}  // namespace
}  // namespace rx57
