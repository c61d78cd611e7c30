// The number-to-text rule of every printed value: the general format with 15
// significant digits, "." as the decimal separator, no "+", no blanks.
#pragma once

#include <string>

namespace rx57 {

std::string FormatNumber(double value);

}  // namespace rx57
