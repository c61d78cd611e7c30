// Byte-level helpers shared by the INI reader and writer.
#pragma once

#include <cstddef>
#include <string_view>

namespace rx57::settings::detail {

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Only blanks and tabs: the profile functions leave every other byte,
// a stray CR included, as part of the text.
inline std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// ASCII only: bytes 0x80-0xFF are Windows-1250 letters whose case the
// profile functions never folded either.
inline bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    const auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (fold(a[i]) != fold(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace rx57::settings::detail
