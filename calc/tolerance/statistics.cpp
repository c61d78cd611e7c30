#include "statistics.h"

#include <algorithm>
#include <cmath>

namespace rx57::tolerance::detail {

namespace {

// Type 7: the value at rank (n − 1)·p, between the two sorted values
// around it. `from` is the first rank not yet put in place, so the three
// percentiles together partition the values about once.
double Percentile(std::vector<double>& values, double p, std::size_t& from)
{
    const double rank = static_cast<double>(values.size() - 1) * p;
    const auto below = static_cast<std::size_t>(std::floor(rank));
    const double fraction = rank - static_cast<double>(below);
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(below);
    std::nth_element(values.begin() + static_cast<std::ptrdiff_t>(std::min(from, below)), at, values.end());
    from = below + 1;
    if (fraction == 0 || below + 1 == values.size())
        return *at;
    const double above = *std::min_element(at + 1, values.end());
    return *at + fraction * (above - *at);
}

}  // namespace

Percentiles PercentilesOf(std::vector<double>& values)
{
    if (values.empty())
        return {};
    std::size_t from = 0;
    Percentiles result;
    result.p5 = Percentile(values, 0.05, from);
    result.p50 = Percentile(values, 0.50, from);
    result.p95 = Percentile(values, 0.95, from);
    return result;
}

Histogram HistogramOf(const std::vector<double>& values)
{
    Histogram histogram;
    if (values.empty())
        return histogram;
    const auto [lowest, highest] = std::ranges::minmax_element(values);
    histogram.low = *lowest;
    if (*highest == *lowest) {
        histogram.counts = {static_cast<int>(values.size())};
        return histogram;
    }
    histogram.binWidth = (*highest - *lowest) / kHistogramBins;
    histogram.counts.assign(kHistogramBins, 0);
    for (const double value : values) {
        const auto bin = static_cast<int>((value - histogram.low) / histogram.binWidth);
        ++histogram.counts[static_cast<std::size_t>(std::clamp(bin, 0, kHistogramBins - 1))];
    }
    return histogram;
}

Yield YieldOf(int good, int trials)
{
    Yield yield{good, trials, 0, 0, 0};
    if (trials <= 0)
        return yield;
    constexpr double z = 1.959963984540054;  // the normal quantile of 97.5 %
    const double n = trials;
    const double p = good / n;
    const double z2 = z * z;
    const double denominator = 1 + z2 / n;
    const double centre = (p + z2 / (2 * n)) / denominator;
    const double half = z * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / denominator;
    yield.fraction = p;
    // At no good build (or every one) the interval ends at 0 (or 1) exactly;
    // the difference of the two terms leaves a rounding crumb instead.
    yield.low = good == 0 ? 0 : std::max(0.0, centre - half);
    yield.high = good == trials ? 1 : std::min(1.0, centre + half);
    return yield;
}

std::vector<double> ExplainedShares(const std::vector<double>& inputs, int columns, const std::vector<double>& output,
                                    const std::vector<char>& use)
{
    const auto width = static_cast<std::size_t>(columns);
    std::vector<double> shares(width, 0.0);
    double count = 0, outputMean = 0;
    for (std::size_t row = 0; row < output.size(); ++row)
        if (use[row]) {
            ++count;
            outputMean += output[row];
        }
    if (count < 2)
        return shares;
    outputMean /= count;
    double outputSquares = 0;
    for (std::size_t row = 0; row < output.size(); ++row)
        if (use[row])
            outputSquares += (output[row] - outputMean) * (output[row] - outputMean);
    if (!(outputSquares > 0))
        return shares;
    double sum = 0;
    for (std::size_t column = 0; column < width; ++column) {
        double inputMean = 0;
        for (std::size_t row = 0; row < output.size(); ++row)
            if (use[row])
                inputMean += inputs[row * width + column];
        inputMean /= count;
        double cross = 0, inputSquares = 0;
        for (std::size_t row = 0; row < output.size(); ++row)
            if (use[row]) {
                const double d = inputs[row * width + column] - inputMean;
                cross += d * (output[row] - outputMean);
                inputSquares += d * d;
            }
        if (inputSquares > 0) {
            shares[column] = cross * cross / (inputSquares * outputSquares);
            sum += shares[column];
        }
    }
    if (sum > 0)
        for (double& share : shares)
            share /= sum;
    return shares;
}

}  // namespace rx57::tolerance::detail
