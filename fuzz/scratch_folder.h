// One folder under /tmp for the whole fuzzing process (on the disk, as a
// user's settings folder is), made on first use and removed at exit.
#pragma once

#include <filesystem>

namespace rx57::fuzz {

const std::filesystem::path& ScratchFolder();

}  // namespace rx57::fuzz
