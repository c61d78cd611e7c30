#include "ladder_csv.h"

#include <array>
#include <charconv>
#include <optional>

namespace rx57::circuit {

namespace {

// The cells after `element,name`, in the header's order.
enum Column { kCPf, kLUh, kROhm, kFsHz, kLmH, kC0Pf, kRmOhm, kColumnCount };

using Cells = std::array<std::optional<double>, kColumnCount>;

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
        cells[kROhm] = element.value;
        break;
    case ElementKind::SeriesC:
    case ElementKind::ShuntC:
        cells[kCPf] = element.value;
        break;
    case ElementKind::Crystal:
        cells[kFsHz] = element.crystal.fsHz;
        cells[kLmH] = element.crystal.lmH;
        cells[kC0Pf] = element.crystal.c0Pf;
        cells[kRmOhm] = element.crystal.rmOhm;
        break;
    case ElementKind::SeriesL:
    case ElementKind::ShuntL:
        // A lossless inductor still says so, so that every inductor row
        // reads the same.
        cells[kLUh] = element.value;
        cells[kROhm] = element.lossOhm;
        break;
    }
    return cells;
}

void AppendNumber(std::string& text, double value)
{
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, error == std::errc() ? end : digits);
}

void AppendName(std::string& text, std::string_view name)
{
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
        for (const std::optional<double>& cell : CellsOf(element)) {
            text += ',';
            if (cell)
                AppendNumber(text, *cell);
        }
        text += '\n';
    }
    return text;
}

}  // namespace rx57::circuit
