// rx57-report --spice: the netlist ngspice runs as it is, printing the same
// S21 the --response curve gives for the same design and sweep; with
// --match both ends at the system impedance.
#include "tests/cli/invoke_report.h"
#include "tests/support/ngspice_batch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace rx57 {
namespace {

using test::ProcessResult;

struct Point {
    double hz;
    double db;
};

bool NgspiceOnPath() { return test::RunProcess("/usr/bin/env", {"ngspice", "--version"}).exitStatus == 0; }

std::vector<Point> NgspiceCurve(const std::string& netlist, std::string* failure)
{
    const ProcessResult run = test::RunNgspiceBatch(netlist);
    if (run.exitStatus != 0)
        *failure = run.err;
    std::vector<Point> points;
    for (const test::PrintedPoint& p : test::PrintedTable(run.out))
        points.push_back({p.hz, p.value});
    return points;
}

// The --response CSV: a header, then "offset_hz,s21_db" lines.
std::vector<Point> ResponseCurve(const std::string& csv)
{
    std::vector<Point> points;
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        const std::size_t comma = line.find(',');
        points.push_back({std::stod(line.substr(0, comma)), std::stod(line.substr(comma + 1))});
    }
    return points;
}

class SpiceCommand : public testing::Test {
protected:
    void SetUp() override
    {
        if (!NgspiceOnPath())
            GTEST_SKIP() << "ngspice is not on PATH; tools/install-deps installs it";
    }
};

// Matched to 50 Ω the synthesized filter keeps its passband: the source and
// the load are 50 Ω, each end has its coil and capacitor, and at the centre
// the loss is the filter's own plus a little for the coils.
TEST_F(SpiceCommand, MatchedSynthesisRunsBetween50Ohms)
{
    const ProcessResult netlist = test::InvokeReport({"--synthesize", "--spice", "--match", "50", "--points", "3",
                                                      "--span", "1.15:1.25"});
    ASSERT_EQ(netlist.exitStatus, 0) << netlist.err;
    for (const char* card : {"\nRIN src in 50\n", "\nROUT out 0 50\n", "\nLM1 ", "\nCM1 ", "\nLM2 ", "\nCM2 "})
        EXPECT_NE(netlist.out.find(card), std::string::npos) << card;
    std::string failure;
    const std::vector<Point> printed = NgspiceCurve(netlist.out, &failure);
    ASSERT_TRUE(failure.empty()) << failure;
    ASSERT_EQ(printed.size(), 3u);
    for (const Point& p : printed)
        EXPECT_GT(p.db, -4) << "at " << p.hz << " Hz";
}

// The --response curve of a design against ngspice running the --spice
// netlist of the same design and sweep: the plain table design, and one
// matched to 50 Ω (so S21 refers to 50 Ω), across the passband and down
// both skirts.
struct CurveCase {
    const char* name;
    std::vector<std::string> design;  // the options both modes share
    std::size_t points;
    double deepestDb;  // below this both solvers lose digits: not compared
    double toleranceDb;
};
void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }

class SpiceCurve : public SpiceCommand, public testing::WithParamInterface<CurveCase> {};

TEST_P(SpiceCurve, NgspicePrintsTheResponseCurve)
{
    const CurveCase& c = GetParam();
    std::vector<std::string> spice = c.design;
    spice.insert(spice.begin(), "--spice");
    std::vector<std::string> response = c.design;
    response.insert(response.begin(), "--response");
    const ProcessResult netlist = test::InvokeReport(spice);
    ASSERT_EQ(netlist.exitStatus, 0) << netlist.err;
    const ProcessResult curve = test::InvokeReport(response);
    ASSERT_EQ(curve.exitStatus, 0) << curve.err;

    std::string failure;
    const std::vector<Point> printed = NgspiceCurve(netlist.out, &failure);
    const std::vector<Point> expected = ResponseCurve(curve.out);
    ASSERT_TRUE(failure.empty()) << failure;
    ASSERT_EQ(printed.size(), c.points);
    ASSERT_EQ(expected.size(), c.points);
    int inPassband = 0;
    for (std::size_t i = 0; i < printed.size(); ++i) {
        // ngspice prints the frequency to 7 digits; the steps here are whole hertz.
        EXPECT_NEAR(printed[i].hz - 4432190, expected[i].hz, 1e-6);
        if (expected[i].db > c.deepestDb) {
            EXPECT_NEAR(printed[i].db, expected[i].db, c.toleranceDb) << "at " << expected[i].hz << " Hz from FS";
        }
        inPassband += expected[i].db > -3;
    }
    EXPECT_GT(inPassband, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, SpiceCurve,
    testing::Values(CurveCase{"eight_crystals_cg_e12_pairs",
                              {"--crystals", "8", "--variant", "cg", "--values", "e12pair", "--points", "141",
                               "--span", "-2:5"},
                              141, -150, 2e-3},
                    CurveCase{"six_crystals_e24_matched_to_50",
                              {"--match", "50", "--crystals", "6", "--values", "e24", "--points", "121", "--span",
                               "-3:6"},
                              121, -120, 0.01}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rx57
