// A ladder's response on an even grid three bandwidths either side of a
// centre, by the tests' own ABCD product (tests/calc/alignment/
// measured_ladder.h), and what the tests read from it: edges, ripple, dips,
// delay and skirts. Shares nothing with the program's own measurement.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <utility>
#include <vector>

#include "calc/units.h"
#include "tests/calc/alignment/measured_ladder.h"

namespace rx57::test {

inline constexpr int kSweepPoints = 6001;

// The response on an even grid three bandwidths either side of where the
// synthesis says the centre is, and what the tests read from it.
struct Sweep {
    std::vector<double> hz, db, delayS;
    std::size_t peak = 0;

    // The outermost crossings of `levelDb` below the peak, interpolated.
    std::pair<double, double> Edges(double levelDb) const
    {
        const double level = db[peak] - levelDb;
        std::size_t lo = peak, hi = peak;
        while (lo > 0 && db[lo - 1] >= level)
            --lo;
        while (hi + 1 < db.size() && db[hi + 1] >= level)
            ++hi;
        const auto cross = [&](std::size_t inside, std::size_t outside) {
            const double t = (db[inside] - level) / (db[inside] - db[outside]);
            return hz[inside] + t * (hz[outside] - hz[inside]);
        };
        return {lo > 0 ? cross(lo, lo - 1) : hz.front(), hi + 1 < db.size() ? cross(hi, hi + 1) : hz.back()};
    }

    // The deepest fall below what the curve has already reached on its way
    // from either -3 dB edge in to the peak: 0 for a passband without a dip.
    double DipDb() const
    {
        const auto [lo, hi] = Edges(3);
        double dip = 0, best = -1e9;
        for (std::size_t i = 0; i <= peak; ++i)
            if (hz[i] >= lo) {
                best = std::max(best, db[i]);
                dip = std::max(dip, best - db[i]);
            }
        best = -1e9;
        for (std::size_t i = db.size(); i-- > peak;)
            if (hz[i] <= hi) {
                best = std::max(best, db[i]);
                dip = std::max(dip, best - db[i]);
            }
        return dip;
    }

    // Largest less smallest delay inside the -3 dB edges, over the delay
    // midway between them.
    double DelaySpread() const
    {
        const auto [lo, hi] = Edges(3);
        double least = 1e9, most = 0, centre = 0, nearest = 1e18;
        for (std::size_t i = 0; i < hz.size(); ++i)
            if (hz[i] >= lo && hz[i] <= hi) {
                least = std::min(least, delayS[i]);
                most = std::max(most, delayS[i]);
                if (std::abs(hz[i] - (lo + hi) / 2) < nearest) {
                    nearest = std::abs(hz[i] - (lo + hi) / 2);
                    centre = delayS[i];
                }
            }
        return (most - least) / centre;
    }

    // Peak to the deepest valley between two humps inside the -3 dB edges,
    // as a builder reads the ripple off the screen.
    double RippleDb() const
    {
        const auto [lo, hi] = Edges(3);
        double deepest = db[peak];
        for (std::size_t i = 1; i + 1 < db.size(); ++i)
            if (hz[i] > lo && hz[i] < hi && db[i] <= db[i - 1] && db[i] <= db[i + 1])
                deepest = std::min(deepest, db[i]);
        return db[peak] - deepest;
    }

    // Peak to the deepest valley anywhere between the outermost -6 dB
    // crossings: a lobe beyond a valley deeper than 3 dB counts too.
    double WholePassbandRippleDb() const
    {
        const double level = db[peak] - 6;
        std::size_t lo = 0, hi = db.size() - 1;
        while (lo < peak && db[lo] < level)
            ++lo;
        while (hi > peak && db[hi] < level)
            --hi;
        double deepest = db[peak];
        for (std::size_t i = std::max<std::size_t>(lo, 1); i < hi; ++i)
            if (db[i] <= db[i - 1] && db[i] <= db[i + 1])
                deepest = std::min(deepest, db[i]);
        return db[peak] - deepest;
    }

    // The -60 dB width over the -6 dB width.
    double ShapeFactor() const
    {
        const auto [lo6, hi6] = Edges(6);
        const auto [lo60, hi60] = Edges(60);
        return (hi60 - lo60) / (hi6 - lo6);
    }

    // Below the peak, the mean of the two sides `offsetHz` from the -6 dB centre.
    double AttenuationAt(double offsetHz) const
    {
        const auto [lo, hi] = Edges(6);
        const auto at = [&](double f) {
            const auto i = std::size_t(std::lower_bound(hz.begin(), hz.end(), f) - hz.begin());
            return db[peak] - db[std::min(i, db.size() - 1)];
        };
        return (at((lo + hi) / 2 - offsetHz) + at((lo + hi) / 2 + offsetHz)) / 2;
    }
};

inline Sweep SweepOf(const Ladder& ladder, double centreHz, double bandwidthHz)
{
    Sweep s;
    const double step = 6 * bandwidthHz / (kSweepPoints - 1);
    std::vector<std::complex<double>> s21;
    for (int i = 0; i < kSweepPoints; ++i) {
        s.hz.push_back(centreHz - 3 * bandwidthHz + step * i);
        s21.push_back(LadderAt(ladder, s.hz.back()).s21);
        s.db.push_back(20 * std::log10(std::abs(s21.back())));
    }
    for (int i = 0; i < kSweepPoints; ++i) {
        const int below = std::max(i - 1, 0), above = std::min(i + 1, kSweepPoints - 1);
        s.delayS.push_back(-std::arg(s21[std::size_t(above)] / s21[std::size_t(below)]) /
                           (kTwoPi * (s.hz[std::size_t(above)] - s.hz[std::size_t(below)])));
    }
    s.peak = std::size_t(std::max_element(s.db.begin(), s.db.end()) - s.db.begin());
    return s;
}

}  // namespace rx57::test
