// rx57-report --crystal: crystals measured on a network analyser, each from
// a Touchstone file this test writes from a known crystal with its own few
// lines of the fixture's arithmetic; the fitted values, the batch they make
// for --batch, and each refusal with the file and the line.
#include "tests/cli/csv_rows.h"
#include "tests/support/crystal_sweep_file.h"
#include "tests/support/run_process.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calc/batch/batch_csv.h"

namespace rx57::crystal_command_tests {
namespace {

using test::CsvRows;
using test::ProcessResult;

using test::KnownCrystal;

std::string Touchstone(const KnownCrystal& x, double fixtureOhm, double loHz, double hiHz, int points)
{
    return test::KnownCrystalTouchstone(x, fixtureOhm, loHz, hiHz, points);
}

class CrystalCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() /
                  ("rx57-crystal-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string Write(const std::string& name, const std::string& text) const
    {
        const std::filesystem::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    std::filesystem::path folder_;
};

ProcessResult RunCrystal(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "--crystal");
    return test::RunProcess(RX57_REPORT_PATH, arguments);
}

double Cell(const test::CsvRow& row, std::size_t i) { return std::stod(row.at(i)); }

// 10.7 MHz: a narrow sweep of the series resonance alone, and a wide one
// past fp.
const KnownCrystal kNarrow{10'700'000, 0.012, 15, 3.5e-12};
const KnownCrystal kWide{4'000'000, 0.090, 30, 4e-12};

TEST_F(CrystalCommand, PrintsEachFilesCrystalInTheOrderGiven)
{
    const std::string narrow = Write("X07.s2p", Touchstone(kNarrow, 50, kNarrow.fsHz - 5000, kNarrow.fsHz + 5000, 801));
    const double fpWide = kWide.FpHz();
    const std::string wide = Write("A 1.s2p", Touchstone(kWide, 50, kWide.fsHz - 2000, fpWide + 3000, 1601));
    const ProcessResult run = RunCrystal({narrow, wide});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::vector<test::CsvRow> rows = CsvRows(run.out);
    ASSERT_EQ(rows.size(), 3u) << run.out;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "id,fs_hz,fp_hz,lm_h,cm_ff,rm_ohm,c0_pf,q,rms_db");
    EXPECT_EQ(rows[1][0], "X07");
    EXPECT_EQ(rows[2][0], "A 1");
    const KnownCrystal* known[] = {&kNarrow, &kWide};
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const KnownCrystal& x = *known[r - 1];
        SCOPED_TRACE(rows[r][0]);
        EXPECT_NEAR(Cell(rows[r], 1), x.fsHz, 1);
        EXPECT_NEAR(Cell(rows[r], 3) / x.lmH, 1, 0.01);
        EXPECT_NEAR(Cell(rows[r], 4) / (x.CmF() * 1e15), 1, 0.01);
        EXPECT_NEAR(Cell(rows[r], 5) / x.rmOhm, 1, 0.03);
        EXPECT_NEAR(Cell(rows[r], 7) / x.Q(), 1, 0.03);
        EXPECT_LT(Cell(rows[r], 8), 0.05);  // the noise of the sweep
    }
    // The narrow sweep cannot tell C0: left empty, and said so for that file.
    EXPECT_EQ(rows[1][2], "");
    EXPECT_EQ(rows[1][6], "");
    EXPECT_NE(run.err.find("X07.s2p"), std::string::npos) << run.err;
    EXPECT_NEAR(Cell(rows[2], 6) / 4, 1, 0.02);
    EXPECT_NEAR(Cell(rows[2], 2), fpWide, 1);
}

TEST_F(CrystalCommand, FixtureResistanceIsTheOneGiven)
{
    const std::string path = Write("low.s2p", Touchstone(kNarrow, 12.5, kNarrow.fsHz - 2000, kNarrow.fsHz + 2000, 801));
    const ProcessResult right = RunCrystal({"--fixture-r", "12.5", path});
    ASSERT_EQ(right.exitStatus, 0) << right.err;
    const std::vector<test::CsvRow> rows = CsvRows(right.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NEAR(Cell(rows[1], 5) / kNarrow.rmOhm, 1, 0.03);
    EXPECT_NEAR(Cell(rows[1], 3) / kNarrow.lmH, 1, 0.01);
    // Read as a 50 Ω fixture the same sweep is another crystal.
    const ProcessResult wrong = RunCrystal({path, "--fixture-r=50"});
    ASSERT_EQ(wrong.exitStatus, 0) << wrong.err;
    EXPECT_GT(std::abs(Cell(CsvRows(wrong.out)[1], 5) / kNarrow.rmOhm - 1), 0.5);
}

TEST_F(CrystalCommand, AsBatchFeedsTheBatchMode)
{
    std::vector<std::string> paths;
    for (int i = 0; i < 3; ++i) {
        KnownCrystal x = kNarrow;
        x.fsHz += 60 * i;
        x.lmH *= 1 + 0.01 * i;
        paths.push_back(Write("K" + std::to_string(i + 1) + ".s2p", Touchstone(x, 50, x.fsHz - 5000, x.fsHz + 5000, 801)));
    }
    std::vector<std::string> arguments = paths;
    arguments.push_back("--as-batch");
    const ProcessResult run = RunCrystal(arguments);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const batch::BatchCsvResult read = batch::ReadBatchCsv(run.out);
    ASSERT_FALSE(read.error) << batch::BatchCsvErrorText(*read.error);
    ASSERT_EQ(read.crystals.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const batch::MeasuredCrystal& c = read.crystals[i];
        EXPECT_EQ(c.id, "K" + std::to_string(i + 1));
        EXPECT_NEAR(c.fsKhz * 1e3, kNarrow.fsHz + 60 * double(i), 1);
        ASSERT_TRUE(c.lmH);
        EXPECT_NEAR(*c.lmH / (kNarrow.lmH * (1 + 0.01 * double(i))), 1, 0.01);
        EXPECT_FALSE(c.f20Khz);
        EXPECT_FALSE(c.c0Pf);  // the sweeps do not reach fp
    }
    const std::string batchFile = Write("krystaly.csv", run.out);
    const ProcessResult built = test::RunProcess(RX57_REPORT_PATH, {"--batch", batchFile, "--bandwidth", "0.5", "--crystals", "2"});
    EXPECT_EQ(built.exitStatus, 0) << built.err;
}

TEST_F(CrystalCommand, RefusesEveryBadFileByNameAndLineAndPrintsNothing)
{
    const std::string good = Write("good.s2p", Touchstone(kWide, 50, kWide.fsHz - 2000, kWide.FpHz() + 3000, 1601));
    std::string broken = Touchstone(kNarrow, 50, kNarrow.fsHz - 5000, kNarrow.fsHz + 5000, 401);
    // Line 7, the fifth point: its S11 is no number.
    std::size_t line7 = 0;
    for (int i = 0; i < 6; ++i)
        line7 = broken.find('\n', line7) + 1;
    const std::size_t value = broken.find(' ', line7) + 1;
    broken.replace(value, broken.find(' ', value) - value, "0.5e-1x");
    const std::string bad = Write("bad.s2p", broken);
    const ProcessResult run = RunCrystal({good, bad, (folder_ / "missing.s2p").string()});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("bad.s2p: Řádek 7"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("missing.s2p"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("good.s2p"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace rx57::crystal_command_tests
