// The lines and the rows of the CSV texts rx57-report prints, split into
// cells, for the tests that read them back.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace rx57::test {

using CsvRow = std::vector<std::string>;

// Every line, without its end.
inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// Every line, the header first; cells split at each comma (no quoting: the
// names the tests look at have none).
inline std::vector<CsvRow> CsvRows(const std::string& text)
{
    std::vector<CsvRow> rows;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        CsvRow cells;
        std::size_t start = 0;
        for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
            cells.push_back(line.substr(start, comma - start));
        cells.push_back(line.substr(start));
        rows.push_back(cells);
    }
    return rows;
}

// A printed curve's passband read off the curve itself: where it first and
// last crosses 6 dB below its peak, between the samples linearly.
struct PrintedPassband {
    double centreHz = 0;
    double width6Hz = 0;
};

// `curve`: (offset Hz, S21 dB) in rising offsets, the peak inside.
inline PrintedPassband PassbandOf(const std::vector<std::pair<double, double>>& curve)
{
    double peak = curve.front().second;
    for (const auto& point : curve)
        peak = std::max(peak, point.second);
    const double level = peak - 6;
    const auto crossing = [&](std::size_t below, std::size_t above) {
        const auto [f0, d0] = curve[below];
        const auto [f1, d1] = curve[above];
        return f0 + (level - d0) / (d1 - d0) * (f1 - f0);
    };
    std::size_t first = 1;
    while (curve[first].second < level)
        ++first;
    std::size_t last = curve.size() - 2;
    while (curve[last].second < level)
        --last;
    const double lo = crossing(first - 1, first);
    const double hi = crossing(last + 1, last);
    return {(lo + hi) / 2, hi - lo};
}

}  // namespace rx57::test
