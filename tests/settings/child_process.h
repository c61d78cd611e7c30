// Runs part of a test in a forked child, so that limits and a changed user
// apply to that part only.
#pragma once

#include <functional>
#include <sys/types.h>

namespace rx57::settings::testing_support {

// The unprivileged user and group ("nobody" on Debian).
inline constexpr uid_t kUnprivilegedId = 65534;

// The exit status `work` returns in the child; -1 when the child did not
// exit normally. The child never returns into the test framework.
int RunInChild(const std::function<int()>& work);

// In a child only: gives up root for good, so that permissions bind.
bool DropToUnprivilegedUser();

}  // namespace rx57::settings::testing_support
