// Rounding of the printed values. RoundTenth divides by the double nearest
// to 0.1, which lies slightly above one tenth: decimal half-way values such
// as 0.25 therefore round down. The report's numbers depend on it.
#pragma once

namespace rx57 {

// Rounds x to the multiple of 10^digit, halves towards plus infinity.
// Throws FpFault(InvalidOperation) when x / 10^digit + 0.5 leaves the signed
// 64-bit range.
double RoundToDigit(double x, int digit);

double RoundTenth(double x);
double RoundWhole(double x);

}  // namespace rx57
