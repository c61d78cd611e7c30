// The design dispatch: appends the lines of the design of one filter index.
#pragma once

#include <array>
#include <optional>

#include "designs.h"
#include "report.h"
#include "working_values.h"

namespace rx57 {

// Every value of one design as the calculation stored it, before rounding.
struct DesignValues {
    const Design* design = nullptr;
    std::array<double, kQuantityCount> values{};

    double operator[](Quantity quantity) const { return values[static_cast<std::size_t>(quantity)]; }
};

// The capacitors, then R and RG, of `design` for this Cn. Throws FpFault.
DesignValues ComputeDesign(const Design& design, double Cn, const WorkingValues& values);

// The value of one of the design's lines as the report prints it: rounded
// by the line's rule. Throws FpFault where the rounding fails.
double PrintedValue(const DesignLine& line, const DesignValues& values);

// Computes every capacitor and both impedances of the design before the first
// line is appended, then appends its lines. An index outside 1..8 appends
// nothing. Reads Fs, B and Lm from `values`. Throws FpFault.
// Returns the values behind the lines, or nothing for an index outside 1..8.
std::optional<DesignValues> CalcFilter(int filterIndex, double Cn, const WorkingValues& values,
                                       Report& report);

}  // namespace rx57
