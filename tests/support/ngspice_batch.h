// A netlist run as a builder runs it, `ngspice -b FILE`, and the table its
// ".print ac" card writes, for the tests of the exported netlists.
#pragma once

#include <string>
#include <vector>

#include "tests/support/run_process.h"

namespace rx57::test {

// Writes the netlist to a temporary file, runs ngspice on it through PATH
// and removes the file.
ProcessResult RunNgspiceBatch(const std::string& netlist);

struct PrintedPoint {
    double hz;
    double value;
};

// The "index frequency value" lines of a .print table; other lines skipped.
std::vector<PrintedPoint> PrintedTable(const std::string& out);

}  // namespace rx57::test
