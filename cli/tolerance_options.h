// The options of --tolerance: how the parts spread, what a good build must
// achieve, how many builds are drawn and from which seed, and whether the
// figures or the envelope of the curves are printed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/tolerance/tolerance.h"

namespace rx57::cli {

struct ToleranceOptions {
    tolerance::Spreads spreads;
    // All but the bandwidth, which is the design's own B.
    tolerance::Target target;
    int trials = tolerance::kDefaultTrials;
    std::uint64_t seed = tolerance::kDefaultSeed;
    bool envelope = false;  // the curves' percentiles instead of the figures'
};

// True for --trials, --seed, --tol-c, --dist, --sigma-fs, --tol-lm,
// --tol-c0, --target-bw, --target-ripple and --target-loss, the options of
// --tolerance that take a value.
bool IsToleranceOption(std::string_view name);

// Stores the value of one of those options; returns why the value is
// wrong (Czech, naming the option), or an empty text.
std::string ReadToleranceOption(std::string_view name, std::string_view value, ToleranceOptions& options);

}  // namespace rx57::cli
