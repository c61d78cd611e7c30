// rx57-report --diagnose and --compare: a design printed by --synthesize
// --ladder, built by the test with a part off and "measured" by the test's
// own reader and simulation into a Touchstone file; what the modes print of
// it, and each refusal with its status.
#include "tests/calc/alignment/measured_ladder.h"
#include "tests/cli/csv_rows.h"
#include "tests/support/run_process.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace rx57::diagnose_command_tests {
namespace {

using test::CsvRows;
using test::ProcessResult;

std::string DesignCsv()
{
    static const std::string csv = test::RunProcess(RX57_REPORT_PATH, {"--synthesize", "--ladder", "--crystals", "6",
                                                                       "--q", "200000", "4432.19", "4433.33", "4433.00",
                                                                       "2.4", "10"})
                                       .out;
    return csv;
}

// The ladder swept from 4 kHz below to 7 kHz above the crystals' fs, with
// 0.1 % noise, as hobby software writes it; `shift` moves the whole sweep.
std::string SweepFile(const test::Ladder& built, double shiftHz = 0)
{
    const double fs = built.path[1].kind == test::LadderElementKind::Crystal ? built.path[1].fsHz : built.path[0].fsHz;
    std::string text = "! the test's own simulation\n# Hz S RI R " + std::to_string(built.sourceOhm) + "\n";
    std::mt19937 random(57);
    std::normal_distribution<double> gauss(0, 1e-3 / std::sqrt(2.0));
    constexpr int kPoints = 801;
    for (int i = 0; i < kPoints; ++i) {
        const double hz = fs - 4000 + 11000.0 * i / (kPoints - 1);
        const test::TwoPortAt at = test::LadderAt(built, hz - shiftHz);
        const std::complex<double> s21 = at.s21 * std::complex<double>(1 + gauss(random), gauss(random));
        const std::complex<double> s11 = at.s11 * std::complex<double>(1 + gauss(random), gauss(random));
        char row[300];
        std::snprintf(row, sizeof row, "%.3f %.10e %.10e %.10e %.10e %.10e %.10e %.10e %.10e\n", hz, s11.real(),
                      s11.imag(), s21.real(), s21.imag(), s21.real(), s21.imag(), s11.real(), s11.imag());
        text += row;
    }
    return text;
}

// The ladder as a 50 Ω analyser writes it: both ways, or (a NanoVNA) with
// zeros for S12 and S22.
std::string AnalyserFile(const test::Ladder& built, bool bothWays)
{
    const double fs = built.path[1].kind == test::LadderElementKind::Crystal ? built.path[1].fsHz : built.path[0].fsHz;
    std::string text = "# Hz S RI R 50\n";
    constexpr int kPoints = 801;
    for (int i = 0; i < kPoints; ++i) {
        vna::SweepPoint p = test::LadderAtAnalyser(built, fs - 4000 + 11000.0 * i / (kPoints - 1), 50);
        if (!bothWays)
            p.s12 = p.s22 = 0;
        char row[300];
        std::snprintf(row, sizeof row, "%.3f %.10e %.10e %.10e %.10e %.10e %.10e %.10e %.10e\n", p.hz, p.s11.real(),
                      p.s11.imag(), p.s21.real(), p.s21.imag(), p.s12.real(), p.s12.imag(), p.s22.real(),
                      p.s22.imag());
        text += row;
    }
    return text;
}

class DiagnoseCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() /
                  ("rx57-diagnose-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder_);
        const std::optional<test::Ladder> ladder = test::ParseLadderCsv(DesignCsv());
        ASSERT_TRUE(ladder) << DesignCsv();
        design_ = *ladder;
        designPath_ = Write("navrh.csv", DesignCsv());
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string Write(const std::string& name, const std::string& text) const
    {
        const std::filesystem::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    // The index in the path of the n-th shunt capacitor.
    std::size_t ShuntC(int n) const
    {
        for (std::size_t i = 0; i < design_.path.size(); ++i)
            if (design_.path[i].kind == test::LadderElementKind::ShuntC && n-- == 0)
                return i;
        return design_.path.size();
    }

    std::filesystem::path folder_;
    test::Ladder design_;
    std::string designPath_;
};

TEST_F(DiagnoseCommand, NamesTheCapacitorThatIsOffFirst)
{
    test::Ladder built = design_;
    const std::size_t off = ShuntC(1);
    ASSERT_LT(off, built.path.size());
    built.path[off].cPf *= 1.10;
    const std::string sweep = Write("filtr.s2p", SweepFile(built));
    const ProcessResult run = test::RunProcess(RX57_REPORT_PATH, {"--diagnose", sweep, "--design", designPath_});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "name,quantity,designed,estimated,change_pct,significant");
    const std::vector<test::CsvRow> rows = CsvRows(run.out);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[1][0], design_.path[off].name);
    EXPECT_EQ(rows[1][1], "c_pf");
    EXPECT_EQ(std::stod(rows[1][2]), design_.path[off].cPf);
    EXPECT_NEAR(std::stod(rows[1][3]) / built.path[off].cPf, 1, 0.02);
    EXPECT_EQ(rows[1][5], "yes");
    for (std::size_t r = 2; r < rows.size(); ++r)
        EXPECT_EQ(rows[r][5], "no") << rows[r][0];
}

TEST_F(DiagnoseCommand, ComparesTheFiguresOfBoth)
{
    test::Ladder built = design_;
    built.path[ShuntC(0)].cPf *= 0.9;
    const std::string sweep = Write("filtr.s2p", SweepFile(built));
    const ProcessResult run = test::RunProcess(RX57_REPORT_PATH, {"--compare", sweep, "--design", designPath_});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::vector<test::CsvRow> rows = CsvRows(run.out);
    // The return loss's band is a row of its own: its depth below the
    // design's peak, the same in both columns, as both are read over it.
    ASSERT_EQ(rows.size(), 10u) << run.out;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "figure,designed,measured");
    const std::vector<std::string> names = {"centre_hz", "bw3_hz",       "bw6_hz",         "bw60_hz",
                                            "ripple_db", "loss_db",      "shape_factor",   "return_loss_db",
                                            "return_loss_band_db"};
    for (std::size_t r = 1; r < rows.size(); ++r)
        EXPECT_EQ(rows[r][0], names[r - 1]);
    // The design was asked for 2.4 kHz at -6 dB.
    EXPECT_NEAR(std::stod(rows[3][1]) / 2400, 1, 0.02);
    EXPECT_NE(rows[3][2], "");
    EXPECT_NE(rows[8][2], "");  // the sweep has S11
    EXPECT_EQ(rows[9][1], rows[9][2]);
    EXPECT_NEAR(std::stod(rows[9][1]), std::stod(rows[5][1]), 0.01);  // the design's own ripple
}

// A file of 50 Ω is converted to the design's terminations, and says so;
// one without S12 and S22 cannot be, and says that.
TEST_F(DiagnoseCommand, ComparesAFileOf50OhmsAsReferredToTheTerminations)
{
    ASSERT_GT(design_.sourceOhm, 100.0);
    const std::string both = Write("filtr50.s2p", AnalyserFile(design_, true));
    const ProcessResult run = test::RunProcess(RX57_REPORT_PATH, {"--compare", both, "--design", designPath_});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_NE(run.err.find("filtr50.s2p: Měření vztažené k 50 Ω bylo přepočteno na zakončovací odpory návrhu ("),
              std::string::npos)
        << run.err;
    const std::vector<test::CsvRow> rows = CsvRows(run.out);
    ASSERT_EQ(rows.size(), 10u) << run.out;
    // The filter built as designed: the same passband and the same match.
    EXPECT_NEAR(std::stod(rows[3][2]) / std::stod(rows[3][1]), 1, 0.01) << run.out;
    EXPECT_NEAR(std::stod(rows[8][2]), std::stod(rows[8][1]), 0.5) << run.out;

    const std::string oneWay = Write("nanovna.s2p", AnalyserFile(design_, false));
    const ProcessResult refused = test::RunProcess(RX57_REPORT_PATH, {"--compare", oneWay, "--design", designPath_});
    EXPECT_NE(refused.err.find("nanovna.s2p: Referenční odpor souboru (50 Ω) se liší"), std::string::npos)
        << refused.err;
    EXPECT_NE(refused.err.find("neobsahuje S12 a S22"), std::string::npos) << refused.err;
}

TEST_F(DiagnoseCommand, RefusesWithTheStatusThatSaysWhy)
{
    const std::string good = Write("dobry.s2p", SweepFile(design_));
    std::string broken = SweepFile(design_);
    broken.replace(broken.find('\n', broken.find("# Hz")) + 1, 3, "abc");  // line 3
    const std::string bad = Write("vadny.s2p", broken);
    const std::string badDesign = Write("vadny.csv", "element,name\n");
    const std::string other = Write("jiny.s2p", SweepFile(design_, 60'000));
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string message;
    } cases[] = {
        {{"--diagnose", bad, "--design", designPath_}, 1, "vadny.s2p: Řádek 3"},
        {{"--compare", good, "--design", badDesign}, 1, "vadny.csv: Řádek 1"},
        {{"--diagnose", (folder_ / "chybi.s2p").string(), "--design", designPath_}, 1, "chybi.s2p"},
        {{"--diagnose", other, "--design", designPath_}, 3, "jiny.s2p"},
        {{"--diagnose", good}, 2, "--design"},
        {{"--compare", good, "--design", designPath_, "--values", "e24"}, 2, "--values"},
        {{"--diagnose", good, "--design", designPath_, "--q", "5"}, 2, "--q"},
    };
    for (const auto& c : cases) {
        const ProcessResult run = test::RunProcess(RX57_REPORT_PATH, c.arguments);
        EXPECT_EQ(run.exitStatus, c.status) << c.message << "\n" << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
}  // namespace rx57::diagnose_command_tests
