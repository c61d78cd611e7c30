/*
 * Lays each element out as a fixed row of optional cells, then prints the rows as text. CellsOf
 * decides which columns a kind fills and in what unit, KindText gives the first cell, and
 * LadderCsv joins them, so a new kind needs a case in both switches. The order of the enum has to
 * stay in step with kLadderCsvHeader, because a cell is placed by its index alone.
 */
#include "ladder_csv.h"

#include <array>
#include <optional>

#include "shortest_number.h"
#include "unit_scale.h"

namespace rx57::circuit {

namespace {

// The cells after `element,name`, in the header's order.
enum Column { kCPf, kLUh, kROhm, kFsHz, kLmH, kC0Pf, kRmOhm, kColumnCount };

// A cell's value, and where the decimal point of the value's shortest text
// moves to: the file keeps picofarads and microhenries.
struct Cell {
    double value;
    // 12 takes farads to picofarads and 6 takes henries to microhenries; 0 prints the number in
    // the unit it is held in.
    int powerOfTen = 0;
};

using Cells = std::array<std::optional<Cell>, kColumnCount>;

std::string_view KindText(ElementKind kind)
{
    switch (kind) {
    case ElementKind::Termination:
        return "termination";
    case ElementKind::SeriesC:
        return "series_c";
    case ElementKind::ShuntC:
        return "shunt_c";
    case ElementKind::Crystal:
        return "crystal";
    case ElementKind::SeriesL:
        return "series_l";
    case ElementKind::ShuntL:
        return "shunt_l";
    }
    return {};
}

Cells CellsOf(const Element& element)
{
    Cells cells;
    switch (element.kind) {
    case ElementKind::Termination:
        cells[kROhm] = Cell{element.value};
        break;
    case ElementKind::SeriesC:
    case ElementKind::ShuntC:
        cells[kCPf] = Cell{element.value, 12};
        break;
    case ElementKind::Crystal:
        cells[kFsHz] = Cell{element.crystal.fsHz};
        cells[kLmH] = Cell{element.crystal.lmH};
        cells[kC0Pf] = Cell{element.crystal.c0F, 12};
        cells[kRmOhm] = Cell{element.crystal.rmOhm};
        break;
    case ElementKind::SeriesL:
    case ElementKind::ShuntL:
        // A lossless inductor still says so, so that every inductor row
        // reads the same.
        cells[kLUh] = Cell{element.value, 6};
        cells[kROhm] = Cell{element.lossOhm};
        break;
    }
    return cells;
}

void AppendName(std::string& text, std::string_view name)
{
    // Quotes are added only where the name would otherwise break the row. A quote inside is
    // doubled, so a"b is written as "a""b".
    if (name.find_first_of(",\"\r\n") == std::string_view::npos) {
        text += name;
        return;
    }
    text += '"';
    for (char c : name) {
        if (c == '"')
            text += '"';
        text += c;
    }
    text += '"';
}

}  // namespace

std::string LadderCsv(const Circuit& circuit)
{
    std::string text(kLadderCsvHeader);
    text += '\n';
    for (const Element& element : circuit.elements) {
        text += KindText(element.kind);
        text += ',';
        AppendName(text, element.name);
        // The comma goes out before the cell is looked at, so an empty cell still holds its place
        // and each row has nine columns like the header.
        for (const std::optional<Cell>& cell : CellsOf(element)) {
            text += ',';
            if (cell && cell->powerOfTen == 0)
                AppendShortest(text, cell->value);
            else if (cell)
                text += ShiftedShortestText(cell->value, cell->powerOfTen);
        }
        text += '\n';
    }
    return text;
}

}  // namespace rx57::circuit
