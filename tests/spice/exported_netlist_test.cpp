// The netlist a builder takes to the simulators they already use: ngspice
// runs it as it is (`ngspice -b FILE`) and prints S21 in dB, and what it
// prints is what the workbench's own simulation shows, with unequal
// terminations, lossy matching inductors and crystals of their own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calc/circuit/circuit_response.h"
#include "calc/circuit/matching.h"
#include "calc/circuit/port_response.h"
#include "calc/circuit/spice_netlist.h"
#include "calc/synthesis/synthesis.h"
#include "tests/spice/needs_ngspice.h"
#include "tests/support/ngspice_batch.h"

namespace {

using namespace rx57;
namespace fs = std::filesystem;

constexpr double kDeepestComparedDb = -150;

circuit::Circuit Synthesized(double q)
{
    synthesis::SynthesisInputs in;
    in.fsHz = 4432190;
    in.lmH = 0.10212;
    in.c0Pf = 4;
    in.q = q;
    in.crystals = 8;
    in.type = synthesis::ResponseType::Chebyshev;
    in.rippleDb = 0.5;
    in.bandwidthHz = 2400;
    const auto filter = synthesis::SynthesizeFilter(in);
    return filter ? filter->circuit : circuit::Circuit{};
}

// Made on first use: every test of this program runs in a process of its
// own, and a synthesis when the cases are listed would be paid by all.
const circuit::Circuit& Lossy()
{
    static const circuit::Circuit lossy = Synthesized(1e5);
    return lossy;
}

struct Case {
    const char* name;
    circuit::Circuit (*circuit)();
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ExportedNetlist : public test::NeedsNgspice<testing::TestWithParam<Case>> {};

TEST_P(ExportedNetlist, NgspicePrintsTheSameS21)
{
    const circuit::Circuit c = GetParam().circuit();
    ASSERT_GE(c.elements.size(), 3u);
    const circuit::SpiceSweep sweep{4428000, 4440000, 241};
    const std::string netlist = circuit::SpiceNetlist(c, sweep, "RX57 test");
    const test::ProcessResult run = test::RunNgspiceBatch(netlist);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::vector<test::PrintedPoint> rows = test::PrintedTable(run.out);
    ASSERT_EQ(rows.size(), 241u) << run.out.substr(0, 2000);
    EXPECT_DOUBLE_EQ(rows.front().hz, sweep.startHz);
    EXPECT_DOUBLE_EQ(rows.back().hz, sweep.stopHz);
    // Both solvers lose digits where S21 is hundreds of dB down; far above
    // anything a filter is measured to, the two must agree to the digits
    // ngspice prints.
    int compared = 0;
    for (const test::PrintedPoint& row : rows) {
        const double expected = circuit::S21Db(c, row.hz);
        if (expected < kDeepestComparedDb)
            continue;
        ++compared;
        EXPECT_NEAR(row.value, expected, 2e-3) << "at " << row.hz << " Hz";
    }
    EXPECT_GT(compared, 100);
}

// The group delay the workbench shows against the slope of ngspice's own
// phase: the exported netlist with its print card replaced by one that
// writes S21 in full precision, sampled every half hertz across the
// passband, and a central difference over ±1 Hz.
TEST(ExportedNetlistDelay, MatchesTheSlopeOfNgspicesPhase)
{
    if (!test::NgspiceOnPath())
        GTEST_SKIP() << "ngspice is not on PATH; tools/install-deps installs it";
    const circuit::Circuit& c = Lossy();
    ASSERT_GE(c.elements.size(), 3u);
    const double start = 4432700, stop = 4435100;
    const int points = 4801;  // 0.5 Hz apart
    std::string netlist = circuit::SpiceNetlist(c, {start, stop, points}, "RX57 delay");
    const fs::path data = fs::temp_directory_path() / "rx57-export-delay.txt";
    const std::string print = ".print ac vdb(out)\n";
    const std::size_t at = netlist.find(print);
    ASSERT_NE(at, std::string::npos);
    netlist.replace(at, print.size(), ".control\nset wr_singlescale\nset numdgt=15\nrun\nwrdata " + data.string() + " v(out)\nquit 0\n.endc\n");
    const test::ProcessResult run = test::RunNgspiceBatch(netlist);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    std::ifstream rows(data);
    std::vector<std::pair<double, double>> phase;  // hz, unwrapped radians
    double hz = 0, re = 0, im = 0;
    while (rows >> hz >> re >> im) {
        double angle = std::atan2(im, re);
        if (!phase.empty())
            angle += 2 * M_PI * std::round((phase.back().second - angle) / (2 * M_PI));
        phase.emplace_back(hz, angle);
    }
    fs::remove(data);
    ASSERT_EQ(phase.size(), static_cast<std::size_t>(points));
    for (std::size_t i = 200; i + 200 < phase.size(); i += 400) {
        const double slope = (phase[i + 2].second - phase[i - 2].second) / (phase[i + 2].first - phase[i - 2].first);
        const double ngspiceDelay = -slope / (2 * M_PI);
        const double shown = circuit::PortResponseAt(c, phase[i].first, 0).groupDelayS;
        EXPECT_NEAR(shown / ngspiceDelay, 1, 1e-3) << "at " << phase[i].first << " Hz";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Circuits, ExportedNetlist,
    testing::Values(Case{"unequal_terminations", [] { return Lossy(); }},
                    Case{"low_pass_matched_to_50",
                         [] { return circuit::WithMatching(Lossy(), {50, 100, circuit::MatchingForm::LowPass}, 4433900); }},
                    Case{"high_pass_matched_to_75",
                         [] { return circuit::WithMatching(Synthesized(1e6), {75, 60, circuit::MatchingForm::HighPass}, 4433900); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
