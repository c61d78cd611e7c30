#include "format_number.h"

#include <cmath>
#include <cstdint>

#include "extended.h"
#include "parse_number.h"

namespace rx57 {

namespace {

constexpr int kScaledDigits = 18;
constexpr int kSignificantDigits = 15;
constexpr int kLargestPlainExponent = 15;
constexpr int kSmallestPlainExponent = -3;

constexpr std::uint64_t TenToThe(int power)
{
    std::uint64_t value = 1;
    for (; power > 0; --power)
        value *= 10;
    return value;
}
constexpr std::uint64_t kDroppedDigitsScale = TenToThe(kScaledDigits - kSignificantDigits);

// Magnitude scaled so that its integer part has 18 digits, in extended
// precision, then rounded to an integer with ties to even.
struct ScaledDigits {
    std::uint64_t digits;  // 10^17 <= digits < 10^18
    int exponent;          // magnitude ~ 0.digits * 10^exponent
};

Extended ScaleByPowerOfTen(Extended magnitude, int power)
{
    return power >= 0 ? magnitude * PowerOfTen(power) : magnitude / PowerOfTen(-power);
}

ScaledDigits ScaleTo18Digits(Extended magnitude)
{
    constexpr Extended kLow = 1e17L;
    constexpr Extended kHigh = 1e18L;
    // The binary exponent times log10(2) guesses the decimal one, at most
    // one too low; the scaled value tells.
    int binaryExponent = 0;
    std::frexp(magnitude, &binaryExponent);
    constexpr double kLog10Of2 = 0.30102999566398120;
    int exponent = static_cast<int>(std::floor((binaryExponent - 1) * kLog10Of2)) + 1;
    Extended scaled = ScaleByPowerOfTen(magnitude, kScaledDigits - exponent);
    while (scaled >= kHigh) {
        ++exponent;
        scaled = ScaleByPowerOfTen(magnitude, kScaledDigits - exponent);
    }
    while (scaled < kLow) {
        --exponent;
        scaled = ScaleByPowerOfTen(magnitude, kScaledDigits - exponent);
    }
    // rint, not nearbyint: the same result in the round-to-nearest mode that the
    // run sets, without the costly save and restore of the unit's state.
    Extended rounded = std::rint(scaled);
    if (rounded >= kHigh) {
        rounded = kLow;
        ++exponent;
    }
    return {static_cast<std::uint64_t>(rounded), exponent};
}

// Cuts the 18 digits to 15, looking only at the 16th digit, and drops the
// trailing zeros. Returns the digit string D with magnitude 0.D * 10^exponent.
std::string SignificantDigits(ScaledDigits scaled, int& exponent)
{
    std::uint64_t kept = scaled.digits / kDroppedDigitsScale;
    const unsigned firstDropped = static_cast<unsigned>(scaled.digits / (kDroppedDigitsScale / 10) % 10);
    exponent = scaled.exponent;
    if (firstDropped >= 5) {
        ++kept;
        if (kept == TenToThe(kSignificantDigits)) {  // all nines carried over
            kept /= 10;
            ++exponent;
        }
    }
    std::string digits = std::to_string(kept);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return digits;
}

}  // namespace

std::string FormatNumber(double value)
{
    if (value == 0)
        return "0";

    int exponent = 0;
    const std::string digits =
        SignificantDigits(ScaleTo18Digits(std::fabs(static_cast<Extended>(value))), exponent);
    const int digitCount = static_cast<int>(digits.size());

    std::string text;
    if (value < 0)
        text += '-';
    if (exponent > kLargestPlainExponent || exponent < kSmallestPlainExponent) {
        text += digits[0];
        if (digitCount > 1) {
            text += kDecimalSeparator;
            text.append(digits, 1);
        }
        text += 'E';
        const int shown = exponent - 1;
        if (shown < 0)
            text += '-';
        text += std::to_string(std::abs(shown));
    } else if (exponent >= 1) {
        if (digitCount <= exponent) {
            text += digits;
            text.append(static_cast<std::size_t>(exponent - digitCount), '0');
        } else {
            text.append(digits, 0, static_cast<std::size_t>(exponent));
            text += kDecimalSeparator;
            text.append(digits, static_cast<std::size_t>(exponent));
        }
    } else {
        text += '0';
        text += kDecimalSeparator;
        text.append(static_cast<std::size_t>(-exponent), '0');
        text += digits;
    }
    return text;
}

}  // namespace rx57
