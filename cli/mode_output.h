// What a mode other than the report prints for a complete run: its text, or
// why there is none.
#pragma once

#include <string>
#include <string_view>

namespace rx57::cli {

struct ModeOutput {
    std::string text;     // for standard output
    std::string problem;  // for standard error; then no text
};

inline constexpr std::string_view kCannotSimulate =
    "Filtr nelze simulovat: některá hodnota návrhu není kladná (zkontrolujte pořadí frekvencí).";

}  // namespace rx57::cli
