#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/support/curve_point.h"

namespace rx57::test {

bool NgspiceOnPath();

// Runs a netlist from SpiceNetlist through `program -b` in a temporary folder
// and reads back S21 in dB. Empty on any failure, with the reason in `failure`:
// the program is missing, it ended badly (its last output quoted), or it
// wrote no readable data.
std::optional<std::vector<CurvePoint>> RunNgspice(const std::string& netlist, std::string* failure = nullptr,
                                                  const std::string& program = "ngspice");

}  // namespace rx57::test
