// The captions of the three frequency labels. The window shows them and the
// calculation reads them back for its echo lines and its order warning.
#pragma once

#include <string>
#include <string_view>

#include "texts.h"

namespace rx57 {

inline constexpr std::string_view kCaptionSeries = RX57_TEXT("Captions", "1 - Serie ( min kHz )");
inline constexpr std::string_view kCaption20p = RX57_TEXT("Captions", "2 - 20p ( max kHz) )");
inline constexpr std::string_view kCaption30p = RX57_TEXT("Captions", "3 - 30p");

// A caption in the language spoken.
inline std::string CaptionText(std::string_view caption) { return Tr("Captions", caption.data()); }

}  // namespace rx57
