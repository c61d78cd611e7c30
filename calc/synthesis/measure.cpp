#include "measure.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "calc/circuit/circuit_response.h"
#include "calc/illinois_root.h"

namespace rx57::synthesis {

namespace {


using Sample = MeasuredSample;

class Response {
public:
    Response(const circuit::Circuit& ladder, double fsHz) : ladder_(ladder), fsHz_(fsHz) {}
    double operator()(double offsetHz) const { return circuit::S21Db(ladder_, fsHz_, offsetHz); }

private:
    const circuit::Circuit& ladder_;
    double fsHz_;
};

// From a bracket [inside, outside] of the level to where the response
// crosses it.
double Crossing(const Response& s21, double level, Sample inside, Sample outside, double toleranceHz)
{
    return IllinoisRoot([&](double hz) { return s21(hz) - level; }, inside.hz, outside.hz, inside.db - level,
                        outside.db - level, toleranceHz, 100);
}

// The extremum between three samples around it, by parabolic
// interpolation twice: the passband samples are dense enough that the
// parabola's vertex is already exact to far below a thousandth of a dB.
Sample Extremum(const Response& s21, Sample a, Sample b, Sample c)
{
    for (int step = 0; step < 2; ++step) {
        const double p = (b.hz - a.hz) * (b.db - c.db), q = (b.hz - c.hz) * (b.db - a.db);
        const double denominator = p - q;
        if (denominator == 0)
            break;
        const double x = b.hz - ((b.hz - a.hz) * p - (b.hz - c.hz) * q) / (2 * denominator);
        if (!(x > a.hz && x < c.hz) || x == b.hz)
            break;
        const Sample v{x, s21(x)};
        // Keep the three samples around the better of b and v.
        const bool vBetter = (v.db - b.db) * (b.db - a.db + b.db - c.db) > 0;
        if (vBetter) {
            if (x < b.hz)
                c = b;
            else
                a = b;
            b = v;
        } else if (x < b.hz) {
            a = v;
        } else {
            c = v;
        }
    }
    return b;
}

// The deepest strict local minimum on an even grid from lo to hi. Between
// the outermost hump and the edge the last valley of a lossy or tilted
// response shrinks to a shoulder a hertz or two wide, which the passband
// samples step over; these samples do not. It is the same minimum as if
// every point were sampled, from every eighth first: a valley, or a
// shoulder whose valley is narrower than their spacing, shows among those
// as a turn of the slope or a slope flatter than on either side, and only
// there are the points between sampled.
std::optional<Sample> DeepestValleyOnGrid(const Response& s21, double lo, double hi, int points)
{
    if (!(hi > lo))
        return std::nullopt;
    constexpr int kStride = 8;
    const auto hzAt = [&](int i) { return lo + (hi - lo) * i / (points - 1); };
    std::vector<double> db(static_cast<std::size_t>(points), NAN);
    const auto at = [&](int i) {
        double& value = db[static_cast<std::size_t>(i)];
        if (std::isnan(value))
            value = s21(hzAt(i));
        return value;
    };
    std::vector<int> coarse;
    for (int i = 0; i < points - 1; i += kStride)
        coarse.push_back(i);
    coarse.push_back(points - 1);
    std::vector<double> rise;
    for (std::size_t k = 0; k + 1 < coarse.size(); ++k)
        rise.push_back(at(coarse[k + 1]) - at(coarse[k]));
    std::vector<bool> fine(static_cast<std::size_t>(points), false);
    for (std::size_t k = 0; k < rise.size(); ++k) {
        const double here = std::abs(rise[k]);
        const bool flattest = (k == 0 || here <= std::abs(rise[k - 1])) &&
                              (k + 1 == rise.size() || here <= std::abs(rise[k + 1]));
        const bool turns = k > 0 && rise[k - 1] < 0 && rise[k] >= 0;
        if (!flattest && !turns)
            continue;
        const int from = coarse[k > 0 ? k - 1 : 0];
        const int to = coarse[std::min(k + 2, coarse.size() - 1)];
        for (int i = from; i <= to; ++i)
            fine[static_cast<std::size_t>(i)] = true;
    }
    std::optional<Sample> deepest;
    for (int i = 1; i + 1 < points; ++i) {
        const auto u = static_cast<std::size_t>(i);
        if (!fine[u - 1] || !fine[u] || !fine[u + 1])
            continue;
        const Sample before{hzAt(i - 1), at(i - 1)}, here{hzAt(i), at(i)}, after{hzAt(i + 1), at(i + 1)};
        if (here.db < before.db && here.db <= after.db) {
            const Sample refined = Extremum(s21, before, here, after);
            if (!deepest || refined.db < deepest->db)
                deepest = refined;
        }
    }
    return deepest;
}

// The even sweep around the passband, sampled only where it is read. The
// skirts fall away from the passband for good, so the highest sample is
// found walking out from the middle until both sides lie well below it,
// and the edges walking on from there: the same peak and edges as the
// whole sweep gives, without sampling its far skirts.
class LazySweep {
public:
    LazySweep(const Response& s21, double lo, double hi, int points)
        : s21_(s21), lo_(lo), hi_(hi), samples_(static_cast<std::size_t>(points)),
          known_(static_cast<std::size_t>(points), false)
    {
    }

    std::size_t size() const { return samples_.size(); }

    const Sample& operator[](std::size_t i)
    {
        if (!known_[i]) {
            const double hz = lo_ + (hi_ - lo_) * static_cast<double>(i) / static_cast<double>(samples_.size() - 1);
            samples_[i] = {hz, s21_(hz)};
            known_[i] = true;
        }
        return samples_[i];
    }

    // The first of the highest samples.
    std::size_t Peak()
    {
        // Deeper than any dip a passband shows, and than the edges' levels.
        constexpr double kSkirtDb = 20;
        std::size_t low = (size() - 1) / 2, high = low, peak = low;
        bool lowDone = false, highDone = false;
        const auto settled = [&](std::size_t i) { return (*this)[i].db <= (*this)[peak].db - kSkirtDb; };
        while (!lowDone || !highDone) {
            if (!lowDone) {
                if (low == 0) {
                    lowDone = true;
                } else {
                    --low;
                    if ((*this)[low].db >= (*this)[peak].db)  // the first of equals, as lower
                        peak = low;
                    lowDone = settled(low);
                }
            }
            if (!highDone) {
                if (high + 1 == size()) {
                    highDone = true;
                } else {
                    ++high;
                    if ((*this)[high].db > (*this)[peak].db)
                        peak = high;
                    highDone = settled(high);
                }
            }
        }
        return peak;
    }

private:
    const Response& s21_;
    double lo_, hi_;
    std::vector<Sample> samples_;
    std::vector<bool> known_;
};

struct Edges {
    double low, high;
};

// Outward from the peak sample to the first sample at or below the level.
std::optional<Edges> EdgesOnGrid(const Response& s21, LazySweep& grid, std::size_t peak,
                                 double level, double toleranceHz)
{
    std::optional<double> low, high;
    for (std::size_t i = peak; i-- > 0;)
        if (grid[i].db <= level) {
            low = Crossing(s21, level, grid[i + 1], grid[i], toleranceHz);
            break;
        }
    for (std::size_t i = peak + 1; i < grid.size(); ++i)
        if (grid[i].db <= level) {
            high = Crossing(s21, level, grid[i - 1], grid[i], toleranceHz);
            break;
        }
    if (!low || !high)
        return std::nullopt;
    return Edges{*low, *high};
}

// The passband sampled evenly in angle across [low, high]: Chebyshev-like
// ripples crowd towards the edges, and so do these samples. `points` is
// odd: the peak is found on every other sample (`step` 2, from 0), which
// leaves a parabola through three of them still exact to far below what
// the edges need, and the valleys, which can be far narrower than a hump,
// on all of them once the others (`step` 2, from 1) are added.
std::vector<Sample> PassbandGrid(const Response& s21, double low, double high, int points, int first = 0,
                                 int step = 1)
{
    std::vector<Sample> grid;
    grid.reserve(static_cast<std::size_t>((points - first + step - 1) / step));
    const double mid = (low + high) / 2, half = (high - low) / 2;
    for (int i = first; i < points; i += step) {
        const double hz = mid - half * std::cos(std::numbers::pi * i / (points - 1));
        grid.push_back({hz, s21(hz)});
    }
    return grid;
}

// The whole passband grid from every other sample and the ones between.
std::vector<Sample> AllPassbandSamples(const Response& s21, const PassbandSamples& kept)
{
    const std::vector<Sample> between = PassbandGrid(s21, kept.lowHz, kept.highHz, kept.points, 1, 2);
    std::vector<Sample> all;
    all.reserve(kept.everyOther.size() + between.size());
    for (std::size_t i = 0; i < kept.everyOther.size(); ++i) {
        all.push_back(kept.everyOther[i]);
        if (i < between.size())
            all.push_back(between[i]);
    }
    return all;
}

// Sample indices of the humps and the valleys between lowHz and highHz, in
// order of frequency.
struct LocalExtrema {
    std::vector<std::size_t> maxima, minima;
};

LocalExtrema FindLocalExtrema(const std::vector<Sample>& grid, double lowHz, double highHz)
{
    LocalExtrema found;
    for (std::size_t i = 1; i + 1 < grid.size(); ++i) {
        if (grid[i].hz <= lowHz || grid[i].hz >= highHz)
            continue;
        if (grid[i].db >= grid[i - 1].db && grid[i].db > grid[i + 1].db)
            found.maxima.push_back(i);
        if (grid[i].db < grid[i - 1].db && grid[i].db <= grid[i + 1].db)
            found.minima.push_back(i);
    }
    return found;
}

// The highest hump or the deepest valley between samples. Only the few best
// candidates are refined: two samples close in level may swap order once
// refined.
std::optional<Sample> RefineBest(const Response& s21, const std::vector<Sample>& grid, std::vector<std::size_t> at,
                                 bool maximum)
{
    constexpr std::size_t kCandidates = 3;
    std::ranges::sort(at, [&](std::size_t a, std::size_t b) {
        return maximum ? grid[a].db > grid[b].db : grid[a].db < grid[b].db;
    });
    std::optional<Sample> best;
    for (std::size_t c = 0; c < std::min(kCandidates, at.size()); ++c) {
        const Sample s = Extremum(s21, grid[at[c] - 1], grid[at[c]], grid[at[c] + 1]);
        if (!best || (maximum ? s.db > best->db : s.db < best->db))
            best = s;
    }
    return best;
}

// The deepest valley inside the -3 dB edges, from the passband samples and
// the scans of the shoulders.
void MeasureRipple(const Response& s21, const std::vector<Sample>& passband, Measured& measured)
{
    const LocalExtrema inside = FindLocalExtrema(passband, measured.low3Hz, measured.high3Hz);
    std::optional<Sample> deepest = RefineBest(s21, passband, inside.minima, false);
    const double firstHumpHz = inside.maxima.empty() ? measured.low3Hz : passband[inside.maxima.front()].hz;
    const double lastHumpHz = inside.maxima.empty() ? measured.high3Hz : passband[inside.maxima.back()].hz;
    constexpr int kShoulderPoints = 400;
    for (const std::optional<Sample>& outer : {DeepestValleyOnGrid(s21, measured.low3Hz, firstHumpHz, kShoulderPoints),
                                               DeepestValleyOnGrid(s21, lastHumpHz, measured.high3Hz, kShoulderPoints)})
        if (outer && (!deepest || outer->db < deepest->db))
            deepest = outer;
    if (deepest)
        measured.rippleDb = std::max(0.0, measured.peakDb - deepest->db);
}

}  // namespace

std::optional<Measured> MeasureLadder(const circuit::Circuit& ladder, double fsHz, double centreOffsetHz,
                                      double widthHz, int resonators, Figures figures,
                                      std::shared_ptr<const PassbandSamples>* keep)
{
    const Response s21(ladder, fsHz);
    const int coarsePoints = std::max(200, 20 * resonators);
    const int passbandPoints = std::max(201, 24 * resonators + 1);
    double centre = centreOffsetHz, half = 1.5 * widthHz;
    for (int attempt = 0; attempt < 6; ++attempt, half *= 2) {
        LazySweep grid(s21, centre - half, centre + half, coarsePoints);
        const std::size_t peak = grid.Peak();
        const Sample* const peakAt = &grid[peak];
        if (!std::isfinite(peakAt->db))
            return std::nullopt;
        const double tolerance = 1e-8 * half;
        const std::optional<Edges> rough3 = EdgesOnGrid(s21, grid, peak, peakAt->db - 3, 2 * half / coarsePoints);
        const std::optional<Edges> rough6 = EdgesOnGrid(s21, grid, peak, peakAt->db - 6, 2 * half / coarsePoints);
        if (!rough3 || !rough6) {
            centre = peakAt->hz;
            continue;
        }
        // A little past the rough edges: a valley just inside the true -3 dB
        // edge must not fall between the two.
        const double spacing = 2 * half / (coarsePoints - 1);
        PassbandSamples kept{{}, rough3->low - 2 * spacing, rough3->high + 2 * spacing, passbandPoints};
        kept.everyOther = PassbandGrid(s21, kept.lowHz, kept.highHz, kept.points, 0, 2);
        const std::vector<Sample>& passband = kept.everyOther;
        const LocalExtrema around = FindLocalExtrema(passband, kept.lowHz, kept.highHz);
        Measured measured;
        measured.peakDb = std::max(std::ranges::max_element(passband, {}, &Sample::db)->db, peakAt->db);
        if (const std::optional<Sample> hump = RefineBest(s21, passband, around.maxima, true))
            measured.peakDb = std::max(measured.peakDb, hump->db);
        // The edges again from the refined peak: the levels move with it.
        const std::optional<Edges> edges3 = EdgesOnGrid(s21, grid, peak, measured.peakDb - 3, tolerance);
        const std::optional<Edges> edges6 = EdgesOnGrid(s21, grid, peak, measured.peakDb - 6, tolerance);
        if (!edges3 || !edges6)
            return std::nullopt;
        measured.low3Hz = edges3->low;
        measured.high3Hz = edges3->high;
        measured.low6Hz = edges6->low;
        measured.high6Hz = edges6->high;
        measured.lossDb = -s21(measured.CentreOffsetHz());
        if (figures == Figures::Edges) {
            if (keep)
                *keep = std::make_shared<const PassbandSamples>(std::move(kept));
            return measured;
        }
        MeasureRipple(s21, AllPassbandSamples(s21, kept), measured);
        return measured;
    }
    return std::nullopt;
}

Measured FinishMeasurement(const circuit::Circuit& ladder, double fsHz, Measured edges,
                           const PassbandSamples& passband)
{
    const Response s21(ladder, fsHz);
    MeasureRipple(s21, AllPassbandSamples(s21, passband), edges);
    return edges;
}

double FineRippleDb(const circuit::Circuit& ladder, double fsHz, const Measured& measured)
{
    // Finer than any curve the workbench plots or saves across the band.
    constexpr int kPoints = 8001;
    const std::optional<Sample> deepest =
        DeepestValleyOnGrid(Response(ladder, fsHz), measured.low3Hz, measured.high3Hz, kPoints);
    return deepest ? std::max(measured.rippleDb, measured.peakDb - deepest->db) : measured.rippleDb;
}

}  // namespace rx57::synthesis
