#include "rounding.h"

#include <cmath>
#include <cstdint>

#include "extended.h"

namespace rx57 {

double RoundToDigit(double x, int digit)
{
    // The factor is stored as a double, so for tenths it is 0.1000...0555.
    const double factor = digit < 0 ? StoreDouble(1 / PowerOfTen(-digit))
                                    : StoreDouble(PowerOfTen(digit));
    const Extended q = static_cast<Extended>(x) / factor + 0.5L;
    constexpr Extended kIntegerLimit = 0x1p63L;
    if (!(std::fabs(q) < kIntegerLimit))
        throw FpFault(FpError::InvalidOperation);
    const auto k = static_cast<std::int64_t>(std::floor(q));
    // k = 0 gives +0, so a rounded zero never prints with a minus sign.
    return StoreDouble(static_cast<Extended>(k) * factor);
}

double RoundTenth(double x) { return RoundToDigit(x, -1); }

double RoundWhole(double x) { return RoundToDigit(x, 0); }

}  // namespace rx57
