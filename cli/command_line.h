// What the command line asks for, parsed without touching any stream.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "response_options.h"

namespace rx57::cli {

// Response: the simulated curve of the design as CSV instead of the report.
enum class Request { Report, Response, Help, Version, Usage };

struct CommandLine {
    Request request = Request::Usage;
    int filterIndex = 4;               // 5 crystals
    std::array<std::string, 5> fields;  // FS F20 F30 B DELTAC, valid UTF-8
    std::string problem;               // why the usage was wrong
    ResponseOptions response;          // read only with Request::Response
};

// Only arguments that begin with "--" are options, so a field text such as
// "-5" or "" is taken as typed; "--" ends the options.
CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments);

std::string_view UsageText();

}  // namespace rx57::cli
