// Extended-precision arithmetic with explicit detection of the errors that a
// floating-point unit with unmasked exceptions would raise. Every value of the
// calculation is computed in `long double` (x86-64: 64-bit significand) and
// rounded to double only where the calculation stores it.
#pragma once

#include <limits>

#include "fp_error.h"

namespace rx57 {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "the calculation needs the x87 extended format (64-bit significand)");
static_assert(std::numeric_limits<Extended>::is_iec559);

// Rounds to double as a store does: a finite value beyond the double range is
// an overflow; a value too small becomes a denormal or zero without error.
double StoreDouble(Extended value);

// numerator / denominator, with a zero denominator reported as the unit
// would: division by zero, or an invalid operation for 0 / 0.
Extended Divide(Extended numerator, Extended denominator);

// The extended value nearest to 10^exponent (exact up to 10^27); infinity
// beyond the extended range, zero below it.
Extended PowerOfTen(int exponent);

// Puts the x87 unit into 64-bit precision and round-to-nearest for the scope
// and restores the caller's modes afterwards, so no result depends on what
// another library may have set.
class ExtendedModeScope {
public:
    ExtendedModeScope();
    ~ExtendedModeScope();
    ExtendedModeScope(const ExtendedModeScope&) = delete;
    ExtendedModeScope& operator=(const ExtendedModeScope&) = delete;

private:
    unsigned short savedControlWord_;
    int savedRounding_;
};

}  // namespace rx57
