// An input file read whole and as bytes, for the modes that read one: the
// readers decide the encoding and the line ends themselves.
#pragma once

#include <optional>
#include <string>

namespace rx57::cli {

struct FileBytes {
    std::optional<std::string> bytes;
    std::string problem;  // in Czech, naming the file; without bytes
};

FileBytes ReadWhole(const std::string& path);

}  // namespace rx57::cli
