// A batch of measured crystals as a CSV file: a header row naming its
// columns (any of id, fs_khz, f20_khz, f30_khz, lm_h, c0_pf, rm_ohm, q; id
// and fs_khz required), then a crystal a row. Read as builders' spreadsheets
// write it: "," or ";" or a tab between fields, "," or "." as the decimal
// separator where ";" or a tab separates, UTF-8 or Windows-1250 text. A bad
// row rejects the whole file, so a half-read batch never replaces a good one.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "measured_crystal.h"

namespace rx57::batch {

enum class BatchCsvProblem {
    UnknownEncoding,  // neither UTF-8 nor Windows-1250
    NoHeader,         // no line at all
    UnknownColumn,
    RepeatedColumn,
    MissingColumn,    // `column` names it
    NoInductanceColumns,  // neither lm_h nor f20_khz with f30_khz
    UnclosedQuote,
    TooManyFields,
    MissingValue,     // `column` names it
    NotANumber,
    NotPositive,      // fs, f20, f30, lm, q
    TooLarge,         // a frequency above 1 GHz: no crystal for a ladder
    Negative,         // c0, rm
    OnlyOneReading,   // f20 without f30 or the other way round
    NoInductance,     // neither lm_h nor both readings
    RepeatedId,       // `otherLine` is the first
};

struct BatchCsvError {
    BatchCsvProblem problem = BatchCsvProblem::NoHeader;
    std::size_t line = 0;    // 1-based; 0 for the whole file
    std::size_t column = 0;  // 1-based field position; 0 for the whole row
    std::string columnName;
    std::string text;        // the offending value or id
    std::size_t otherLine = 0;
};

struct BatchCsvResult {
    std::vector<MeasuredCrystal> crystals;
    std::optional<BatchCsvError> error;  // with an error, no crystals
};

BatchCsvResult ReadBatchCsv(std::string_view bytes);

// The batch with every column, "," and "." and UTF-8 (with the byte-order
// mark where an id goes beyond ASCII): what ReadBatchCsv reads back to the
// same values.
std::string WriteBatchCsv(const std::vector<MeasuredCrystal>& crystals);

// The error as the user reads it, in the language spoken, naming the line and
// column.
std::string BatchCsvErrorText(const BatchCsvError& error);

}  // namespace rx57::batch
