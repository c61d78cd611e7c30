// rx57-report --ladder: the table design as the ladder CSV, with the same
// capacitors and terminations as the report prints.
#include "tests/cli/invoke_report.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// A namespace of its own: compiled in a batch with the other tests of
// its program, its helpers keep their short names.
namespace rx57::ladder_command_tests {
namespace {

using test::ProcessResult;

const std::vector<std::string>& kDefaults = test::kDefaultFields;

ProcessResult Invoke(std::vector<std::string> options, const std::vector<std::string>& fields = kDefaults)
{
    return test::InvokeReport(std::move(options), fields);
}

using Row = std::vector<std::string>;

std::vector<Row> CsvRows(const std::string& csv)
{
    std::vector<Row> rows;
    std::istringstream lines(csv);
    for (std::string line; std::getline(lines, line);) {
        Row cells;
        std::istringstream cellText(line + ',');  // so that a last empty cell is read
        for (std::string cell; std::getline(cellText, cell, ',');)
            cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

enum Column { kElement, kName, kCPf, kLUh, kROhm, kFsHz, kLmH, kC0Pf, kRmOhm, kColumns };

// "31.7" of a report line " C1 na zem = 31.7 pF", keyed by the first word.
std::map<std::string, std::string> ReportValues(const std::string& report)
{
    std::map<std::string, std::string> values;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t equals = line.rfind("= ");
        if (equals == std::string::npos)
            continue;
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "Impedance")
            words >> first;
        std::istringstream rest(line.substr(equals + 2));
        std::string number;
        rest >> number;
        values[first] = number;
    }
    return values;
}

// The report's rounding for these values: halves do not occur here.
std::string Rounded(const std::string& cell, int decimals)
{
    const double scale = std::pow(10, decimals);
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(decimals);
    text << std::round(std::stod(cell) * scale) / scale;
    return text.str();
}

struct VariantCase {
    const char* name;
    std::string variant;
    std::string termination;
    std::vector<std::string> capacitors;  // as named on the report's lines
};

class LadderOfFourCrystals : public testing::TestWithParam<VariantCase> {};

TEST_P(LadderOfFourCrystals, HasTheReportsValuesBetweenTwoTerminations)
{
    const VariantCase& c = GetParam();
    const ProcessResult ladder = Invoke({"--ladder", "--crystals", "4", "--variant", c.variant});
    ASSERT_EQ(ladder.exitStatus, 0) << ladder.err;
    EXPECT_EQ(ladder.err, "");
    const ProcessResult report = Invoke({"--crystals", "4"});
    ASSERT_EQ(report.exitStatus, 0);
    const std::map<std::string, std::string> printed = ReportValues(report.out);

    const std::vector<Row> rows = CsvRows(ladder.out);
    ASSERT_EQ(rows.size(), 1u + 2 + 4 + 5);
    EXPECT_EQ(rows.front(), (Row{"element", "name", "c_pf", "l_uh", "r_ohm", "fs_hz", "lm_h", "c0_pf", "rm_ohm"}));
    for (const Row& row : rows)
        ASSERT_EQ(row.size(), static_cast<std::size_t>(kColumns)) << ladder.out;
    for (const Row& end : {rows[1], rows.back()}) {
        EXPECT_EQ(end[kElement], "termination");
        EXPECT_EQ(end[kName], c.termination);
        EXPECT_EQ(Rounded(end[kROhm], 0), printed.at(c.termination));
    }
    std::vector<std::string> names;
    int crystals = 0;
    for (std::size_t i = 2; i + 1 < rows.size(); ++i) {
        const Row& row = rows[i];
        if (row[kElement] == "crystal") {
            ++crystals;
            EXPECT_EQ(row[kName], "X" + std::to_string(crystals));
            EXPECT_EQ(row[kFsHz], "4432190");
            EXPECT_EQ(row[kC0Pf], "4");
            EXPECT_EQ(row[kCPf], "");
            continue;
        }
        names.push_back(row[kName]);
        EXPECT_EQ(row[kROhm], "");
        EXPECT_EQ(Rounded(row[kCPf], 1), printed.at(row[kName])) << row[kName];
    }
    EXPECT_EQ(crystals, 4);
    EXPECT_EQ(names, c.capacitors);
}

INSTANTIATE_TEST_SUITE_P(
    Variants, LadderOfFourCrystals,
    testing::Values(VariantCase{"R", "r", "R", {"CS", "C1", "C2", "C1", "CS"}},
                    VariantCase{"CG", "cg", "RG", {"CG", "C1", "C2", "C1", "CG"}}),
    [](const testing::TestParamInfo<VariantCase>& info) { return info.param.name; });

TEST(LadderCommand, CrystalLossFollowsQ)
{
    const ProcessResult result = Invoke({"--ladder", "--q", "50000", "--c0", "2.5", "--crystals", "2"});
    ASSERT_EQ(result.exitStatus, 0);
    const std::vector<Row> rows = CsvRows(result.out);
    ASSERT_GE(rows.size(), 3u);
    const Row& crystal = rows[3];
    ASSERT_EQ(crystal[kElement], "crystal");
    EXPECT_EQ(crystal[kC0Pf], "2.5");
    // 2 pi fs Lm / Q with the crystal's own fs and Lm cells.
    const double expected = 2 * std::numbers::pi * std::stod(crystal[kFsHz]) * std::stod(crystal[kLmH]) / 50000;
    EXPECT_NEAR(std::stod(crystal[kRmOhm]), expected, expected * 1e-15);
}

TEST(LadderCommand, StandardValuesAreTheChosenParts)
{
    const ProcessResult result = Invoke({"--ladder", "--values", "e12", "--crystals", "4"});
    ASSERT_EQ(result.exitStatus, 0);
    std::map<std::string, std::string> capacitors;
    for (const Row& row : CsvRows(result.out))
        if (row[kElement] == "series_c" || row[kElement] == "shunt_c")
            capacitors[row[kName]] = row[kCPf];
    // 31.7, 36.8 and 36.8 pF to the nearest E12.
    EXPECT_EQ(capacitors, (std::map<std::string, std::string>{{"C1", "33"}, {"C2", "39"}, {"CS", "39"}}));
}

TEST(LadderCommand, SwappedFrequenciesCannotBeExported)
{
    const ProcessResult result = Invoke({"--ladder"}, {"4432.19", "4433.00", "4433.33", "2.4", "10"});
    EXPECT_EQ(result.exitStatus, 3);
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(result.err.ends_with("Filtr nelze simulovat: některá hodnota návrhu není kladná "
                                     "(zkontrolujte pořadí frekvencí).\n"))
        << result.err;
}

TEST(LadderCommand, RejectedInputEndsAsInTheReportMode)
{
    const std::vector<std::string> fields{"4432.19", "4433.33", "4433.00", "", "10"};
    const ProcessResult report = Invoke({}, fields);
    const ProcessResult ladder = Invoke({"--ladder"}, fields);
    EXPECT_EQ(ladder.exitStatus, 1);
    EXPECT_EQ(ladder.out, report.out);
    EXPECT_EQ(ladder.err, report.err);
}

}  // namespace
}  // namespace rx57::ladder_command_tests
