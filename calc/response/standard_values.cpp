#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "filter_response.h"

namespace rx57::response {

namespace {

// Two significant digits, so that a value is m * 10^(decade - 1) exactly as
// the nearest double to the printed number (3.9, not 3.9000000000000004).
constexpr std::array kE12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array kE24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                          33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

double PowerOfTen(int exponent)
{
    double power = 1;
    for (int i = 0; i < std::abs(exponent); ++i)
        power *= 10;  // exact up to 10^22, beyond any capacitor in pF
    return power;
}

double SeriesValue(int mantissa, int decade)
{
    const int exponent = decade - 1;
    // Dividing by an exact power rounds once, where multiplying by 0.1 would
    // round twice.
    return exponent >= 0 ? mantissa * PowerOfTen(exponent) : mantissa / PowerOfTen(-exponent);
}

int DecadeOf(double value) { return static_cast<int>(std::floor(std::log10(value))); }

bool Usable(double value) { return value > 0 && std::isfinite(value); }

template <std::size_t N>
double Nearest(double value, const std::array<int, N>& series)
{
    if (!Usable(value))
        return 0;
    const int decade = DecadeOf(value);
    double best = 0;
    double bestDistance = std::numeric_limits<double>::infinity();
    // The neighbouring decades cover a log10 that rounds across an edge and
    // the step from 8.2 to the next decade's 10.
    for (int d = decade - 1; d <= decade + 1; ++d) {
        for (int mantissa : series) {
            const double candidate = SeriesValue(mantissa, d);
            const double distance = std::abs(std::log(value / candidate));
            if (distance <= bestDistance) {  // a tie goes to the larger value
                best = candidate;
                bestDistance = distance;
            }
        }
    }
    return best;
}

// A builder adds nothing under 1 pF in parallel; only a target below 1 pF
// looks down to the decade under its own.
double SmallestPairValue(double target) { return target >= 1 ? 1.0 : SeriesValue(10, DecadeOf(target) - 1); }

}  // namespace

double NearestE12(double value) { return Nearest(value, kE12); }
double NearestE24(double value) { return Nearest(value, kE24); }

ParallelPair BestE12Pair(double value)
{
    if (!Usable(value))
        return {0, 0, 0};
    const double smallest = SmallestPairValue(value);
    std::vector<double> below;  // ascending, every one <= value
    double above = 0;           // the first E12 value over the target
    for (int d = DecadeOf(smallest) - 1; above == 0; ++d) {
        for (int mantissa : kE12) {
            const double candidate = SeriesValue(mantissa, d);
            if (candidate < smallest)
                continue;
            if (candidate > value) {
                above = candidate;
                break;
            }
            below.push_back(candidate);
        }
    }

    ParallelPair best{0, 0, 0};
    double bestError = std::numeric_limits<double>::infinity();
    // Strictly better by more than rounding noise: on a tie the single value
    // under the target wins, then the one over it, then the pair with the
    // larger first value, in the order they are tried.
    const double noise = value * 1e-12;
    const auto consider = [&](double first, double second) {
        const double error = std::abs(first + second - value);
        if (error < bestError - noise) {
            best = {first, second, 0};
            bestError = error;
        }
    };
    if (!below.empty())
        consider(below.back(), 0);
    consider(above, 0);
    for (std::size_t i = below.size(); i-- > 0;)
        for (std::size_t j = i + 1; j-- > 0;)
            consider(below[i], below[j]);
    best.errorPercent = (best.first + best.second - value) / value * 100;
    return best;
}

}  // namespace rx57::response
