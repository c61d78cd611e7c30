// The text-to-number rule of the five input fields.
#pragma once

#include <optional>
#include <string_view>

#include "extended.h"

namespace rx57 {

inline constexpr char kDecimalSeparator = '.';

// Reads the whole text as one number: blanks around it, an optional sign, a
// mantissa with "." as the separator, an optional exponent. Returns nothing
// for a text that breaks the grammar or whose value is beyond the extended
// range. The caller rounds the value to double when it stores it.
std::optional<Extended> ParseNumber(std::string_view text);

}  // namespace rx57
