// How a value survives the blank trimming and quote stripping of a read.
#pragma once

#include <string>
#include <string_view>

namespace rx57::settings::detail {

// One pair of matching quotes comes off, as GetPrivateProfileString did:
// that is how a stored value keeps blanks at its ends.
std::string_view UnquoteValue(std::string_view trimmed);

// Puts double quotes around a value that a read would otherwise change, so
// that it reads back exactly.
std::string QuoteValue(std::string encoded);

}  // namespace rx57::settings::detail
