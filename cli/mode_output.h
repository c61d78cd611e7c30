// What a mode other than the report prints for a complete run: its text, or
// why there is none.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/texts.h"

namespace rx57::cli {

// Why a mode gave nothing: a design it cannot simulate (or a filter that
// cannot exist), a file of its own it could not write, or an input file it
// could not read or take.
enum class ModeFailure { CannotSimulate, NotWritten, Rejected };

struct ModeOutput {
    std::string text;     // for standard output
    std::string problem;  // for standard error; then no text
    std::string notes;    // warnings for standard error, before either
    ModeFailure failure = ModeFailure::CannotSimulate;  // with a problem
};

// A mode's text from its lines, each ended by a newline.
inline std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

// Shown through Tr("ModeOutput", kCannotSimulate).
inline constexpr const char* kCannotSimulate = RX57_TEXT(
    "ModeOutput", "Filtr nelze simulovat: některá hodnota návrhu není kladná (zkontrolujte pořadí frekvencí).");

}  // namespace rx57::cli
