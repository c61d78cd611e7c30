// The modes that read a built filter's measured sweep beside the ladder CSV
// of its design: --diagnose (which parts are off) and --compare (the
// figures of both).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/response/filter_response.h"

namespace rx57::cli {

struct MeasuredOptions {
    bool compare = false;          // --compare; otherwise --diagnose
    std::string sweepPath;         // the bytes as given
    std::string designPath;
    response::ValueChoice values = response::ValueChoice::E12Pair;  // of the capacitors to solder
};

struct MeasuredCommandLine {
    MeasuredOptions options;
    bool help = false;
    std::string problem;  // why the usage is wrong; empty when it is right
};

// True when the arguments ask for --diagnose or --compare (before any "--").
bool AsksForMeasured(const std::vector<std::string_view>& arguments);

// The whole command line of the mode: --diagnose FILE or --compare FILE,
// --design FILE, and with --diagnose --values; nothing else.
MeasuredCommandLine ParseMeasuredCommandLine(const std::vector<std::string_view>& arguments);

}  // namespace rx57::cli
