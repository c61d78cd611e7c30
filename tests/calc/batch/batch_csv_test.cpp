// Reading a batch as spreadsheets write it (both separators, both
// encodings, quoting) and refusing a bad file whole, with the line and
// column of the first fault.
#include "calc/batch/batch_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rx57::batch {
namespace {

// A file that must be read without an error, and the crystals expected from it in row order.
struct GoodFile {
    const char* name;
    // Raw bytes rather than text in one encoding: some cases are Windows-1250, others UTF-8, and
    // the reader has to tell them apart from the bytes alone.
    std::string bytes;
    std::vector<MeasuredCrystal> expected;
};
// GoogleTest finds this by argument-dependent lookup and shows the case by name; without it a
// failure would print a dump of the struct's bytes.
void PrintTo(const GoodFile& c, std::ostream* os) { *os << c.name; }

// A crystal known by its three frequencies in kHz. Lm, C0, Rm and Q stay unset, and ExpectSame
// then demands that the reader leaves them unset too.
MeasuredCrystal Readings(std::string id, double fs, double f20, double f30)
{
    MeasuredCrystal c;
    c.id = std::move(id);
    c.fsKhz = fs;
    c.f20Khz = f20;
    c.f30Khz = f30;
    return c;
}

// A crystal with a known inductance in henries and no f20 or f30. The optional tail stands for
// blank or absent fields, so {}, {}, 120000 sets Q and leaves C0 and Rm empty.
MeasuredCrystal Analysed(std::string id, double fs, double lm, std::optional<double> c0 = {},
                         std::optional<double> rm = {}, std::optional<double> q = {})
{
    MeasuredCrystal c;
    c.id = std::move(id);
    c.fsKhz = fs;
    c.lmH = lm;
    c.c0Pf = c0;
    c.rmOhm = rm;
    c.q = q;
    return c;
}

// Compares exactly, without a tolerance: a decimal read to the nearest double equals the literal
// in the test, so "4432,19" must give 4432.19 to the last bit. An unset optional equals only
// another unset one, which catches a blank field read as 0.
void ExpectSame(const MeasuredCrystal& got, const MeasuredCrystal& expected)
{
    EXPECT_EQ(got.id, expected.id);
    EXPECT_EQ(got.fsKhz, expected.fsKhz) << got.id;
    EXPECT_EQ(got.f20Khz, expected.f20Khz) << got.id;
    EXPECT_EQ(got.f30Khz, expected.f30Khz) << got.id;
    EXPECT_EQ(got.lmH, expected.lmH) << got.id;
    EXPECT_EQ(got.c0Pf, expected.c0Pf) << got.id;
    EXPECT_EQ(got.rmOhm, expected.rmOhm) << got.id;
    EXPECT_EQ(got.q, expected.q) << got.id;
}

class GoodFiles : public testing::TestWithParam<GoodFile> {};

TEST_P(GoodFiles, ReadAsWritten)
{
    const BatchCsvResult result = ReadBatchCsv(GetParam().bytes);
    // The message is evaluated only when the assertion fails, that is when there is an error to
    // dereference.
    ASSERT_FALSE(result.error) << BatchCsvErrorText(*result.error);
    // Must stop the test on a mismatch, because the loop below indexes both vectors with one
    // counter.
    ASSERT_EQ(result.crystals.size(), GetParam().expected.size());
    for (std::size_t i = 0; i < result.crystals.size(); ++i)
        ExpectSame(result.crystals[i], GetParam().expected[i]);
}

// In the semicolon file "4432,19" is one number, and row B's blank c0_pf and rm_ohm stay unset.
// Some literals are split, as in "\x9A" "ek", because a hex escape takes every hex digit after it
// and would swallow the e. The quoted case leaves out its last field and ends in a blank line,
// which must not become a crystal. A header alone is a valid, empty batch.
INSTANTIATE_TEST_SUITE_P(
    Batch, GoodFiles,
    testing::Values(
        GoodFile{"comma_and_point",
                 "id,fs_khz,f20_khz,f30_khz\nX1,4432.19,4433.33,4433.00\nX2,4432.2,4433.4,4433.05\n",
                 {Readings("X1", 4432.19, 4433.33, 4433.00), Readings("X2", 4432.2, 4433.4, 4433.05)}},
        GoodFile{"semicolon_and_decimal_comma_crlf",
                 "id;fs_khz;lm_h;c0_pf;rm_ohm\r\nA;4432,19;0,1021;3,9;25\r\nB;4432,21;0,1019;;\r\n",
                 {Analysed("A", 4432.19, 0.1021, 3.9, 25), Analysed("B", 4432.21, 0.1019)}},
        GoodFile{"windows_1250_id", "id;fs_khz;lm_h\n\xE8\x9A\x9E 1;4432,19;0,1\n",
                 {Analysed("čšž 1", 4432.19, 0.1)}},
        GoodFile{"windows_1250_quotes_and_dash", "id;fs_khz;lm_h\n\x84\xC8\xED\x9A" "ek\x93 \x96 \xF8" "ada 2;4432,19;0,1\n",
                 {Analysed("„Číšek“ – řada 2", 4432.19, 0.1)}},
        GoodFile{"utf8_quotes_dash_and_ohm", "id,fs_khz,lm_h\n„Číšek“ – řada 2 Ω,4432.19,0.1\n",
                 {Analysed("„Číšek“ – řada 2 Ω", 4432.19, 0.1)}},
        GoodFile{"utf8_with_byte_order_mark", "\xEF\xBB\xBFid,fs_khz,lm_h\nčšž 1,4432.19,0.1\n",
                 {Analysed("čšž 1", 4432.19, 0.1)}},
        GoodFile{"tab_separated_capitalised_header", "ID\tFs_kHz\tLm_H\tQ\nX 7\t4432.19\t0.1\t120000\n",
                 {Analysed("X 7", 4432.19, 0.1, {}, {}, 120000)}},
        GoodFile{"quoted_fields_and_missing_trailing_fields",
                 "id,fs_khz,lm_h,c0_pf\n\"krabička 2, \"\"A\"\"\",\"4432.19\",0.1\n\n",
                 {Analysed("krabička 2, \"A\"", 4432.19, 0.1)}},
        GoodFile{"header_alone", "id,fs_khz,lm_h\n", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A file that must be refused, with the kind of its first fault and where that is reported.
struct BadFile {
    const char* name;
    std::string bytes;
    BatchCsvProblem problem;
    std::size_t line, column;
};
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

class BadFiles : public testing::TestWithParam<BadFile> {};

// Refusal is whole: rows read before the fault are not handed over. In not_a_number row A is good
// and the fault is in row B, yet no crystal may come back.
TEST_P(BadFiles, AreRefusedWholeAtTheirFirstFault)
{
    const BatchCsvResult result = ReadBatchCsv(GetParam().bytes);
    // Must stop the test when there is no error, since the checks below dereference it.
    ASSERT_TRUE(result.error);
    EXPECT_TRUE(result.crystals.empty());
    EXPECT_EQ(result.error->problem, GetParam().problem) << BatchCsvErrorText(*result.error);
    EXPECT_EQ(result.error->line, GetParam().line) << BatchCsvErrorText(*result.error);
    EXPECT_EQ(result.error->column, GetParam().column) << BatchCsvErrorText(*result.error);
}

using P = BatchCsvProblem;
INSTANTIATE_TEST_SUITE_P(
    Batch, BadFiles,
    testing::Values(BadFile{"empty", "", P::NoHeader, 0, 0},
                    BadFile{"undefined_windows_1250_byte", "id,fs_khz,lm_h\n\x98,1,1\n", P::UnknownEncoding, 0, 0},
                    BadFile{"unknown_column", "id,fs_hz,lm_h\n", P::UnknownColumn, 1, 2},
                    BadFile{"repeated_column", "id,fs_khz,lm_h,fs_khz\n", P::RepeatedColumn, 1, 4},
                    BadFile{"no_fs_column", "id,lm_h\n", P::MissingColumn, 1, 0},
                    BadFile{"only_f20_column", "id,fs_khz,f20_khz\n", P::NoInductanceColumns, 1, 0},
                    BadFile{"not_a_number", "id;fs_khz;lm_h\nA;4432,19;0,1\nB;4432.2.1;0,1\n", P::NotANumber, 3, 2},
                    BadFile{"two_decimal_commas", "id;fs_khz;lm_h\nA;4432,19;0,1,2\n", P::NotANumber, 2, 3},
                    BadFile{"resonance_typed_in_hz", "id,fs_khz,lm_h\nA,4432190000,0.1\n", P::TooLarge, 2, 2},
                    BadFile{"zero_resonance", "id,fs_khz,lm_h\nA,0,0.1\n", P::NotPositive, 2, 2},
                    BadFile{"negative_c0", "id,fs_khz,lm_h,c0_pf\nA,4432,0.1,-1\n", P::Negative, 2, 4},
                    BadFile{"missing_id", "id,fs_khz,lm_h\n,4432,0.1\n", P::MissingValue, 2, 1},
                    BadFile{"missing_fs", "fs_khz,id,lm_h\n,A,0.1\n", P::MissingValue, 2, 1},
                    BadFile{"f20_without_f30", "id,fs_khz,f20_khz,f30_khz\nA,4432,4433.3,\n", P::OnlyOneReading, 2, 4},
                    BadFile{"no_inductance", "id,fs_khz,lm_h,f20_khz,f30_khz\nA,4432,,,\n", P::NoInductance, 2, 3},
                    BadFile{"repeated_id", "id,fs_khz,lm_h\nA,4432,0.1\nB,4432,0.1\nA,4433,0.1\n", P::RepeatedId, 4, 1},
                    BadFile{"too_many_fields", "id,fs_khz,lm_h\nA,4432,0.1,7\n", P::TooManyFields, 2, 4},
                    BadFile{"unclosed_quote", "id,fs_khz,lm_h\n\"A,4432,0.1\n", P::UnclosedQuote, 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The text quotes the value as typed, decimal comma included, and adds the column's name to its
// number. For a repeated id it gives both lines, the second appearance as the place and the first
// in brackets.
TEST(BatchCsv, ErrorTextNamesTheLineTheColumnAndTheValue)
{
    const BatchCsvResult result = ReadBatchCsv("id;fs_khz;lm_h\nA;4432,19;0,1\nB;4432,2x;0,1\n");
    ASSERT_TRUE(result.error);
    EXPECT_EQ(BatchCsvErrorText(*result.error), "Řádek 3, sloupec 2 (fs_khz): „4432,2x“ není číslo.");
    const BatchCsvResult twice = ReadBatchCsv("id,fs_khz,lm_h\nA,4432,0.1\nA,4433,0.1\n");
    ASSERT_TRUE(twice.error);
    EXPECT_EQ(BatchCsvErrorText(*twice.error),
              "Řádek 3, sloupec 1 (id): krystal „A“ je v souboru podruhé (poprvé na řádku 2).");
}

TEST(BatchCsv, WhatIsWrittenReadsBackToTheSameValues)
{
    // Each entry strains the writer in its own way. One has readings and no Lm while the others
    // have Lm and no readings, so blanks must survive. The second id holds a comma and quotes, the
    // third has spaces at both ends, and 4432.2000000000007 differs from 4432.2 only in its last
    // digits, so a writer that rounds would fail the exact comparison.
    const std::vector<MeasuredCrystal> batch{Readings("X1", 4432.19, 4433.33, 4433.0),
                                             Analysed("box 2, \"A\"", 4432.2000000000007, 0.10212121371361625, 4, 28.4),
                                             Analysed(" padded ", 4432.21, 0.1, {}, {}, 150000),
                                             // Beyond what a European file holds: only the mark tells UTF-8.
                                             Analysed("漢 \xEF\xBB\xBF", 4432.22, 0.1)};
    // The writer's output goes straight to the reader, so the two are checked against each other
    // and not against a fixed layout.
    const BatchCsvResult back = ReadBatchCsv(WriteBatchCsv(batch));
    ASSERT_FALSE(back.error) << BatchCsvErrorText(*back.error);
    ASSERT_EQ(back.crystals.size(), batch.size());
    for (std::size_t i = 0; i < batch.size(); ++i)
        ExpectSame(back.crystals[i], batch[i]);
}

}  // namespace
}  // namespace rx57::batch
