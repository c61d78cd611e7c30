#include "ngspice_batch.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace rx57::test {

ProcessResult RunNgspiceBatch(const std::string& netlist)
{
    namespace fs = std::filesystem;
    static int count = 0;
    const fs::path file = fs::temp_directory_path() /
                          ("rx57-batch-" + std::to_string(::getpid()) + "-" + std::to_string(++count) + ".cir");
    std::ofstream(file) << netlist;
    ProcessResult run = RunProcess("/usr/bin/env", {"ngspice", "-b", file.string()});
    std::error_code ignored;
    fs::remove(file, ignored);
    return run;
}

std::vector<PrintedPoint> PrintedTable(const std::string& out)
{
    std::vector<PrintedPoint> points;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        long index = 0;
        PrintedPoint point{};
        std::string rest;
        if (words >> index >> point.hz >> point.value && !(words >> rest))
            points.push_back(point);
    }
    return points;
}

}  // namespace rx57::test
