// A network analyser's sweep read from a Touchstone file: version 1 (.s1p,
// .s2p) as hobby VNA software and lab analysers write it, and versions 2.0
// and 2.1. Only S-parameters of one- and two-ports with one reference
// resistance for every port, which is what a crystal is measured as. A file
// with a fault is refused whole at its first fault, so a half-read sweep
// never reaches the crystal fit.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "two_port_sweep.h"

namespace rx57::vna {

// Too few to fit a crystal: the four elements of its model are read from
// the shape of the resonance and the anti-resonance, and a sweep of fewer
// points than this cannot show both; it is a wrong file or a wrong setting
// of the analyser.
inline constexpr std::size_t kFewestSweepPoints = 20;

// A version-1 file does not say how many ports it describes: its name's
// extension does (.s1p, .s2p). Version 2 files say it themselves.
enum class PortsFromName { Unknown, One, Two, More };
PortsFromName PortsFromFileName(std::string_view fileName);

enum class TouchstoneProblem {
    Empty,             // nothing but blanks
    NoData,            // no network data at all
    TooFewPoints,      // `found` points, `expected` the fewest
    UnknownPortCount,  // a version-1 file whose name has no .s1p or .s2p
    TooManyPorts,      // `text` the count a version-2 file gives
    UnknownOption,     // in the option line
    RepeatedOption,    // a unit, parameter or format given twice
    BadReference,      // "R" with no value, or a value not positive
    NotSParameters,    // `text` the parameter: Y, Z, G or H
    UnknownKeyword,
    UnsupportedVersion,
    BadKeywordValue,   // `text` the keyword's line
    MissingKeyword,    // `text` the keyword; `line` where it was needed
    Misplaced,         // a keyword, option line or data out of order
    MixedMode,         // differential and common-mode data
    ReferenceCount,    // [Reference] with `found` values for `expected` ports
    ReferencesDiffer,  // ports with different reference resistances
    NotANumber,        // also nan and inf
    NumberOutOfRange,  // beyond double, or a frequency or a dB value that is
    WrongValueCount,   // a point of `found` numbers instead of `expected`
    FrequencyNotPositive,
    FrequencyNotIncreasing,
    FrequencyCountMismatch,  // [Number of Frequencies] `expected`, `found` points
};

struct TouchstoneError {
    TouchstoneProblem problem = TouchstoneProblem::Empty;
    std::size_t line = 0;  // 1-based; 0 for the whole file
    std::string text;      // the offending text, shortened and in ASCII
    std::size_t expected = 0;
    std::size_t found = 0;
    std::size_t lastLine = 0;  // where a point begun on `line` ran on to
};

struct TouchstoneResult {
    std::optional<TwoPortSweep> sweep;
    std::optional<TouchstoneError> error;  // with an error, no sweep
};

// `portsByName` is what the file's name says (PortsFromFileName); it counts
// for version-1 files only.
TouchstoneResult ReadTouchstone(std::string_view bytes, PortsFromName portsByName);

// The error as the user reads it, in the language spoken, naming the line;
// the caller adds the file's name.
std::string TouchstoneErrorText(const TouchstoneError& error);

}  // namespace rx57::vna
