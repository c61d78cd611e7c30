#include "settings/atomic_replace.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace rx57::settings::detail {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kPermissionBits = S_IRWXU | S_IRWXG | S_IRWXO;

// A symbolic link stays a link: the file it points to is what gets replaced.
fs::path ResolveTarget(const fs::path& path)
{
    std::error_code error;
    if (!fs::is_symlink(path, error)) {
        return path;
    }
    fs::path resolved = fs::canonical(path, error);
    return error ? path : resolved;
}

// Reading the mask from /proc avoids setting it, which would race with any
// other thread that creates files meanwhile.
mode_t CurrentUmask()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0) {
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8)) & kPermissionBits;
        }
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// Every call is checked, and a short write continues where it stopped: a
// full disk must show up here and not after the rename.
bool WriteAll(int fd, std::string_view bytes)
{
    constexpr std::size_t kMaxChunk = 1 << 20;
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), std::min(bytes.size(), kMaxChunk));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes the rename itself durable. Its failure is not reported: the new file
// is already in place, and a failure would tell the caller the old one is.
void SyncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// close is checked too: some file systems report a failed write only there.
bool FillAndClose(int fd, std::string_view bytes, mode_t mode)
{
    bool ok = WriteAll(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    if (::close(fd) != 0) {
        ok = false;
    }
    return ok;
}

}  // namespace

bool ReplaceFileAtomically(const fs::path& path, std::string_view bytes)
{
    const fs::path target = ResolveTarget(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        return false;
    }

    mode_t mode = 0644 & ~CurrentUmask();
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode) || ::access(target.c_str(), W_OK) != 0) {
            return false;
        }
        mode = old.st_mode & kPermissionBits;
    } else if (errno != ENOENT) {
        return false;
    }

    std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    if (!FillAndClose(fd, bytes, mode) || ::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

}  // namespace rx57::settings::detail
