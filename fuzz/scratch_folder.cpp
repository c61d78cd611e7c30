#include "fuzz/scratch_folder.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace rx57::fuzz {
namespace {

std::filesystem::path MakeFolder()
{
    std::string pattern = "/tmp/rx57-fuzz.XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp /tmp/rx57-fuzz.XXXXXX");
        std::abort();
    }
    return pattern;
}

}  // namespace

const std::filesystem::path& ScratchFolder()
{
    // Never destroyed: the exit handler that removes the folder may run
    // after static destructors.
    static const std::filesystem::path* const folder = [] {
        const auto* made = new std::filesystem::path(MakeFolder());
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(ScratchFolder(), ignored);
        });
        return made;
    }();
    return *folder;
}

}  // namespace rx57::fuzz
