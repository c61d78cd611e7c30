// The circuit as the ladder CSV that `rx57-report --ladder` prints and the
// workbench saves: a header row, then one row per element from input to
// output. Cells that do not apply are empty; each number is the shortest
// text that reads back as the same double, "." whatever the locale. The
// circuit's farads and henries are written as picofarads and microhenries by
// moving that text's decimal point, so that moving it back (ParseShifted)
// reads the very same double.
#pragma once

#include <string>

#include "circuit.h"

namespace rx57::circuit {

inline constexpr std::string_view kLadderCsvHeader = "element,name,c_pf,l_uh,r_ohm,fs_hz,lm_h,c0_pf,rm_ohm";

std::string LadderCsv(const Circuit& circuit);

}  // namespace rx57::circuit
