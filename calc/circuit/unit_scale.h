// The circuit holds farads and henries; builders read picofarads and
// microhenries. A value crosses between the two as its decimal text, the
// decimal point moved: 22 pF is the double nearest 22e-12, not 22 times the
// double nearest 1e-12, and a file's "22" reads back as the very farads it
// was written from.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rx57::circuit {

// The shortest text that reads back as `value`, its decimal point then
// moved by `powerOfTen`, set out as std::to_chars sets out a double.
std::string ShiftedShortestText(double value, int powerOfTen);

// The double nearest to ShiftedShortestText(value, powerOfTen).
double ShiftedDecimal(double value, int powerOfTen);

// The number `text` states, times 10^powerOfTen, rounded once; nothing when
// `text` is not a number from end to end.
std::optional<double> ParseShifted(std::string_view text, int powerOfTen);

inline double FaradsFromPf(double pf) { return ShiftedDecimal(pf, -12); }
inline double PfFromFarads(double farads) { return ShiftedDecimal(farads, 12); }
inline double HenriesFromUh(double uh) { return ShiftedDecimal(uh, -6); }
inline double UhFromHenries(double henries) { return ShiftedDecimal(henries, 6); }

}  // namespace rx57::circuit
