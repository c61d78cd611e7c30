// Reads a whole settings file without ever failing.
#pragma once

#include <filesystem>
#include <string>

namespace rx57::settings::detail {

struct FileRead {
    std::string bytes;
    // False when something is at the path that could not be read in full
    // (a directory, a pipe, a file without read permission, an I/O error).
    bool replaceable = true;
};

FileRead ReadWholeFile(const std::filesystem::path& path) noexcept;

}  // namespace rx57::settings::detail
