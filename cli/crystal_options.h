// The --crystal mode: crystals measured on a network analyser, each from
// its Touchstone file, printed as their fitted values or as a batch.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rx57::cli {

struct CrystalOptions {
    std::vector<std::string> paths;  // the bytes as given, in the order given
    double fixtureOhm = 50;          // R0 each side of the crystal
    bool asBatch = false;            // the batch CSV of "Krystaly" instead
};

inline constexpr std::string_view kCrystalOption = "--crystal";

struct CrystalCommandLine {
    CrystalOptions options;
    bool help = false;
    std::string problem;  // why the usage is wrong; empty when it is right
};

// The whole command line of the mode: every argument that is not an option
// is a file; of the options only --fixture-r, --as-batch and --help apply.
CrystalCommandLine ParseCrystalCommandLine(const std::vector<std::string_view>& arguments);

}  // namespace rx57::cli
