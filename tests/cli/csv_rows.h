// The lines and the rows of the CSV texts rx57-report prints, split into
// cells, for the tests that read them back.
#pragma once

#include <sstream>
#include <string>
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

}  // namespace rx57::test
