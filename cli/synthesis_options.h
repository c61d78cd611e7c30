// The options of the --synthesize mode and how each one's value is read.
#pragma once

#include <string>
#include <string_view>

#include "calc/synthesis/synthesis.h"

namespace rx57::cli {

// The report of the synthesized filter, its ladder CSV, its curve, its
// SPICE netlist, its design sheet or its tolerance analysis.
enum class SynthesisOutput { Report, Ladder, Response, Spice, Sheet, Tolerance };

struct SynthesisOptions {
    synthesis::ResponseType type = synthesis::ResponseType::Chebyshev;
    double rippleDb = 0.1;
    bool rippleGiven = false;  // --ripple makes sense with Chebyshev alone
    int edgeDb = 6;
    int crystals = 5;
    SynthesisOutput output = SynthesisOutput::Report;
};

// True for --type, --ripple and --edge.
bool IsSynthesisOption(std::string_view name);

// Stores the value of one of those options; returns why the value is
// wrong, or an empty text.
std::string ReadSynthesisOption(std::string_view name, std::string_view value, SynthesisOptions& options);

// --crystals with --synthesize: 2 to 20 as plain digits. Returns why the
// value is wrong, or an empty text.
std::string ReadSynthesisCrystals(std::string_view value, SynthesisOptions& options);

// What the options say together that none says alone: --ripple with a type
// without ripple, --type tables with a size the table lacks. Empty when
// they agree.
std::string SynthesisOptionsConflict(const SynthesisOptions& options);

}  // namespace rx57::cli
