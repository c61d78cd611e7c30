// The number rule of every CSV the program writes for scripts: the shortest
// text that reads back as the same double, "." whatever the locale.
#pragma once

#include <charconv>
#include <string>

namespace rx57::circuit {

inline void AppendShortest(std::string& text, double value)
{
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, error == std::errc() ? end : digits);
}

}  // namespace rx57::circuit
