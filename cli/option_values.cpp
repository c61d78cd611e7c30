#include "option_values.h"

#include <charconv>
#include <cmath>

namespace rx57::cli {

std::optional<double> OptionNumber(std::string_view text)
{
    double value = 0;
    // from_chars ignores the locale, as the report's own fields do.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> OptionWholeNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<int> OptionCount(std::string_view text)
{
    if (text.empty() || text.size() > 2)
        return std::nullopt;
    int count = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        count = count * 10 + (c - '0');
    }
    return count;
}

}  // namespace rx57::cli
