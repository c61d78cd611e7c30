#include "settings/file_read.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace rx57::settings::detail {
namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0) {
            ::close(fd_);  // read-only: nothing to lose if close fails
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

bool ReadToEnd(int fd, std::string& bytes)
{
    std::array<char, 1 << 16> chunk;
    for (;;) {
        const ssize_t n = ::read(fd, chunk.data(), chunk.size());
        if (n == 0) {
            return true;
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.append(chunk.data(), static_cast<std::size_t>(n));
    }
}

}  // namespace

FileRead ReadWholeFile(const std::filesystem::path& path) noexcept
{
    // O_NONBLOCK: a FIFO put at the path must not hang the program on open;
    // it has no effect on the regular file that is read.
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0) {
        return {{}, errno == ENOENT || errno == ENOTDIR};
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return {{}, false};
    }
    try {
        FileRead result;
        result.bytes.reserve(static_cast<std::size_t>(info.st_size));
        if (!ReadToEnd(fd.get(), result.bytes)) {
            return {{}, false};
        }
        return result;
    } catch (const std::bad_alloc&) {
        return {{}, false};
    } catch (const std::length_error&) {
        return {{}, false};
    }
}

}  // namespace rx57::settings::detail
