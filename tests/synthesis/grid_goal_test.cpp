// The goal across the whole range the workbench offers, on a grid: every N
// from 2 to 20 in steps, C0 from 0 to 6 pF, B from 0.2 to 4 kHz, fs from 3.5
// to 20 MHz, each type. Where the synthesis gives a filter, the exported
// circuit's own simulation, measured by the tests' curve reader, must meet
// the goal; the filters it refuses are counted. Prints the worst errors
// found.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <tbb/parallel_for.h>
#include <vector>

#include "calc/circuit/circuit_response.h"
#include "calc/synthesis/synthesis.h"
#include "tests/support/curve_figures.h"

namespace {

using rx57::synthesis::ResponseType;

constexpr double kNearlyLosslessDb = 0.5;

struct Worst {
    double bandwidth = 0, chebyshevRipple = 0, flatRipple = 0;
    int designed = 0, infeasible = 0, lossy = 0, lossyMissed = 0;
};

std::vector<rx57::test::CurvePoint> Curve(const rx57::circuit::Circuit& circuit, double centreHz, double halfHz)
{
    std::vector<rx57::test::CurvePoint> curve;
    constexpr int kPoints = 4001;
    for (int i = 0; i < kPoints; ++i) {
        const double hz = centreHz - halfHz + 2 * halfHz * i / (kPoints - 1);
        curve.push_back({hz, rx57::circuit::S21Db(circuit, hz)});
    }
    return curve;
}

// One point of the grid and what its synthesized filter's exported circuit
// measures; nothing where the synthesis refuses it.
struct GridPoint {
    rx57::synthesis::SynthesisInputs in;
    std::optional<rx57::test::CurveFigures> figures;
    bool designed = false;
    double designedRippleDb = 0;
};

std::vector<GridPoint> Grid()
{
    const struct {
        ResponseType type;
        double rippleDb;
    } types[] = {{ResponseType::Chebyshev, 0.1}, {ResponseType::Chebyshev, 1},
                 {ResponseType::Butterworth, 0}, {ResponseType::Bessel, 0}};
    std::vector<GridPoint> grid;
    for (int crystals : {2, 3, 5, 8, 12, 16, 20})
        for (double c0 : {0.0, 3.0, 6.0})
            for (double bandwidth : {200.0, 1500.0, 4000.0})
                for (double fsMhz : {3.5, 10.0, 20.0})
                    for (const auto& type : types)
                        for (int edge : {3, 6}) {
                            GridPoint point;
                            rx57::synthesis::SynthesisInputs& in = point.in;
                            in.fsHz = fsMhz * 1e6;
                            in.lmH = 0.1 * 4.4 / fsMhz;  // Lm of common crystals falls with frequency
                            in.c0Pf = c0;
                            in.q = 1e6;
                            in.crystals = crystals;
                            in.type = type.type;
                            in.rippleDb = type.rippleDb;
                            in.bandwidthHz = bandwidth;
                            in.edgeDb = edge;
                            grid.push_back(point);
                        }
    return grid;
}

// The syntheses are independent and take most of the time: on every core,
// each point written by one task only; the checks below run in order.
void SynthesizeAndMeasure(std::vector<GridPoint>& grid)
{
    tbb::parallel_for(std::size_t{0}, grid.size(), [&](std::size_t k) {
        GridPoint& point = grid[k];
        const auto filter = rx57::synthesis::SynthesizeFilter(point.in);
        if (!filter)
            return;
        point.designed = true;
        point.designedRippleDb = filter->achieved.rippleDb;
        point.figures = rx57::test::MeasureCurve(
            Curve(filter->circuit, filter->achieved.centreHz, 0.7 * filter->achieved.bandwidth6Hz));
    });
}

TEST(GridGoal, EveryDesignableFilterMeetsTheGoal)
{
    Worst worst;
    std::vector<GridPoint> grid = Grid();
    SynthesizeAndMeasure(grid);
    for (const GridPoint& point : grid) {
        const rx57::synthesis::SynthesisInputs& in = point.in;
        const int crystals = in.crystals;
        const double c0 = in.c0Pf, bandwidth = in.bandwidthHz, fsMhz = in.fsHz / 1e6;
        const int edge = in.edgeDb;
        if (!point.designed) {
            ++worst.infeasible;
            continue;
        }
        ++worst.designed;
        const auto& figures = point.figures;
        ASSERT_TRUE(figures);
        const double got = edge == 3 ? figures->minus3Db.WidthHz() : figures->minus6Db.WidthHz();
        const double error = std::abs(got / bandwidth - 1);
        worst.bandwidth = std::max(worst.bandwidth, error);
        EXPECT_LT(error, 0.01) << crystals << " crystals, C0 " << c0 << ", B " << bandwidth << ", fs " << fsMhz
                               << " MHz, edge " << edge;
        // Q = 10^6 is nearly lossless only where the filter is wide against
        // the crystal's own bandwidth; where the loss rounds the passband the
        // ripple is not the design's.
        if (figures->insertionLossDb > kNearlyLosslessDb) {
            ++worst.lossy;
            // Not part of the goal; counted to show what the loss designed in still leaves.
            if (in.type == ResponseType::Chebyshev && std::abs(figures->rippleDb - in.rippleDb) > 0.1)
                ++worst.lossyMissed;
            continue;
        }
        if (in.type == ResponseType::Chebyshev) {
            const double rippleError = std::abs(figures->rippleDb - in.rippleDb);
            worst.chebyshevRipple = std::max(worst.chebyshevRipple, rippleError);
            EXPECT_LE(rippleError, 0.1) << crystals << " crystals, C0 " << c0 << ", B " << bandwidth << ", fs "
                                        << fsMhz << " MHz, edge " << edge << ", ripple " << in.rippleDb << ", loss "
                                        << figures->insertionLossDb << ", designed for " << point.designedRippleDb;
        } else {
            worst.flatRipple = std::max(worst.flatRipple, figures->rippleDb);
            EXPECT_LE(figures->rippleDb, 0.05) << crystals << " crystals, C0 " << c0 << ", B " << bandwidth;
        }
    }
    std::printf("designed %d (%d with more than %.1f dB loss at Q = 10^6), beyond the crystal's limit %d; worst bandwidth error %.4f %%, worst Chebyshev ripple "
                "error %.4f dB, deepest Butterworth/Bessel dip %.4f dB\n",
                worst.designed, worst.lossy, kNearlyLosslessDb, worst.infeasible, 100 * worst.bandwidth, worst.chebyshevRipple, worst.flatRipple);
    std::printf("of the lossy ones, %d Chebyshev filters more than 0.1 dB off their ripple\n", worst.lossyMissed);
    EXPECT_GT(worst.designed, worst.infeasible);
}

}  // namespace
