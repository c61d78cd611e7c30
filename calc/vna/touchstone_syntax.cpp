#include "touchstone_syntax.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace rx57::vna::touchstone_detail {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t\r\v\f";
// Enough of an offending text to find it on its line.
constexpr std::size_t kLongestExcerpt = 40;

std::string_view WithoutByteOrderMark(std::string_view bytes)
{
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    return bytes;
}

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The file's bytes go into a UTF-8 message: anything but printable
// ASCII is shown as "?" so that a broken file cannot break the message.
std::string Excerpt(std::string_view text)
{
    std::string shown;
    for (const char c : text.substr(0, kLongestExcerpt))
        shown += c >= 0x20 && c < 0x7F ? c : '?';
    if (text.size() > kLongestExcerpt)
        shown += "…";
    return shown;
}

struct OptionWord {
    std::string_view word;
    enum Field { Unit, Parameter, Format } field;
    double hzPerUnit = 0;
    ValueFormat format = ValueFormat::MagnitudeAngle;
};

constexpr OptionWord kOptionWords[] = {
    {"hz", OptionWord::Unit, 1},
    {"khz", OptionWord::Unit, 1e3},
    {"mhz", OptionWord::Unit, 1e6},
    {"ghz", OptionWord::Unit, 1e9},
    {"s", OptionWord::Parameter},
    {"y", OptionWord::Parameter},
    {"z", OptionWord::Parameter},
    {"g", OptionWord::Parameter},
    {"h", OptionWord::Parameter},
    {"db", OptionWord::Format, 0, ValueFormat::DecibelAngle},
    {"ma", OptionWord::Format, 0, ValueFormat::MagnitudeAngle},
    {"ri", OptionWord::Format, 0, ValueFormat::RealImaginary},
};

}  // namespace

LineReader::LineReader(std::string_view bytes) : rest_(WithoutByteOrderMark(bytes)) {}

bool LineReader::Next(TextLine& line)
{
    while (!rest_.empty()) {
        // CR alone ends a line too, as old Macintosh programs wrote it.
        const std::size_t end = rest_.find_first_of("\r\n");
        std::string_view text = rest_.substr(0, end);
        const bool crlf = end != std::string_view::npos && rest_.substr(end, 2) == "\r\n";
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + (crlf ? 2 : 1));
        ++number_;
        text = Trimmed(text.substr(0, text.find('!')));
        if (!text.empty()) {
            line = {number_, text};
            return true;
        }
    }
    return false;
}

bool IsBlank(std::string_view bytes)
{
    return WithoutByteOrderMark(bytes).find_first_not_of(std::string_view(" \t\r\v\f\n")) == std::string_view::npos;
}

std::vector<std::string_view> WordsOf(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t at = text.find_first_not_of(kBlanks);
    while (at != std::string_view::npos) {
        const std::size_t end = text.find_first_of(kBlanks, at);
        words.push_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        at = end == std::string_view::npos ? end : text.find_first_not_of(kBlanks, end);
    }
    return words;
}

bool SameWord(std::string_view word, std::string_view lowerCase)
{
    return std::ranges::equal(word, lowerCase, [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

std::optional<TouchstoneError> ReadNumber(std::string_view word, std::size_t line, double& value)
{
    const char* first = word.data();
    const char* last = word.data() + word.size();
    // from_chars takes no "+", which exponent notation writers put in front.
    if (first != last && *first == '+' && last - first > 1 && first[1] != '-' && first[1] != '+')
        ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::result_out_of_range && end == last)
        return Refusal(TouchstoneProblem::NumberOutOfRange, line, word);
    if (error != std::errc() || end != last || !std::isfinite(value))
        return Refusal(TouchstoneProblem::NotANumber, line, word);
    return std::nullopt;
}

TouchstoneError Refusal(TouchstoneProblem problem, std::size_t line, std::string_view text)
{
    TouchstoneError error;
    error.problem = problem;
    error.line = line;
    error.text = Excerpt(text);
    return error;
}

std::optional<TouchstoneError> ReadReference(std::string_view word, std::size_t line, double& ohm)
{
    if (std::optional<TouchstoneError> error = ReadNumber(word, line, ohm))
        return error;
    if (!(ohm > 0))
        return Refusal(TouchstoneProblem::BadReference, line, word);
    return std::nullopt;
}

std::optional<TouchstoneError> SharedReference(const std::vector<double>& ohms, std::size_t line,
                                               std::string_view text, double& ohm)
{
    if (std::ranges::adjacent_find(ohms, std::ranges::not_equal_to()) != ohms.end())
        return Refusal(TouchstoneProblem::ReferencesDiffer, line, text);
    if (!ohms.empty())
        ohm = ohms.front();
    return std::nullopt;
}

std::optional<TouchstoneError> ReadOptionLine(const TextLine& line, Options& options)
{
    const std::vector<std::string_view> words = WordsOf(line.text.substr(1));
    bool seen[3] = {false, false, false};
    std::vector<double> ohms;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (SameWord(words[i], "r")) {
            if (!ohms.empty())
                return Refusal(TouchstoneProblem::RepeatedOption, line.number, words[i]);
            // Version 2.1 lets the option line give each port its own
            // resistance: "R 50 50".
            double ohm = 0;
            while (i + 1 < words.size() && !ReadNumber(words[i + 1], line.number, ohm)) {
                if (std::optional<TouchstoneError> error = ReadReference(words[i + 1], line.number, ohm))
                    return error;
                ohms.push_back(ohm);
                ++i;
            }
            if (ohms.empty())
                return Refusal(TouchstoneProblem::BadReference, line.number,
                               i + 1 < words.size() ? words[i + 1] : std::string_view());
            continue;
        }
        const auto known =
            std::ranges::find_if(kOptionWords, [&](const OptionWord& o) { return SameWord(words[i], o.word); });
        if (known == std::end(kOptionWords))
            return Refusal(TouchstoneProblem::UnknownOption, line.number, words[i]);
        if (seen[known->field])
            return Refusal(TouchstoneProblem::RepeatedOption, line.number, words[i]);
        seen[known->field] = true;
        if (known->field == OptionWord::Unit)
            options.hzPerUnit = known->hzPerUnit;
        else if (known->field == OptionWord::Format)
            options.format = known->format;
        else if (known->word != "s")
            return Refusal(TouchstoneProblem::NotSParameters, line.number, words[i]);
    }
    return SharedReference(ohms, line.number, line.text, options.referenceOhm);
}

}  // namespace rx57::vna::touchstone_detail
