// The report: lines that are only ever appended one at a time or removed all
// at once. The calculation writes it; the front ends show it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rx57 {

inline constexpr std::string_view kAsteriskLine = "**********************************************";

// " Filtr 5 krystalů " for index 4; the asterisk line for an index outside 1..8.
std::string HeaderLine(int filterIndex);

class Report {
public:
    void Append(std::string line) { lines_.push_back(std::move(line)); }
    void Clear() { lines_.clear(); }
    // Removes every line, then writes the three header lines of the index.
    void AppendHeader(int filterIndex);

    const std::vector<std::string>& Lines() const { return lines_; }
    std::vector<std::string> TakeLines() { return std::move(lines_); }

private:
    std::vector<std::string> lines_;
};

}  // namespace rx57
