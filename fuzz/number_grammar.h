// An independent reading of the field-number grammar, for checking
// rx57::ParseNumber: blanks (0x20 only) around, an optional sign, digits with
// an optional "." and fraction (at least one digit or the "."), an optional
// e/E with an optional sign and digits. Exponent digits are taken only while
// the exponent is below 500; an empty exponent is 0.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rx57::fuzz {

struct DecimalText {
    bool negative = false;
    std::string integerDigits;   // as written, leading zeros kept
    std::string fractionDigits;  // as written
    long long exponent = 0;      // signed, as read by the grammar
    // The number in a form glibc's strtold reads: no blanks, no empty exponent;
    // a lone "." (zero) is written "0".
    std::string strtoldText;

    // Digits of the significand without its leading zeros.
    std::string SignificantDigits() const;
    // The power of ten the significand's integer is scaled by.
    long long DecimalScale() const { return exponent - static_cast<long long>(fractionDigits.size()); }
};

std::optional<DecimalText> ReadDecimalText(std::string_view text);

}  // namespace rx57::fuzz
