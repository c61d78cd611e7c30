// Finds a key of a section in the raw bytes of an INI file, with the byte
// offsets an in-place edit needs.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace rx57::settings::detail {

struct KeyLine {
    std::size_t begin = 0;       // first byte of the line
    std::size_t contentEnd = 0;  // first byte of its line ending (or end of file)
    std::string_view name;       // trimmed, spelled as stored
    std::string_view value;      // trimmed, any quotes still on
};

struct KeyLookup {
    bool sectionFound = false;
    // Just past the section's last key line (its header when it has none):
    // where a new key goes.
    std::size_t insertAt = 0;
    std::optional<KeyLine> key;
};

// Only the first section named `section` counts, and in it the first line
// with `key`; names match without regard to ASCII case. The views point into
// `bytes`.
KeyLookup FindKey(std::string_view bytes, std::string_view section, std::string_view key);

// The line ending of the file's first line, so that added lines look like
// the rest; LF when the file has no line yet.
std::string_view DetectLineEnding(std::string_view bytes);

}  // namespace rx57::settings::detail
