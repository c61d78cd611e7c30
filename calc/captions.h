// The captions of the three frequency labels. The window shows them and the
// calculation reads them back for its echo lines and its order warning.
#pragma once

#include <string_view>

namespace rx57 {

inline constexpr std::string_view kCaptionSeries = "1 - Serie ( min kHz )";
inline constexpr std::string_view kCaption20p = "2 - 20p ( max kHz) )";
inline constexpr std::string_view kCaption30p = "3 - 30p";

}  // namespace rx57
