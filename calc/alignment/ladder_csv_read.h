// The ladder CSV that circuit::LadderCsv writes, read back into the circuit
// it was written from: a builder's design, saved by the workbench, is what
// a measured filter is compared against. Only that file: a row that the
// writer would not have written is refused with its line, so a design
// edited by hand into something else is never diagnosed as if it were one.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "calc/circuit/circuit.h"

namespace rx57::alignment {

enum class LadderCsvProblem {
    Empty,             // no header at all
    BadHeader,         // `text` the header found
    UnknownElement,    // `text` the element's word
    MissingCells,      // `found` cells of `expected`
    ExtraCells,        // `found` cells of `expected`
    UnclosedQuote,
    MissingValue,      // a cell the element needs is empty; `column` names it
    NotApplicable,     // a value in a cell the element has no use for
    NotANumber,        // also nan and inf
    OutOfRange,        // beyond what a double holds as a normal number
    NotPositive,       // a resistance, capacitance, inductance or frequency
    Negative,          // a loss or a holder capacitance
    NoTerminations,    // the first or the last element is not a termination
};

struct LadderCsvError {
    LadderCsvProblem problem = LadderCsvProblem::Empty;
    std::size_t line = 0;    // 1-based; the header is 1
    std::size_t column = 0;  // 1-based cell; 0 for the whole row
    std::string text;        // the offending cell or word, shortened
    std::size_t expected = 0;
    std::size_t found = 0;
};

struct LadderCsvResult {
    std::optional<circuit::Circuit> circuit;
    std::optional<LadderCsvError> error;  // with an error, no circuit
};

LadderCsvResult ReadLadderCsv(std::string_view bytes);

// The error as the user reads it, in the language spoken, naming the line
// and the column; the caller adds the file's name.
std::string LadderCsvErrorText(const LadderCsvError& error);

}  // namespace rx57::alignment
