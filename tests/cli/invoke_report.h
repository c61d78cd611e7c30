// rx57-report run with options and the five field texts, for the tests of
// its modes.
#pragma once

#include <string>
#include <vector>

#include "tests/support/run_process.h"

namespace rx57::test {

// The main window's defaults: 4432.19, 4433.33, 4433.00 kHz, 2.4 kHz, 10 pF.
inline const std::vector<std::string> kDefaultFields{"4432.19", "4433.33", "4433.00", "2.4", "10"};

inline ProcessResult InvokeReport(std::vector<std::string> options,
                                  const std::vector<std::string>& fields = kDefaultFields)
{
    options.insert(options.end(), fields.begin(), fields.end());
    return RunProcess(RX57_REPORT_PATH, options);
}

}  // namespace rx57::test
