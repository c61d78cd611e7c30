// Chooses the QER ladder's end sections for every size and prints the rows
// of calc/synthesis/qer_shape.cpp. Run by hand when the construction
// changes; the tests hold the rows to what they are for. For each size:
// the least ripple across the whole passband (every lobe the response has,
// not only the one around its peak) whose -60/-6 dB ratio is no larger
// than that of Cohn's ladder of the same size and whose -3 dB width is at
// least 0.85 of its -6 dB width, on a 9 MHz crystal without
// holder capacitance or loss, where the shape does not depend on the
// crystal. The ripple is the larger of this sweep's and the synthesis's
// own measurement, and the two must agree on the bandwidths, so that a
// row's ripple is the one the synthesis then aims at. A coarse grid finds
// the basins, Nelder-Mead the bottoms of the best few.
#include <nlopt.h>

#include <algorithm>
#include <array>
#include <vector>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "calc/circuit/circuit_response.h"
#include "calc/synthesis/crystal_ladder.h"
#include "calc/synthesis/measure.h"
#include "calc/synthesis/qer_shape.h"
#include "calc/synthesis/synthesis.h"
#include "calc/units.h"

namespace {

using namespace rx57;
using namespace rx57::synthesis;

constexpr double kFsHz = 9e6;
constexpr double kMotionalF = 18e-15;
constexpr double kBandwidthHz = 1000;
const double kLmH = 1 / ((kTwoPi * kFsHz) * (kTwoPi * kFsHz) * kMotionalF);

struct Shape {
    double bandwidth6Hz, bandwidth3Hz, rippleDb, ratio60;
    // How far the synthesis's own measurement, from the peak out and with
    // every valley refined, differs from this one's (relative, of either
    // bandwidth): a valley turned shoulder or a lobe that one sees and the
    // other does not.
    double disagreement;
};

// Where the response, stepping out from `from` by `step` and then by
// bisection, first lies 60 dB below `peakDb`; NaN where it does not within
// a hundred steps.
double Edge60(const circuit::Circuit& ladder, double peakDb, double from, double step)
{
    const auto below = [&](double offset) { return peakDb - circuit::S21Db(ladder, kFsHz, offset) > 60; };
    double inside = from, outside = from + step;
    for (int i = 0; !below(outside); ++i) {
        if (i == 100)
            return NAN;
        outside += step;
    }
    for (int i = 0; i < 60; ++i) {
        const double mid = (inside + outside) / 2;
        (below(mid) ? outside : inside) = mid;
    }
    return inside;
}

// The outermost crossings of the level, from a dense sweep, and the 60 dB
// edges by bisection on the response itself. A valley anywhere between the
// -6 dB edges counts: one deeper than 3 dB must not hide outside the -3 dB
// band.
std::optional<Shape> ShapeOf(const circuit::Circuit& ladder, double centreOffsetHz, double widthHz, int crystals)
{
    constexpr int kPoints = 3001;
    const std::vector<response::CurvePoint> curve =
        circuit::SweepCircuit(ladder, kFsHz, centreOffsetHz - 2.5 * widthHz, centreOffsetHz + 2.5 * widthHz, kPoints);
    const auto peakAt = std::ranges::max_element(curve, {}, &response::CurvePoint::s21Db);
    const double peak = peakAt->s21Db;
    if (curve.front().s21Db > peak - 6 || curve.back().s21Db > peak - 6)
        return std::nullopt;
    const auto outermost = [&](double levelDb, bool upper) {
        const double level = peak - levelDb;
        if (upper) {
            for (std::size_t i = curve.size() - 1; i > 0; --i)
                if (curve[i - 1].s21Db >= level)
                    return curve[i - 1].offsetHz + (curve[i].offsetHz - curve[i - 1].offsetHz) *
                                                       (curve[i - 1].s21Db - level) / (curve[i - 1].s21Db - curve[i].s21Db);
        } else {
            for (std::size_t i = 0; i + 1 < curve.size(); ++i)
                if (curve[i + 1].s21Db >= level)
                    return curve[i + 1].offsetHz - (curve[i + 1].offsetHz - curve[i].offsetHz) *
                                                       (curve[i + 1].s21Db - level) / (curve[i + 1].s21Db - curve[i].s21Db);
        }
        return 0.0;
    };
    const double low3 = outermost(3, false), high3 = outermost(3, true);
    const double low6 = outermost(6, false), high6 = outermost(6, true);
    double deepest = peak;
    for (std::size_t i = 1; i + 1 < curve.size(); ++i)
        if (curve[i].offsetHz > low6 && curve[i].offsetHz < high6 && curve[i].s21Db <= curve[i - 1].s21Db &&
            curve[i].s21Db <= curve[i + 1].s21Db)
            deepest = std::min(deepest, curve[i].s21Db);
    const double width6 = high6 - low6;
    const double width60 = Edge60(ladder, peak, high6, widthHz) - Edge60(ladder, peak, low6, -widthHz);
    Shape shape{width6, high3 - low3, peak - deepest, width60 / width6, INFINITY};
    if (const std::optional<Measured> own = MeasureLadder(ladder, kFsHz, centreOffsetHz, widthHz, crystals)) {
        shape.rippleDb = std::max(shape.rippleDb, FineRippleDb(ladder, kFsHz, *own));
        shape.disagreement = std::max(std::abs(own->Bandwidth6Hz() / width6 - 1),
                                      std::abs(own->Bandwidth3Hz() / shape.bandwidth3Hz - 1));
    }
    return shape;
}

std::optional<Shape> QerAt(int crystals, const QerShape& shape, double designBandwidthHz)
{
    const LadderDesignInputs inputs{kFsHz, kLmH, 0, designBandwidthHz, 1};
    std::optional<LadderValues> values = DesignCrystalLadder(QerCoupling(crystals, shape), inputs);
    if (!values)
        return std::nullopt;
    SetQerTrims(*values, shape, designBandwidthHz);
    return ShapeOf(ToCircuit(*values, {kFsHz, kLmH, 0, 0}), values->meshHz - kFsHz, designBandwidthHz, crystals);
}

// The design bandwidth that gives kBandwidthHz at -6 dB, in steps held
// small enough that a lobe cannot take the edge away.
std::optional<std::pair<double, Shape>> QerAtBandwidth(int crystals, const QerShape& shape)
{
    double design = kBandwidthHz;
    for (int step = 0; step < 40; ++step) {
        const std::optional<Shape> at = QerAt(crystals, shape, design);
        if (!at)
            return std::nullopt;
        const double ratio = kBandwidthHz / at->bandwidth6Hz;
        if (std::abs(ratio - 1) < 1e-7)
            return std::pair{design, *at};
        design *= std::clamp(ratio, 0.7, 1.4);
    }
    return std::nullopt;
}

// Cohn's figures as the synthesis gives them.
double CohnRatio60(int crystals)
{
    SynthesisInputs in;
    in.fsHz = kFsHz;
    in.lmH = kLmH;
    in.c0Pf = 0;
    in.q = 1e7;
    in.crystals = crystals;
    in.type = ResponseType::Cohn;
    in.bandwidthHz = kBandwidthHz;
    const SynthesisOutcome outcome = Synthesize(in);
    if (!outcome.filter)
        return 0;
    const circuit::Circuit& ladder = outcome.filter->circuit;
    const double centre = outcome.filter->achieved.centreHz - kFsHz;
    const double peak = -outcome.filter->achieved.insertionLossDb;
    const double width60 = Edge60(ladder, peak, centre, kBandwidthHz) - Edge60(ladder, peak, centre, -kBandwidthHz);
    return width60 / outcome.filter->achieved.bandwidth6Hz;
}

struct Search {
    int crystals;
    double cohnRatio;
};

QerShape ShapeAt(const double* x) { return {std::exp(x[0]), x[1], std::exp(x[2]), 1, 1}; }

// A passband as flat-topped as a Chebyshev one: without a floor on the
// -3 dB width the least ripple is a rounded top with no valley at all.
constexpr double kLeastWidth3Over6 = 0.85;

// Steeper skirts than Cohn's are welcome; softer ones, or a rounder top,
// cost far more than the ripple they buy.
double Score(unsigned, const double* x, double*, void* data)
{
    const auto* search = static_cast<const Search*>(data);
    const auto at = QerAtBandwidth(search->crystals, ShapeAt(x));
    if (!at)
        return 1e3;
    const Shape& shape = at->second;
    if (!std::isfinite(shape.ratio60))
        return 1e3;
    return shape.rippleDb + 100 * std::max(0.0, shape.ratio60 - search->cohnRatio) +
           100 * std::max(0.0, kLeastWidth3Over6 - shape.bandwidth3Hz / shape.bandwidth6Hz) +
           100 * std::max(0.0, shape.disagreement - 1e-3);
}

}  // namespace

int main(int argc, char** argv)
{
    const int first = argc > 1 ? std::atoi(argv[1]) : kFewestQerCrystals;
    const int last = argc > 2 ? std::atoi(argv[2]) : kMostCrystals;
    for (int crystals = first; crystals <= last; ++crystals) {
        Search search{crystals, CohnRatio60(crystals)};
        std::vector<std::pair<double, std::array<double, 3>>> grid;
        for (double r = 0.3; r < 2.51; r += 0.1)
            for (double s = 0; s < 3.01; s += 0.2)
                for (double q = 0.25; q < 2.6; q += 0.125) {
                    const std::array<double, 3> tried{std::log(r), s, std::log(q)};
                    grid.emplace_back(Score(3, tried.data(), nullptr, &search), tried);
                }
        // The response has several basins: the bottoms of the best few.
        std::ranges::sort(grid, {}, &std::pair<double, std::array<double, 3>>::first);
        double x[3] = {0, 0, 0};
        double best = INFINITY;
        for (std::size_t start = 0; start < 6 && start < grid.size(); ++start) {
            std::array<double, 3> at = grid[start].second;
            nlopt_opt optimiser = nlopt_create(NLOPT_LN_NELDERMEAD, 3);
            const double lower[3] = {-1.5, 0, -1.5}, upper[3] = {1.5, 3, 1.5}, step[3] = {0.05, 0.1, 0.06};
            nlopt_set_lower_bounds(optimiser, lower);
            nlopt_set_upper_bounds(optimiser, upper);
            nlopt_set_initial_step(optimiser, step);
            nlopt_set_min_objective(optimiser, Score, &search);
            nlopt_set_maxeval(optimiser, 600);
            nlopt_set_xtol_abs1(optimiser, 1e-7);
            double score = grid[start].first;
            nlopt_optimize(optimiser, at.data(), &score);
            nlopt_destroy(optimiser);
            if (score < best) {
                best = score;
                std::copy(at.begin(), at.end(), x);
            }
        }

        QerShape shape = ShapeAt(x);
        const auto at6 = QerAtBandwidth(crystals, shape);
        if (!at6) {
            std::printf("    // %d: no design\n", crystals);
            continue;
        }
        shape.bandwidthOver6 = at6->first / kBandwidthHz;
        shape.bandwidthOver3 = at6->first / at6->second.bandwidth3Hz;
        std::printf("    QerShape{%.6f, %.6f, %.6f, %.6f, %.6f},  // %d: ripple %.2f dB, -60/-6 dB %.3f (Cohn %.3f)\n",
                    shape.endCoupling, shape.endSeries, shape.externalQ, shape.bandwidthOver6, shape.bandwidthOver3,
                    crystals, at6->second.rippleDb, at6->second.ratio60, search.cohnRatio);
        std::fflush(stdout);
    }
}
