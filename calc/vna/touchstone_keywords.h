// The keywords of a Touchstone 2.0 or 2.1 file and what its header says
// with them. Not for use outside calc/vna.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "touchstone_rows.h"

namespace rx57::vna::touchstone_detail {

enum class Keyword {
    Version,
    NumberOfPorts,
    TwoPortDataOrder,
    NumberOfFrequencies,
    NumberOfNoiseFrequencies,
    Reference,
    MatrixFormat,
    MixedModeOrder,
    BeginInformation,
    EndInformation,
    NetworkData,
    NoiseData,
    End,
};

struct KeywordLine {
    Keyword keyword = Keyword::End;
    std::string_view argument;  // what follows the brackets
};

// "[Number of Ports] 2", the name in any case; an unknown name is an error.
std::optional<TouchstoneError> ReadKeywordLine(const TextLine& line, KeywordLine& read);

// The version a [Version] line names: 2.0 or 2.1.
std::optional<TouchstoneError> CheckVersion(const TextLine& line, const KeywordLine& read);

class Version2Header {
public:
    // The keywords that describe the network data (not [Version] and not
    // the ones that begin or end a section of the file).
    std::optional<TouchstoneError> Read(const TextLine& line, const KeywordLine& read);
    // A line of numbers in the header: the [Reference] values that did not
    // fit on the keyword's line, or data before [Network Data].
    std::optional<TouchstoneError> ReadNumbers(const TextLine& line);
    // Any other line ends the list of [Reference] values.
    void EndReferences() { readingReferences_ = false; }

    // At [Network Data]: how its rows are laid out, and the one reference
    // resistance (left as the option line's without [Reference]).
    std::optional<TouchstoneError> Finish(std::size_t networkDataLine, RowLayout& layout, double& referenceOhm) const;
    // At the end of the data.
    std::optional<TouchstoneError> CheckFrequencyCount(std::size_t points) const;

private:
    std::size_t ports_ = 0;
    std::optional<PairOrder> order_;
    MatrixFormat matrix_ = MatrixFormat::Full;
    std::size_t frequencies_ = 0;
    std::size_t frequenciesLine_ = 0;
    std::string_view frequenciesText_;
    std::vector<double> references_;
    std::size_t referenceLine_ = 0;
    std::string_view referenceText_;
    bool readingReferences_ = false;
};

}  // namespace rx57::vna::touchstone_detail
