// A number that is the whole of its text, as both readers of the checking
// side take them: anything around it, or no finite value, is no number.
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace rx57::test {

inline std::optional<double> ReadNumber(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace rx57::test
