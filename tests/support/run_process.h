#pragma once

#include <string>
#include <vector>

namespace rx57::test {

struct ProcessResult {
    int exitStatus = -1;  // -1 when the program did not exit normally
    std::string out;
    std::string err;
};

// Runs `program` with `arguments` (no shell), feeding nothing on stdin and
// collecting both output streams apart.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace rx57::test
