// How an option's value text becomes a number: the whole text, "." as the
// separator, whatever the locale.
#pragma once

#include <optional>
#include <string_view>

namespace rx57::cli {

// A finite decimal number; nothing for anything else, "" and "1,5" included.
std::optional<double> OptionNumber(std::string_view text);

std::optional<int> OptionWholeNumber(std::string_view text);

// A number of crystals: one or two plain digits, as the table sizes are
// read, so that "+5" and " 5" are not sizes.
std::optional<int> OptionCount(std::string_view text);

}  // namespace rx57::cli
