// Replaces a file so that, whatever fails, it holds either all of the old
// bytes or all of the new ones.
#pragma once

#include <filesystem>
#include <string_view>

namespace rx57::settings::detail {

// Creates the folder when missing, writes `bytes` to a temporary file beside
// the target, syncs it and renames it over the target. False, with the
// target untouched and no temporary file left, on any failure. A target the
// user may not write is refused, as the profile functions refused it.
bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace rx57::settings::detail
