// What the files of the Touchstone reader share about the text: its lines
// without their comments, the words and numbers on a line, and the option
// line. Not for use outside calc/vna.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "touchstone.h"

namespace rx57::vna::touchstone_detail {

// A line of the file with its comment and the blanks around cut off.
struct TextLine {
    std::size_t number = 0;  // 1-based
    std::string_view text;
};

// The lines of the file after its byte-order mark, ended by LF, CRLF or
// CR; only the lines that hold something besides a comment.
class LineReader {
public:
    explicit LineReader(std::string_view bytes);
    bool Next(TextLine& line);

private:
    std::string_view rest_;
    std::size_t number_ = 0;
};

// True when the file holds nothing but blanks (and the byte-order mark).
bool IsBlank(std::string_view bytes);

std::vector<std::string_view> WordsOf(std::string_view text);
bool SameWord(std::string_view word, std::string_view lowerCase);

// A number as the file writes it, with where it stands for the error.
struct Number {
    double value = 0;
    std::string_view text;
    std::size_t line = 0;
};

// A finite number in the C locale's form, exponent notation included.
std::optional<TouchstoneError> ReadNumber(std::string_view word, std::size_t line, double& value);

TouchstoneError Refusal(TouchstoneProblem problem, std::size_t line, std::string_view text = {});

enum class ValueFormat { DecibelAngle, MagnitudeAngle, RealImaginary };

// What the option line says, with the defaults of a line that leaves a
// field out: GHz, S-parameters, MA, 50 Ω.
struct Options {
    double hzPerUnit = 1e9;
    ValueFormat format = ValueFormat::MagnitudeAngle;
    double referenceOhm = 50;
};

// "# MHz S RI R 50", its fields in any order and any case; Y, Z, G and H
// parameters are refused.
std::optional<TouchstoneError> ReadOptionLine(const TextLine& line, Options& options);

// A reference resistance: a positive number.
std::optional<TouchstoneError> ReadReference(std::string_view word, std::size_t line, double& ohm);

// The one resistance every port shares, or the error when they differ.
std::optional<TouchstoneError> SharedReference(const std::vector<double>& ohms, std::size_t line,
                                               std::string_view text, double& ohm);

}  // namespace rx57::vna::touchstone_detail
