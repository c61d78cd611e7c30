/*
 * Forks, runs the given work in the child and turns the way the child ended into one int, with an
 * irreversible change of user for work that must not run as root.
 */
#include "tests/settings/child_process.h"

#include <cerrno>
#include <cstdio>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rx57::settings::testing_support {

int RunInChild(const std::function<int()>& work)
{
    std::fflush(nullptr);  // or buffered output would be printed twice
    const pid_t child = ::fork();
    if (child < 0) {
        return -1;
    }
    // _exit skips the exit handlers and static destructors copied from the parent.
    if (child == 0) {
        ::_exit(work());
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        // A signal may interrupt the wait; only other errors give up.
        if (errno != EINTR) {
            return -1;
        }
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool DropToUnprivilegedUser()
{
    // The order matters: once setuid has given up root, the groups can no longer be changed.
    return ::setgroups(0, nullptr) == 0 && ::setgid(kUnprivilegedId) == 0 && ::setuid(kUnprivilegedId) == 0 &&
           ::geteuid() == kUnprivilegedId;
}

}  // namespace rx57::settings::testing_support
