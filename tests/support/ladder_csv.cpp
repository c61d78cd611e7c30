#include "ladder_csv.h"

#include <array>
#include <charconv>
#include <cmath>

#include "tests/support/read_number.h"

namespace rx57::test {

namespace {

constexpr std::string_view kHeader = "element,name,c_pf,l_uh,r_ohm,fs_hz,lm_h,c0_pf,rm_ohm";
constexpr std::size_t kCells = 9;
constexpr std::size_t kFirstValue = 2;
constexpr std::array<std::string_view, kCells> kColumnNames{"element", "name",  "c_pf",  "l_uh", "r_ohm",
                                                             "fs_hz",   "lm_h", "c0_pf", "rm_ohm"};

// What a value cell holds for one kind of row, columns c_pf .. rm_ohm:
// 'p' a positive number, 'z' zero or more, 'o' empty or zero or more, '-' empty.
struct RowShape {
    std::string_view element;
    bool termination;
    LadderElementKind kind;
    std::string_view cells;
};

constexpr std::array<RowShape, 6> kShapes{{
    {"termination", true, LadderElementKind::SeriesC, "--p----"},
    {"series_c", false, LadderElementKind::SeriesC, "p------"},
    {"shunt_c", false, LadderElementKind::ShuntC, "p------"},
    {"crystal", false, LadderElementKind::Crystal, "---ppzz"},
    {"series_l", false, LadderElementKind::SeriesL, "-po----"},
    {"shunt_l", false, LadderElementKind::ShuntL, "-po----"},
}};

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

struct RowReader {
    std::size_t line;
    LadderCsvFault* fault;

    bool Fail(std::string reason) const
    {
        if (fault)
            *fault = {line, std::move(reason)};
        return false;
    }

    // Fills `values` (c_pf .. rm_ohm, 0 for an empty cell) when the cells fit the shape.
    bool ReadValues(const std::vector<std::string_view>& cells, const RowShape& shape,
                    std::array<double, kCells - kFirstValue>& values) const
    {
        for (std::size_t i = 0; i < values.size(); ++i) {
            const std::string_view cell = cells[kFirstValue + i];
            const std::string column(kColumnNames[kFirstValue + i]);
            const char need = shape.cells[i];
            values[i] = 0;
            if (cell.empty()) {
                if (need == 'p' || need == 'z')
                    return Fail(column + " is empty");
                continue;
            }
            if (need == '-')
                return Fail(column + " does not apply to " + std::string(shape.element));
            const std::optional<double> value = ReadNumber(cell);
            if (!value)
                return Fail(column + " is not a number: " + std::string(cell));
            if (*value < 0 || (need == 'p' && *value == 0))
                return Fail(column + " is out of range: " + std::string(cell));
            values[i] = *value;
        }
        return true;
    }
};

}  // namespace

std::optional<Ladder> ParseLadderCsv(std::string_view text, LadderCsvFault* fault)
{
    std::vector<std::string_view> lines = Split(text, '\n');
    for (std::string_view& line : lines) {
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();

    if (lines.empty() || lines.front() != kHeader) {
        if (fault)
            *fault = {1, "the header is not " + std::string(kHeader)};
        return std::nullopt;
    }
    if (lines.size() < 3) {
        if (fault)
            *fault = {lines.size() + 1, "a termination is missing"};
        return std::nullopt;
    }

    Ladder ladder;
    const std::size_t lastRow = lines.size() - 1;
    for (std::size_t row = 1; row <= lastRow; ++row) {
        const RowReader reader{row + 1, fault};
        const std::vector<std::string_view> cells = Split(lines[row], ',');
        if (cells.size() != kCells) {
            reader.Fail(std::to_string(cells.size()) + " cells instead of " + std::to_string(kCells));
            return std::nullopt;
        }
        const RowShape* shape = nullptr;
        for (const RowShape& candidate : kShapes) {
            if (candidate.element == cells[0])
                shape = &candidate;
        }
        if (!shape) {
            reader.Fail("unknown element: " + std::string(cells[0]));
            return std::nullopt;
        }
        const bool end = row == 1 || row == lastRow;
        if (shape->termination != end) {
            reader.Fail(end ? "a termination must come first and last" : "a termination inside the path");
            return std::nullopt;
        }
        std::array<double, kCells - kFirstValue> values{};
        if (!reader.ReadValues(cells, *shape, values))
            return std::nullopt;

        const auto [cPf, lUh, rOhm, fsHz, lmHenry, c0Pf, rmOhm] = values;
        if (shape->termination) {
            (row == 1 ? ladder.sourceOhm : ladder.loadOhm) = rOhm;
            continue;
        }
        ladder.path.push_back(LadderElement{shape->kind, std::string(cells[1]), cPf, lUh, rOhm, fsHz, lmHenry,
                                            c0Pf, rmOhm});
    }
    return ladder;
}

}  // namespace rx57::test
