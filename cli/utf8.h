#pragma once

#include <string>
#include <string_view>

namespace rx57::cli {

// Arguments are bytes; the program's texts are UTF-8. Every byte that does
// not start a well-formed sequence becomes U+FFFD.
std::string ToValidUtf8(std::string_view bytes);

}  // namespace rx57::cli
