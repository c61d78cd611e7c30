// The options of the --batch mode and how each one's value is read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rx57::cli {

// The summary of the built filter, its ladder CSV, its simulated curve or
// its tolerance analysis.
enum class BatchOutput { Summary, Ladder, Response, Tolerance };

struct BatchOptions {
    std::string path;  // the bytes as given: opened as they are, shown as UTF-8
    std::optional<double> bandwidthKhz;
    double deltaCPf = 10;
    int crystals = 5;
    // --type: a synthesized filter; otherwise the main window's table design.
    bool synthesized = false;
    BatchOutput output = BatchOutput::Summary;
};

// True for --batch, --bandwidth and --delta-c.
bool IsBatchOption(std::string_view name);

// Stores the value of one of those options; returns why the value is
// wrong, or an empty text.
std::string ReadBatchOption(std::string_view name, std::string_view value, BatchOptions& options);

// --crystals with --batch: plain digits, whose range depends on --type,
// which may come later. Returns why the value is wrong, or an empty text.
std::string ReadBatchCrystals(std::string_view value, BatchOptions& options);

// What the options say once all are read: --bandwidth missing, a number of
// crystals the design asked for does not have. Empty when they agree.
std::string BatchOptionsConflict(const BatchOptions& options);

}  // namespace rx57::cli
