// What the command line asks for, parsed without touching any stream.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "batch_options.h"
#include "crystal_options.h"
#include "measured_options.h"
#include "response_options.h"
#include "synthesis_options.h"
#include "tolerance_options.h"

namespace rx57::cli {

// Response: the simulated curve of the design as CSV instead of the report;
// Ladder: the design as the ladder CSV; Synthesis: a filter synthesized for
// the measured crystal, in the form SynthesisOptions::output names; Spice:
// the design as a SPICE netlist; Sheet: the design sheet as a PDF file;
// Batch: a filter built of the best crystals of a measured batch, in the
// form BatchOptions::output names; Tolerance: the tolerance analysis of the
// design (the synthesized and the batch's filter analysed through their
// own requests); Crystal: crystals fitted to their network analyser sweeps;
// Measured: a built filter's sweep diagnosed or compared with its design.
enum class Request {
    Report, Response, Ladder, Spice, Sheet, Synthesis, Batch, Tolerance, Crystal, Measured, Help, Version, Usage
};

struct CommandLine {
    Request request = Request::Usage;
    int filterIndex = 4;               // 5 crystals; the design the calculation runs
    std::array<std::string, 5> fields;  // FS F20 F30 B DELTAC, valid UTF-8
    std::string problem;               // why the usage was wrong
    ResponseOptions response;          // read with Response, Ladder, Spice, Sheet, Synthesis and Batch
    SynthesisOptions synthesis;        // read with Request::Synthesis, and with Batch when it is synthesized
    BatchOptions batch;                // read only with Request::Batch
    ToleranceOptions tolerance;        // read with Tolerance, and with Synthesis and Batch when analysed
    CrystalOptions crystal;            // read only with Request::Crystal
    MeasuredOptions measured;          // read only with Request::Measured
};

// Only arguments that begin with "--" are options, so a field text such as
// "-5" or "" is taken as typed; "--" ends the options.
CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments);

std::string UsageText();

}  // namespace rx57::cli
