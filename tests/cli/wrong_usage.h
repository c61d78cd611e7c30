// What rx57-report answers to a command line it cannot take, for every
// mode's tests: the one thing to correct, never the whole help.
#pragma once

#include <gtest/gtest.h>
#include <string>

#include "tests/support/run_process.h"

namespace rx57::test {

inline constexpr const char* kMoreInHelp = "Více v rx57-report --help";

// Status 2, nothing on standard output, and exactly two lines on standard
// error: the problem (naming the option) and where to read more.
inline void ExpectWrongUsage(const ProcessResult& result, const std::string& problem)
{
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "rx57-report: " + problem + "\n" + kMoreInHelp + "\n");
}

}  // namespace rx57::test
