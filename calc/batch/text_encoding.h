// Text from a file a Czech spreadsheet or editor wrote: UTF-8 (with or
// without its byte-order mark) or, failing that, Windows-1250.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rx57::batch {

// The text as UTF-8, or nothing when it is neither encoding. Text with the
// byte-order mark is UTF-8; otherwise valid UTF-8 whose characters a
// European file would hold is UTF-8, and anything else Windows-1250 can
// read is Windows-1250.
std::optional<std::string> DecodeToUtf8(std::string_view bytes);

}  // namespace rx57::batch
