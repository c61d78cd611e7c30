// rx57-report --ladder --match: the filter between Z0 terminations with an
// L-section at each end, in the order a builder meets them.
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

TEST(MatchCommand, LadderGainsASectionAtEachEndBetweenZ0Terminations)
{
    const ProcessResult plain = test::InvokeReport({"--ladder", "--crystals", "6"});
    const ProcessResult matched = test::InvokeReport({"--ladder", "--crystals", "6", "--match", "75"});
    ASSERT_EQ(plain.exitStatus, 0) << plain.err;
    ASSERT_EQ(matched.exitStatus, 0) << matched.err;
    const std::vector<CsvRow> filter = test::CsvRows(plain.out);
    const std::vector<CsvRow> rows = test::CsvRows(matched.out);
    ASSERT_EQ(rows.size(), filter.size() + 4);
    EXPECT_EQ(rows.front(), filter.front());
    // The filter's own termination is hundreds of ohms: the shunt capacitor
    // sits across it, the coil on the 75 Ω side.
    const double filterOhm = std::stod(filter[1][4]);
    ASSERT_GT(filterOhm, 75);
    const std::vector<std::pair<std::string, std::string>> ends[] = {
        {{"termination", "R"}, {"series_l", "LM1"}, {"shunt_c", "CM1"}},
        {{"shunt_c", "CM2"}, {"series_l", "LM2"}, {"termination", "R"}},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[1 + i][0] + "," + rows[1 + i][1], ends[0][i].first + "," + ends[0][i].second);
        EXPECT_EQ(rows[rows.size() - 3 + i][0] + "," + rows[rows.size() - 3 + i][1],
                  ends[1][i].first + "," + ends[1][i].second);
    }
    EXPECT_EQ(rows[1][4], "75");
    EXPECT_EQ(rows.back()[4], "75");
    for (std::size_t i = 2; i + 1 < filter.size(); ++i)
        EXPECT_EQ(rows[i + 2], filter[i]) << "filter row " << i;

    // An L-section's reactances multiply to the two resistances whatever
    // the frequency, so L/C = R·Z0; and the frequency that L gives is the
    // filter's centre, inside its passband above FS.
    const double lH = std::stod(rows[2][3]) * 1e-6;
    const double cF = std::stod(rows[3][2]) * 1e-12;
    EXPECT_NEAR(lH / cF, filterOhm * 75, 1e-9 * filterOhm * 75);
    const double seriesOhm = 75 * std::sqrt(filterOhm / 75 - 1);
    const double centreHz = seriesOhm / (2 * std::numbers::pi * lH);
    EXPECT_GT(centreHz, 4432190);
    EXPECT_LT(centreHz, 4432190 + 2400);
    // A coil of Q 100 at that centre.
    EXPECT_NEAR(std::stod(rows[2][4]), seriesOhm / 100, 1e-9 * seriesOhm);
}

TEST(MatchCommand, ResponseIsBetweenZ0WithTheSameHeader)
{
    const ProcessResult plain = test::InvokeReport({"--response", "--points", "5"});
    const ProcessResult matched = test::InvokeReport({"--response", "--points", "5", "--match", "50"});
    ASSERT_EQ(matched.exitStatus, 0) << matched.err;
    const std::vector<CsvRow> a = test::CsvRows(plain.out);
    const std::vector<CsvRow> b = test::CsvRows(matched.out);
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(b.front(), (CsvRow{"offset_hz", "s21_db"}));
    for (std::size_t i = 1; i < a.size(); ++i)
        EXPECT_EQ(a[i][0], b[i][0]);
    EXPECT_NE(plain.out, matched.out);
}

}  // namespace
}  // namespace rx57
