// The report names a bandwidth typed in Hz only beside a filter it cannot
// build; the other modes print their curve or netlist of that filter, so
// they warn of it before anything else.
#pragma once

#include <string>

namespace rx57::cli {

// "rx57-report: varování: …" and a newline, or nothing for a bandwidth in kHz.
std::string BandwidthWarningLine(double bandwidthKhz);

}  // namespace rx57::cli
