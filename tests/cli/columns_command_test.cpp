// rx57-report --response --columns: the columns named, in the order named,
// each number agreeing with the default curve and with the physics it
// claims (the delay is the slope of the phase).
#include "tests/cli/csv_rows.h"
#include "tests/cli/invoke_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace rx57 {
namespace {

using test::CsvRow;
using test::ProcessResult;

constexpr double kFsHz = 4432190;  // FS of the default fields

struct HeaderCase {
    const char* name;
    std::string columns;
};

class ColumnsHeader : public testing::TestWithParam<HeaderCase> {};

TEST_P(ColumnsHeader, IsTheListInItsOrderWithACellPerColumnInEveryRow)
{
    const HeaderCase& c = GetParam();
    const ProcessResult result = test::InvokeReport({"--response", "--points", "7", "--columns", c.columns});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out.substr(0, result.out.find('\n')), c.columns);
    const std::vector<CsvRow> rows = test::CsvRows(result.out);
    ASSERT_EQ(rows.size(), 8u);
    for (const CsvRow& row : rows)
        EXPECT_EQ(row.size(), rows.front().size());
}

INSTANTIATE_TEST_SUITE_P(
    Response, ColumnsHeader,
    testing::Values(HeaderCase{"OneColumn", "group_delay_s"},
                    HeaderCase{"TheDefaultsReversed", "s21_db,offset_hz"},
                    HeaderCase{"AllSixInTheirOwnOrder", "frequency_hz,offset_hz,s21_db,phase_deg,group_delay_s,s11_db"},
                    HeaderCase{"AllSixShuffled", "s11_db,phase_deg,frequency_hz,group_delay_s,s21_db,offset_hz"}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return info.param.name; });

// The default stays the window's simulation; the columns come from the
// circuit. Both must describe the same filter at the same offsets.
TEST(ColumnsCommand, OffsetAndS21AgreeWithTheDefaultCurve)
{
    const std::vector<std::string> design{"--crystals", "8", "--values", "e12", "--points", "201", "--span", "-4:6"};
    std::vector<std::string> plain = design;
    plain.insert(plain.begin(), "--response");
    std::vector<std::string> columns = plain;
    columns.insert(columns.end(), {"--columns", "offset_hz,s21_db"});
    const ProcessResult expected = test::InvokeReport(plain);
    const ProcessResult got = test::InvokeReport(columns);
    ASSERT_EQ(expected.exitStatus, 0) << expected.err;
    ASSERT_EQ(got.exitStatus, 0) << got.err;
    const std::vector<CsvRow> a = test::CsvRows(expected.out);
    const std::vector<CsvRow> b = test::CsvRows(got.out);
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(a.front(), b.front());
    for (std::size_t i = 1; i < a.size(); ++i) {
        EXPECT_EQ(a[i][0], b[i][0]) << "row " << i;
        const double db = std::stod(a[i][1]);
        EXPECT_NEAR(std::stod(b[i][1]), db, 1e-9 * std::max(1.0, std::abs(db))) << "at " << a[i][0] << " Hz";
    }
}

// Two points 1 Hz apart about the passband's middle: the phase slope
// between them is the group delay there, to far better than a percent.
TEST(ColumnsCommand, GroupDelayIsTheSlopeOfThePhase)
{
    const double lo = 1200, hi = 1202;  // Hz from FS, inside the passband of the default design
    const ProcessResult result = test::InvokeReport(
        {"--response", "--points", "3", "--span", std::to_string(lo / 1000) + ":" + std::to_string(hi / 1000),
         "--columns", "frequency_hz,offset_hz,phase_deg,group_delay_s,s21_db,s11_db"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const std::vector<CsvRow> rows = test::CsvRows(result.out);
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_DOUBLE_EQ(std::stod(rows[i][0]), kFsHz + std::stod(rows[i][1]));
        const double phase = std::stod(rows[i][2]);
        EXPECT_GT(phase, -180);
        EXPECT_LE(phase, 180);
        // A passive two-port: the power reflected and the power passed
        // never add up to more than the power sent.
        const double s21 = std::pow(10, std::stod(rows[i][4]) / 10);
        const double s11 = std::pow(10, std::stod(rows[i][5]) / 10);
        EXPECT_LE(s21 + s11, 1 + 1e-9);
    }
    double dPhaseDeg = std::stod(rows[3][2]) - std::stod(rows[1][2]);
    if (dPhaseDeg > 180)
        dPhaseDeg -= 360;
    if (dPhaseDeg < -180)
        dPhaseDeg += 360;
    const double slopeDelayS = -dPhaseDeg / 360 / (hi - lo);
    const double delayS = std::stod(rows[2][3]);
    EXPECT_GT(delayS, 0);
    EXPECT_NEAR(delayS, slopeDelayS, 1e-3 * delayS);
}

}  // namespace
}  // namespace rx57
