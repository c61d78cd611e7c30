/*
 * Multiplies numbers by powers of ten in their decimal text instead of in binary, so that a change
 * of unit adds no rounding of its own. ShiftedShortestText goes from a double to shifted text,
 * ParseShifted from text to a shifted double, and ShiftedDecimal joins the two steps for a value
 * that stays a double. Writing with one power and reading with its negative gives back the same
 * double.
 */
#include "unit_scale.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace rx57::circuit {

namespace {

std::string ShortestText(double value)
{
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, error == std::errc() ? end : digits);
}

// At least two exponent digits, as std::to_chars writes them: 5 becomes "e+05".
std::string ExponentText(int exponent)
{
    std::string text = exponent < 0 ? "e-" : "e+";
    const std::string digits = std::to_string(std::abs(exponent));
    if (digits.size() < 2)
        text += '0';
    return text + digits;
}

}  // namespace

// For 4.7e-11 and a power of 12, the digits are "47" and point goes from 1 to −10 with the
// exponent, then to 2 with the shift. That equals the digit count, so the result is "47".
std::string ShiftedShortestText(double value, int powerOfTen)
{
    const std::string text = ShortestText(value);
    // Zero, infinity and NaN have no decimal point worth moving.
    if (value == 0 || !std::isfinite(value))
        return text;
    // 0.digits × 10^point, digits without leading or trailing zeros.
    const bool negative = text.front() == '-';
    std::string digits;
    int point = 0;
    bool beforePoint = true;
    std::size_t i = negative ? 1 : 0;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            beforePoint = false;
        } else if (digits.empty() && text[i] == '0') {
            // Zeros after the point but before the first digit lower the scale: 0.001 becomes the
            // digit 1 with point at −2. Zeros before the point are just skipped.
            if (!beforePoint)
                --point;
        } else {
            digits += text[i];
            if (beforePoint)
                ++point;
        }
    }
    if (i < text.size())
        point += std::atoi(text.c_str() + i + 1);
    // A fixed text such as "1200" ends in zeros that only carry scale; point already holds that,
    // so "12" with point 4 is the same number.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    point += powerOfTen;

    const int count = static_cast<int>(digits.size());
    std::string fixed;
    if (point >= count)
        fixed = digits + std::string(static_cast<std::size_t>(point - count), '0');
    else if (point > 0)
        fixed = digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
    else
        fixed = "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    std::string scientific = digits.substr(0, 1);
    if (count > 1)
        scientific += "." + digits.substr(1);
    // The exponent is one less than point because this form has one digit before the decimal
    // point, not none.
    scientific += ExponentText(point - 1);
    // std::to_chars's rule: the fewer characters, the fixed form on a tie.
    const std::string& shortest = scientific.size() < fixed.size() ? scientific : fixed;
    return negative ? "-" + shortest : shortest;
}

double ShiftedDecimal(double value, int powerOfTen)
{
    const std::optional<double> shifted = ParseShifted(ShortestText(value), powerOfTen);
    return shifted ? *shifted : value * std::pow(10.0, powerOfTen);
}

std::optional<double> ParseShifted(std::string_view text, int powerOfTen)
{
    double value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // Out of range is no fault here: the largest farads are 1.8e320 pF.
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole text must be a number: a unit or a space after it is refused, and so is an empty
    // text.
    if (end != last || (error != std::errc() && error != std::errc::result_out_of_range))
        return std::nullopt;
    if (error == std::errc() && !std::isfinite(value))
        return value;
    std::string shifted(text);
    int exponent = powerOfTen;
    if (const std::size_t e = shifted.find_first_of("eE"); e != std::string::npos) {
        // The text's own exponent and the shift are added into one: "1.5e3" shifted by −12 is read
        // as "1.5e-9", with a single rounding.
        exponent += std::atoi(shifted.c_str() + e + 1);
        shifted.resize(e);
    }
    shifted += "e" + std::to_string(exponent);
    const auto [shiftedEnd, shiftedError] = std::from_chars(shifted.data(), shifted.data() + shifted.size(), value);
    if (shiftedEnd != shifted.data() + shifted.size())
        return std::nullopt;
    // std::from_chars leaves value untouched when the result is out of range, so it still holds
    // the unshifted number. The exponent's sign picks infinity or zero instead, and the text's
    // minus sign is kept.
    if (shiftedError == std::errc::result_out_of_range)
        return (text.front() == '-' ? -1 : 1) * (exponent > 0 ? HUGE_VAL : 0.0);
    return value;
}

}  // namespace rx57::circuit
