#include "settings/ini_file.h"
#include "settings/rx57_settings.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace rx57::settings {
namespace {

// Unset and empty mean the same here.
std::string EnvironmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// HOME is what the user chose; the user database is only the fallback for a
// session started without it.
std::string HomeFolder()
{
    if (std::string home = EnvironmentValue("HOME"); !home.empty()) {
        return home;
    }
    const long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(hint > 0 ? static_cast<std::size_t>(hint) : 16384);
    for (;;) {
        struct passwd entry {};
        struct passwd* found = nullptr;
        const int error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found);
        if (error == ERANGE && buffer.size() < (std::size_t{1} << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (error != 0 || found == nullptr || found->pw_dir == nullptr) {
            return {};
        }
        return found->pw_dir;
    }
}

}  // namespace

std::filesystem::path DefaultSettingsPath()
{
    const std::string fileName = kFileName.toStdString();
    // The XDG rules say a relative XDG_CONFIG_HOME is invalid and to be ignored.
    const std::filesystem::path xdg = EnvironmentValue("XDG_CONFIG_HOME");
    if (xdg.is_absolute()) {
        return xdg / "rx57" / fileName;
    }
    // With no home at all, a path relative to the current folder is the one
    // place left.
    return std::filesystem::path(HomeFolder()) / ".config" / "rx57" / fileName;
}

}  // namespace rx57::settings
