#include "ladder_csv_read.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "calc/circuit/ladder_csv.h"
#include "calc/circuit/unit_scale.h"

namespace rx57::alignment {

namespace ladder_csv_read {
namespace {

using circuit::Element;
using circuit::ElementKind;

constexpr std::size_t kCells = 9;
// The cells in the header's order, 1-based as the error names them.
enum Cell : std::size_t { kElement = 1, kName, kCPf, kLUh, kROhm, kFsHz, kLmH, kC0Pf, kRmOhm };

struct Row {
    std::size_t line = 0;
    std::vector<std::string> cells;
};

std::string Shortened(std::string_view text)
{
    std::string out;
    for (char c : text.substr(0, 40))
        out += (c >= 0x20 && c < 0x7f) ? c : '?';
    if (text.size() > 40)
        out += "...";
    return out;
}

// Splits the file into rows of cells, quotes as the writer sets them
// (a name holding a comma, a quote or a line break); a quote that does not
// close is the only fault found here.
std::optional<LadderCsvError> SplitRows(std::string_view bytes, std::vector<Row>& rows)
{
    std::size_t line = 1;
    std::size_t i = 0;
    while (i < bytes.size()) {
        Row row{line, {}};
        std::string cell;
        bool endOfRow = false;
        while (!endOfRow) {
            if (i < bytes.size() && bytes[i] == '"' && cell.empty()) {
                ++i;
                for (;;) {
                    if (i >= bytes.size())
                        return LadderCsvError{LadderCsvProblem::UnclosedQuote, row.line, row.cells.size() + 1, {}, 0, 0};
                    if (bytes[i] == '"' && i + 1 < bytes.size() && bytes[i + 1] == '"') {
                        cell += '"';
                        i += 2;
                    } else if (bytes[i] == '"') {
                        ++i;
                        break;
                    } else {
                        line += bytes[i] == '\n';
                        cell += bytes[i++];
                    }
                }
                const bool closesCell = i >= bytes.size() || bytes[i] == ',' || bytes[i] == '\n' ||
                                        (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n');
                if (!closesCell)
                    return LadderCsvError{LadderCsvProblem::UnclosedQuote, row.line, row.cells.size() + 1, {}, 0, 0};
            }
            while (i < bytes.size() && bytes[i] != ',' && bytes[i] != '\n') {
                if (bytes[i] == '"')
                    return LadderCsvError{LadderCsvProblem::UnclosedQuote, line, row.cells.size() + 1, {}, 0, 0};
                cell += bytes[i++];
            }
            endOfRow = i >= bytes.size() || bytes[i] == '\n';
            // A file saved on Windows ends its rows with CR LF.
            if (endOfRow && !cell.empty() && cell.back() == '\r')
                cell.pop_back();
            row.cells.push_back(std::move(cell));
            cell.clear();
            if (i < bytes.size())
                line += bytes[i++] == '\n';
        }
        rows.push_back(std::move(row));
    }
    return std::nullopt;
}

std::optional<ElementKind> KindOf(std::string_view word)
{
    static constexpr std::array<std::pair<std::string_view, ElementKind>, 6> kKinds{{
        {"termination", ElementKind::Termination},
        {"series_c", ElementKind::SeriesC},
        {"shunt_c", ElementKind::ShuntC},
        {"crystal", ElementKind::Crystal},
        {"series_l", ElementKind::SeriesL},
        {"shunt_l", ElementKind::ShuntL},
    }};
    for (const auto& [text, kind] : kKinds)
        if (word == text)
            return kind;
    return std::nullopt;
}

// What each kind fills: the cell, where its decimal point moves to (the
// file's pF and µH), and whether zero is a value (a loss, a holder).
struct Use {
    Cell cell;
    int powerOfTen;
    bool zeroAllowed;
};

std::vector<Use> UsesOf(ElementKind kind)
{
    switch (kind) {
    case ElementKind::Termination:
        return {{kROhm, 0, false}};
    case ElementKind::SeriesC:
    case ElementKind::ShuntC:
        return {{kCPf, -12, false}};
    case ElementKind::Crystal:
        return {{kFsHz, 0, false}, {kLmH, 0, false}, {kC0Pf, -12, true}, {kRmOhm, 0, true}};
    case ElementKind::SeriesL:
    case ElementKind::ShuntL:
        return {{kLUh, -6, false}, {kROhm, 0, true}};
    }
    return {};
}

double* Slot(Element& element, Cell cell)
{
    switch (cell) {
    case kFsHz:
        return &element.crystal.fsHz;
    case kLmH:
        return &element.crystal.lmH;
    case kC0Pf:
        return &element.crystal.c0F;
    case kRmOhm:
        return &element.crystal.rmOhm;
    case kROhm:
        return element.kind == ElementKind::Termination ? &element.value : &element.lossOhm;
    default:
        return &element.value;
    }
}

std::optional<LadderCsvError> ReadElement(const Row& row, Element& element)
{
    const auto fault = [&row](LadderCsvProblem problem, std::size_t column) {
        return LadderCsvError{problem, row.line, column, Shortened(row.cells[column - 1]), 0, 0};
    };
    if (row.cells.size() != kCells)
        return LadderCsvError{row.cells.size() < kCells ? LadderCsvProblem::MissingCells : LadderCsvProblem::ExtraCells,
                              row.line, 0, {}, kCells, row.cells.size()};
    const std::optional<ElementKind> kind = KindOf(row.cells[kElement - 1]);
    if (!kind)
        return fault(LadderCsvProblem::UnknownElement, kElement);
    element.kind = *kind;
    element.name = row.cells[kName - 1];
    const std::vector<Use> uses = UsesOf(*kind);
    for (std::size_t column = kCPf; column <= kCells; ++column) {
        const std::string& text = row.cells[column - 1];
        const auto use = std::find_if(uses.begin(), uses.end(), [column](const Use& u) { return u.cell == column; });
        if (use == uses.end()) {
            if (!text.empty())
                return fault(LadderCsvProblem::NotApplicable, column);
            continue;
        }
        if (text.empty())
            return fault(LadderCsvProblem::MissingValue, column);
        const std::optional<double> value = circuit::ParseShifted(text, use->powerOfTen);
        if (!value || !std::isfinite(*value))
            return fault(LadderCsvProblem::NotANumber, column);
        if (*value < 0)
            return fault(LadderCsvProblem::Negative, column);
        if (*value == 0 && !use->zeroAllowed)
            return fault(LadderCsvProblem::NotPositive, column);
        // A value beyond a normal double does not come back from the
        // writer's shortest text as the same number.
        if (*value != 0 && !std::isnormal(*value))
            return fault(LadderCsvProblem::OutOfRange, column);
        *Slot(element, use->cell) = *value;
    }
    return std::nullopt;
}

}  // namespace
}  // namespace ladder_csv_read

LadderCsvResult ReadLadderCsv(std::string_view bytes)
{
    using namespace ladder_csv_read;
    std::vector<Row> rows;
    if (std::optional<LadderCsvError> error = SplitRows(bytes, rows))
        return {std::nullopt, std::move(error)};
    if (rows.empty())
        return {std::nullopt, LadderCsvError{LadderCsvProblem::Empty, 0, 0, {}, 0, 0}};
    std::string header;
    for (std::size_t i = 0; i < rows.front().cells.size(); ++i)
        header += (i ? "," : "") + rows.front().cells[i];
    if (header != circuit::kLadderCsvHeader)
        return {std::nullopt, LadderCsvError{LadderCsvProblem::BadHeader, 1, 0, Shortened(header), 0, 0}};
    circuit::Circuit circuit;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        circuit::Element element;
        if (std::optional<LadderCsvError> error = ReadElement(rows[r], element))
            return {std::nullopt, std::move(error)};
        circuit.elements.push_back(std::move(element));
    }
    const auto notTermination = [](const circuit::Element& e) { return e.kind != ElementKind::Termination; };
    if (circuit.elements.size() < 2 || notTermination(circuit.elements.front()) ||
        notTermination(circuit.elements.back())) {
        const std::size_t line = circuit.elements.empty()            ? 1
                                 : notTermination(circuit.elements.front()) ? rows[1].line
                                                                             : rows.back().line;
        return {std::nullopt, LadderCsvError{LadderCsvProblem::NoTerminations, line, kElement, {}, 0, 0}};
    }
    return {std::move(circuit), std::nullopt};
}

}  // namespace rx57::alignment
