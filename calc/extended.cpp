#include "extended.h"

#include <array>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fpu_control.h>

namespace rx57 {

double StoreDouble(Extended value)
{
    const double stored = static_cast<double>(value);
    if (std::isinf(stored) && !std::isinf(value))
        throw FpFault(FpError::Overflow);
    return stored;
}

Extended Divide(Extended numerator, Extended denominator)
{
    if (denominator == 0) {
        if (numerator == 0)
            throw FpFault(FpError::InvalidOperation);
        throw FpFault(FpError::DivisionByZero);
    }
    const Extended quotient = numerator / denominator;
    if (std::isinf(quotient) && std::isfinite(numerator))
        throw FpFault(FpError::Overflow);
    return quotient;
}

namespace {

constexpr int kExactPowers = 28;  // 10^27 = 2^27 * 5^27 and 5^27 < 2^64

constexpr std::array<Extended, kExactPowers> MakeExactPowers()
{
    std::array<Extended, kExactPowers> powers{};
    Extended p = 1;
    for (auto& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}

constexpr auto kExactPowersOfTen = MakeExactPowers();

}  // namespace

Extended PowerOfTen(int exponent)
{
    if (exponent >= 0 && exponent < kExactPowers)
        return kExactPowersOfTen[exponent];
    if (exponent < 0 && -exponent < kExactPowers)
        return 1 / kExactPowersOfTen[-exponent];
    // glibc's strtold rounds correctly, which gives the nearest extended value
    // for the powers that a 64-bit significand cannot hold exactly. The text
    // has no decimal point, so the locale plays no part.
    char text[16];
    std::snprintf(text, sizeof text, "1e%d", exponent);
    return std::strtold(text, nullptr);
}

ExtendedModeScope::ExtendedModeScope()
    : savedRounding_(std::fegetround())
{
    fpu_control_t word;
    _FPU_GETCW(word);
    savedControlWord_ = word;
    constexpr fpu_control_t precisionAndRounding = _FPU_EXTENDED | _FPU_RC_ZERO;
    word = (word & ~precisionAndRounding) | _FPU_EXTENDED | _FPU_RC_NEAREST;
    _FPU_SETCW(word);
    std::fesetround(FE_TONEAREST);
}

ExtendedModeScope::~ExtendedModeScope()
{
    std::fesetround(savedRounding_);
    fpu_control_t word = savedControlWord_;
    _FPU_SETCW(word);
}

}  // namespace rx57
