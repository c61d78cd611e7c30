// The options of the simulated design (--response, --ladder, --spice,
// --sheet, --synthesize) and how each one's value is read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/circuit/port_csv.h"
#include "calc/response/filter_response.h"

namespace rx57::cli {

struct ResponseOptions {
    response::ResponseInputs inputs;
    int points = 1001;
    // Offsets from the series resonance in kHz; nothing for -3 B .. +3 B.
    std::optional<std::pair<double, double>> spanKhz;
    // --match: the system impedance both ends are matched to.
    std::optional<double> matchOhm;
    // --columns: the response's columns in the order given; none for the
    // plain "offset_hz,s21_db".
    std::vector<circuit::PortColumn> columns;
    // --sheet: where the design sheet goes, as given.
    std::string sheetPath;
};

// The inductors of a matching network: low-pass L-sections with coils of
// this Q, as a builder winds them.
inline constexpr double kMatchingInductorQ = 100;

inline constexpr int kMostPoints = 1'000'000;

// True for --c0, --q, --values, --variant, --points, --span, --match and
// --columns.
bool IsResponseOption(std::string_view name);

// Stores the value of one of those options; returns why the value is
// wrong, or an empty text.
std::string ReadResponseOption(std::string_view name, std::string_view value, ResponseOptions& options);

}  // namespace rx57::cli
