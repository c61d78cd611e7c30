// One crystal's sweep written in each dialect of Touchstone the analysers
// write, imported as the front ends import it: every dialect gives the
// crystal the test made it from. The ids, the CSV of fitted values and the
// batch row that follow.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "calc/batch/batch_csv.h"
#include "calc/vna/crystal_import.h"
#include "tests/support/crystal_sweep_file.h"

namespace rx57::vna {
namespace crystal_import_tests {
namespace {

using test::KnownCrystal;

const KnownCrystal kCrystal{9'000'150.0, 0.0175, 14, 4.2e-12};

double DegreesOf(std::complex<double> z) { return std::arg(z) * 180 / std::numbers::pi; }

// A file's rows from the crystal's sweep in its 50 Ω fixture, ±6 kHz and
// past fp; `row` writes one point (frequency in Hz, S21, S11).
std::string Rows(const std::function<std::string(double, std::complex<double>, std::complex<double>)>& row)
{
    std::string text;
    const double lo = kCrystal.fsHz - 6000, hi = kCrystal.FpHz() + 9000;
    constexpr int kPoints = 1201;
    for (int i = 0; i < kPoints; ++i) {
        const double hz = std::round(lo + (hi - lo) * i / (kPoints - 1));
        const std::complex<double> s21 = test::KnownThroughS21(kCrystal, 50, hz);
        text += row(hz, s21, 1.0 - s21);
    }
    return text;
}

std::string Format(const char* format, auto... values)
{
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

struct Dialect {
    const char* name;
    const char* fileName;
    std::function<std::string()> file;
};

const Dialect kDialects[] = {
    {"hobby software: Hz, RI, integer frequencies", "a.s2p",
     [] {
         return "# Hz S RI R 50\n" + Rows([](double hz, std::complex<double> s21, std::complex<double> s11) {
                    return Format("%.0f %.10e %.10e %.10e %.10e %.10e %.10e %.10e %.10e\n", hz, s11.real(),
                                  s11.imag(), s21.real(), s21.imag(), s21.real(), s21.imag(), s11.real(), s11.imag());
                });
     }},
    {"laboratory analyser: MHz, dB and degrees, tabs, CRLF", "b.S2P",
     [] {
         return "! Analyser XY, calibrated through\r\n# MHz S DB R 50.000\r\n" +
                Rows([](double hz, std::complex<double> s21, std::complex<double> s11) {
                    const double db21 = 20 * std::log10(std::abs(s21)), db11 = 20 * std::log10(std::abs(s11));
                    return Format("%.9f\t%.9e\t%.9e\t%.9e\t%.9e\t%.9e\t%.9e\t%.9e\t%.9e\r\n", hz / 1e6, db11,
                                  DegreesOf(s11), db21, DegreesOf(s21), db21, DegreesOf(s21), db11, DegreesOf(s11));
                });
     }},
    {"defaults: GHz, MA, and only S11 and S21 measured", "c.s2p",
     [] {
         return "#\n" + Rows([](double hz, std::complex<double> s21, std::complex<double> s11) {
                    return Format("%.12e %.10e %.10e %.10e %.10e 0 0 0 0\n", hz / 1e9, std::abs(s11), DegreesOf(s11),
                                  std::abs(s21), DegreesOf(s21));
                });
     }},
    {"version 2.0, 12_21: S12 before S21", "d.s2p",
     [] {
         return "[Version] 2.0\n# Hz S RI R 50\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n"
                "[Number of Frequencies] 1201\n[Reference] 50 50\n[Network Data]\n" +
                Rows([](double hz, std::complex<double> s21, std::complex<double> s11) {
                    // S12 as zeros: the reader must take S21 from the third pair.
                    return Format("%.0f %.10e %.10e 0 0 %.10e %.10e %.10e %.10e\n", hz, s11.real(), s11.imag(),
                                  s21.real(), s21.imag(), s11.real(), s11.imag());
                }) +
                "[End]\n";
     }},
};

class EveryDialect : public ::testing::TestWithParam<Dialect> {};

TEST_P(EveryDialect, GivesTheCrystalItWasWrittenFrom)
{
    const std::string bytes = GetParam().file();
    const CrystalImport imported = ImportCrystalSweep(GetParam().fileName, bytes, 50);
    ASSERT_TRUE(imported.measurement) << imported.problem;
    const CrystalFit& fit = imported.measurement->fit;
    EXPECT_NEAR(fit.fsHz, kCrystal.fsHz, 1);
    EXPECT_NEAR(fit.lmH / kCrystal.lmH, 1, 0.01);
    EXPECT_NEAR(fit.rmOhm / kCrystal.rmOhm, 1, 0.03);
    EXPECT_NEAR(fit.q / kCrystal.Q(), 1, 0.03);
    ASSERT_TRUE(fit.c0F);
    EXPECT_NEAR(*fit.c0F / kCrystal.c0F, 1, 0.02);
    ASSERT_TRUE(fit.fpHz);
    EXPECT_NEAR(*fit.fpHz, kCrystal.FpHz(), 2);
}

INSTANTIATE_TEST_SUITE_P(Touchstone, EveryDialect, ::testing::ValuesIn(kDialects),
                         [](const ::testing::TestParamInfo<Dialect>& info) {
                             return std::string(1, char('A' + info.index));
                         });

TEST(CrystalImport, IdIsTheFilesNameWithoutFolderOrExtension)
{
    const struct {
        const char* fileName;
        const char* id;
    } cases[] = {{"X01.s2p", "X01"},          {"/home/b/měření/K 7.S2P", "K 7"}, {"a.b.s2p", "a.b"},
                 {"noextension", "noextension"}, {".s2p", ".s2p"}};
    for (const auto& c : cases)
        EXPECT_EQ(CrystalIdFromFileName(c.fileName), c.id) << c.fileName;
}

TEST(CrystalImport, RefusalSaysWhereAndNothingComesIn)
{
    const CrystalImport badRow = ImportCrystalSweep("x.s2p", "# Hz S RI R 50\n1 2 3\n", 50);
    EXPECT_FALSE(badRow.measurement);
    EXPECT_NE(badRow.problem.find("Řádek 2"), std::string::npos) << badRow.problem;
    // A file that reads but has no S21 to fit.
    std::string onePortFile = "# Hz S RI R 50\n";
    for (int i = 1; i <= 40; ++i)
        onePortFile += std::to_string(1000 * i) + " 0.5 0\n";
    const CrystalImport onePort = ImportCrystalSweep("x.s1p", onePortFile, 50);
    EXPECT_FALSE(onePort.measurement);
    EXPECT_FALSE(onePort.problem.empty());
}

TEST(CrystalImport, CsvAndBatchRowCarryTheFittedValues)
{
    CrystalMeasurement told{"A,1", {}, {}};
    told.fit.fsHz = 9000150.25;
    told.fit.lmH = 0.0175;
    told.fit.cmF = 17.9e-15;
    told.fit.rmOhm = 14;
    told.fit.q = 70000;
    told.fit.c0F = 4.2e-12;
    told.fit.fpHz = 9.02e6;
    told.fit.rmsDb = 0.01;
    CrystalMeasurement untold = told;
    untold.id = "B";
    untold.fit.c0F.reset();
    untold.fit.fpHz.reset();
    EXPECT_EQ(CrystalFitCsv({told, untold}), "id,fs_hz,fp_hz,lm_h,cm_ff,rm_ohm,c0_pf,q,rms_db\n"
                                             "\"A,1\",9000150.25,9020000,0.0175,17.9,14,4.2,70000,0.01\n"
                                             "B,9000150.25,,0.0175,17.9,14,,70000,0.01\n");
    // The batch file's reader takes the rows back as the same crystals.
    const batch::BatchCsvResult read = batch::ReadBatchCsv(batch::WriteBatchCsv({AsBatchCrystal(told), AsBatchCrystal(untold)}));
    ASSERT_FALSE(read.error);
    ASSERT_EQ(read.crystals.size(), 2u);
    EXPECT_EQ(read.crystals[0].id, "A,1");
    EXPECT_EQ(read.crystals[0].fsKhz, 9000.15025);
    EXPECT_EQ(read.crystals[0].lmH, 0.0175);
    EXPECT_EQ(read.crystals[0].c0Pf, 4.2);
    EXPECT_EQ(read.crystals[0].rmOhm, 14);
    EXPECT_FALSE(read.crystals[1].c0Pf);
    EXPECT_FALSE(read.crystals[1].f20Khz);
}

}  // namespace
}  // namespace crystal_import_tests
}  // namespace rx57::vna
