#include "touchstone_keywords.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace rx57::vna::touchstone_detail {

namespace {

struct KeywordName {
    std::string_view name;  // lower case, one blank between words
    Keyword keyword;
};

constexpr KeywordName kKeywordNames[] = {
    {"version", Keyword::Version},
    {"number of ports", Keyword::NumberOfPorts},
    {"two-port data order", Keyword::TwoPortDataOrder},
    {"number of frequencies", Keyword::NumberOfFrequencies},
    {"number of noise frequencies", Keyword::NumberOfNoiseFrequencies},
    {"reference", Keyword::Reference},
    {"matrix format", Keyword::MatrixFormat},
    {"mixed-mode order", Keyword::MixedModeOrder},
    {"begin information", Keyword::BeginInformation},
    {"end information", Keyword::EndInformation},
    {"network data", Keyword::NetworkData},
    {"noise data", Keyword::NoiseData},
    {"end", Keyword::End},
};

// A whole positive integer, as the counts of ports and frequencies are.
std::optional<std::size_t> PositiveCount(std::string_view text)
{
    std::size_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size() || count == 0)
        return std::nullopt;
    return count;
}

TouchstoneError MissingKeywordAt(std::size_t line, std::string_view keyword)
{
    return Refusal(TouchstoneProblem::MissingKeyword, line, keyword);
}

}  // namespace

std::optional<TouchstoneError> ReadKeywordLine(const TextLine& line, KeywordLine& read)
{
    const std::size_t close = line.text.find(']');
    if (close == std::string_view::npos)
        return Refusal(TouchstoneProblem::UnknownKeyword, line.number, line.text);
    std::string name;
    for (const std::string_view word : WordsOf(line.text.substr(1, close - 1))) {
        if (!name.empty())
            name += ' ';
        for (const char c : word)
            name += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    const auto known = std::ranges::find(kKeywordNames, std::string_view(name), &KeywordName::name);
    if (known == std::end(kKeywordNames))
        return Refusal(TouchstoneProblem::UnknownKeyword, line.number, line.text.substr(0, close + 1));
    read.keyword = known->keyword;
    const std::vector<std::string_view> words = WordsOf(line.text.substr(close + 1));
    read.argument = words.empty() ? std::string_view()
                                  : std::string_view(words.front().data(),
                                                     words.back().data() + words.back().size() - words.front().data());
    return std::nullopt;
}

std::optional<TouchstoneError> CheckVersion(const TextLine& line, const KeywordLine& read)
{
    double version = 0;
    const char* last = read.argument.data() + read.argument.size();
    const auto [end, error] = std::from_chars(read.argument.data(), last, version);
    if (error != std::errc() || end != last || (version != 2.0 && version != 2.1))
        return Refusal(TouchstoneProblem::UnsupportedVersion, line.number,
                       read.argument.empty() ? line.text : read.argument);
    return std::nullopt;
}

std::optional<TouchstoneError> Version2Header::Read(const TextLine& line, const KeywordLine& read)
{
    readingReferences_ = false;
    const std::string_view argument = read.argument;
    const TouchstoneError badValue = Refusal(TouchstoneProblem::BadKeywordValue, line.number, line.text);
    switch (read.keyword) {
    case Keyword::NumberOfPorts: {
        const std::optional<std::size_t> ports = PositiveCount(argument);
        if (!ports)
            return badValue;
        if (*ports > 2)
            return Refusal(TouchstoneProblem::TooManyPorts, line.number, argument);
        ports_ = *ports;
        return std::nullopt;
    }
    case Keyword::TwoPortDataOrder:
        if (argument == "12_21")
            order_ = PairOrder::N12First;
        else if (argument == "21_12")
            order_ = PairOrder::N21First;
        else
            return badValue;
        return std::nullopt;
    case Keyword::NumberOfFrequencies: {
        const std::optional<std::size_t> frequencies = PositiveCount(argument);
        if (!frequencies)
            return badValue;
        frequencies_ = *frequencies;
        frequenciesLine_ = line.number;
        frequenciesText_ = line.text;
        return std::nullopt;
    }
    case Keyword::Reference:
        references_.clear();
        referenceLine_ = line.number;
        referenceText_ = line.text;
        readingReferences_ = true;
        return argument.empty() ? std::nullopt : ReadNumbers({line.number, argument});
    case Keyword::MatrixFormat:
        if (SameWord(argument, "full"))
            matrix_ = MatrixFormat::Full;
        else if (SameWord(argument, "lower"))
            matrix_ = MatrixFormat::Lower;
        else if (SameWord(argument, "upper"))
            matrix_ = MatrixFormat::Upper;
        else
            return badValue;
        return std::nullopt;
    case Keyword::MixedModeOrder:
        // Single-ended ports alone ("S1 S2") are the ordinary matrix; a
        // differential or common-mode pair would be read as nonsense.
        if (argument.find_first_of("DdCc") != std::string_view::npos)
            return Refusal(TouchstoneProblem::MixedMode, line.number, line.text);
        return std::nullopt;
    default:  // [Number of Noise Frequencies]: the noise data is not read
        return std::nullopt;
    }
}

std::optional<TouchstoneError> Version2Header::ReadNumbers(const TextLine& line)
{
    // Once every port has its resistance, numbers are data that came
    // before [Network Data].
    if (!readingReferences_ || (ports_ != 0 && references_.size() >= ports_))
        return Refusal(TouchstoneProblem::Misplaced, line.number, line.text);
    for (const std::string_view word : WordsOf(line.text)) {
        double ohm = 0;
        if (std::optional<TouchstoneError> error = ReadReference(word, line.number, ohm))
            return error;
        references_.push_back(ohm);
    }
    return std::nullopt;
}

std::optional<TouchstoneError> Version2Header::Finish(std::size_t networkDataLine, RowLayout& layout,
                                                      double& referenceOhm) const
{
    if (ports_ == 0)
        return MissingKeywordAt(networkDataLine, "[Number of Ports]");
    if (ports_ == 2 && !order_)
        return MissingKeywordAt(networkDataLine, "[Two-Port Data Order]");
    if (frequencies_ == 0)
        return MissingKeywordAt(networkDataLine, "[Number of Frequencies]");
    if (referenceLine_ != 0) {
        if (references_.size() != ports_) {
            TouchstoneError error = Refusal(TouchstoneProblem::ReferenceCount, referenceLine_, referenceText_);
            error.expected = ports_;
            error.found = references_.size();
            return error;
        }
        if (std::optional<TouchstoneError> error =
                SharedReference(references_, referenceLine_, referenceText_, referenceOhm))
            return error;
    }
    layout = {ports_, order_.value_or(PairOrder::N21First), matrix_, false};
    return std::nullopt;
}

std::optional<TouchstoneError> Version2Header::CheckFrequencyCount(std::size_t points) const
{
    if (points == frequencies_)
        return std::nullopt;
    TouchstoneError error = Refusal(TouchstoneProblem::FrequencyCountMismatch, frequenciesLine_, frequenciesText_);
    error.expected = frequencies_;
    error.found = points;
    return error;
}

}  // namespace rx57::vna::touchstone_detail
