// The statistics of a batch of builds: percentiles, histograms, the
// confidence interval of a share, and how much of one quantity's spread
// each of several others explains.
#pragma once

#include <vector>

#include "tolerance.h"

namespace rx57::tolerance::detail {

// Of `values`, which it reorders; every value finite. Zeros for none.
Percentiles PercentilesOf(std::vector<double>& values);

// kHistogramBins equal bins from the smallest value to the largest.
inline constexpr int kHistogramBins = 20;
Histogram HistogramOf(const std::vector<double>& values);

// The 95 % Wilson score interval of good / trials.
Yield YieldOf(int good, int trials);

// The squared correlation of each column of `inputs` (row-major, `columns`
// wide) with `output`, over the rows where `use` is set, scaled so that
// they sum to 1; all zero when the output does not vary.
std::vector<double> ExplainedShares(const std::vector<double>& inputs, int columns, const std::vector<double>& output,
                                    const std::vector<char>& use);

}  // namespace rx57::tolerance::detail
