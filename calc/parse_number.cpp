#include "parse_number.h"

#include <cmath>

namespace rx57 {

namespace {

constexpr int kExponentDigitLimit = 500;
// Beyond this power a single scaling step would leave the extended range.
constexpr long long kLargestScalingStep = 4900;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct Mantissa {
    Extended integer = 0;    // every digit read as one integer
    long long scale = 0;     // power of ten still to apply
    bool anyCharacter = false;
};

// Accumulates value * 10 + digit in extended precision, as each digit comes.
// Only a mantissa too long for the extended range (thousands of digits)
// departs from that: its further digits then move the decimal scale instead,
// so that such a text is judged by its value, not by an overflowing sum.
void TakeDigit(Mantissa& m, char digit, bool afterSeparator)
{
    const Extended next = m.integer * 10 + (digit - '0');
    if (std::isinf(next)) {
        if (!afterSeparator)
            ++m.scale;
        return;
    }
    m.integer = next;
    if (afterSeparator)
        --m.scale;
}

Extended Scale(Extended value, long long power)
{
    while (power > kLargestScalingStep) {
        value *= PowerOfTen(static_cast<int>(kLargestScalingStep));
        power -= kLargestScalingStep;
    }
    while (power < -kLargestScalingStep) {
        value /= PowerOfTen(static_cast<int>(kLargestScalingStep));
        power += kLargestScalingStep;
    }
    if (power > 0)
        return value * PowerOfTen(static_cast<int>(power));
    if (power < 0)
        return value / PowerOfTen(static_cast<int>(-power));
    return value;
}

}  // namespace

std::optional<Extended> ParseNumber(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;

    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    Mantissa mantissa;
    for (; i < n && IsDigit(text[i]); ++i) {
        TakeDigit(mantissa, text[i], false);
        mantissa.anyCharacter = true;
    }
    if (i < n && text[i] == kDecimalSeparator) {
        mantissa.anyCharacter = true;
        for (++i; i < n && IsDigit(text[i]); ++i)
            TakeDigit(mantissa, text[i], true);
    }
    if (!mantissa.anyCharacter)
        return std::nullopt;

    long long exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        for (; i < n && IsDigit(text[i]) && exponent < kExponentDigitLimit; ++i)
            exponent = exponent * 10 + (text[i] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }

    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        return std::nullopt;

    // Zero stays zero at any exponent (0E4999 is no overflow).
    Extended value = 0;
    if (mantissa.integer != 0)
        value = Scale(mantissa.integer, exponent + mantissa.scale);
    if (std::isinf(value))
        return std::nullopt;
    return negative ? -value : value;
}

}  // namespace rx57
