/*
 * Keeps the whole settings file as one string and answers each read by searching it for the key's
 * line. The setters replace only the bytes of a value, or append a line, so comments, unknown keys
 * and the order of lines survive. Nothing reaches the disk until Write, which puts the whole
 * string in the file's place, unless the constructor's read marked the file as not replaceable.
 */
#include "settings/workbench_settings.h"

#include "settings/atomic_replace.h"
#include "settings/file_read.h"
#include "settings/ini_file.h"
#include "settings/ini_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace rx57::settings {
namespace {

namespace fs = std::filesystem;

// Byte offsets into the text that was searched. A change to that text makes them stale, so they
// are looked up afresh for each read or change.
struct ValueSpan {
    std::size_t begin;  // just after the '='
    std::size_t end;    // before the line's CR LF or LF
};

// Compares the trimmed name before the first '=' with the key, case included, and stops at the
// first match. With the lines "a=1" (ended by CR LF) and "b = 2", the key b is found on the line
// that begins at 5, its '=' at offset 2, so the span runs from 8 to 10 and still holds the blank
// before the 2.
std::optional<ValueSpan> FindValue(std::string_view bytes, std::string_view key)
{
    std::size_t lineBegin = 0;
    while (lineBegin < bytes.size()) {
        std::size_t lineEnd = bytes.find('\n', lineBegin);
        if (lineEnd == std::string_view::npos) {
            // The last line may lack its LF; lineEnd + 1 then lies past the end and stops the
            // loop.
            lineEnd = bytes.size();
        }
        std::size_t contentEnd = lineEnd;
        if (contentEnd > lineBegin && bytes[contentEnd - 1] == '\r') {
            --contentEnd;
        }
        const std::string_view line = bytes.substr(lineBegin, contentEnd - lineBegin);
        if (const std::size_t equals = line.find('='); equals != std::string_view::npos) {
            if (detail::TrimBlanks(line.substr(0, equals)) == key) {
                return ValueSpan{lineBegin + equals + 1, contentEnd};
            }
        }
        lineBegin = lineEnd + 1;
    }
    return std::nullopt;
}

// The number must fill the text: for an int, "12" passes, while "12px", "1.5", "+12" and a value
// out of range give nothing. from_chars skips no blanks, so the caller trims first.
template <typename Number>
std::optional<Number> ParseWhole(std::string_view text)
{
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

template <typename Number>
std::string Format(Number value)
{
    // to_chars ignores the locale: "." whatever LC_NUMERIC says, and the
    // shortest text that reads back as the same double.
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string();
}

}  // namespace

fs::path DefaultWorkbenchPath() { return DefaultSettingsPath().parent_path() / kWorkbenchFileName; }

WorkbenchSettings::WorkbenchSettings(fs::path path) : path_(std::move(path))
{
    detail::FileRead read = detail::ReadWholeFile(path_);
    bytes_ = std::move(read.bytes);
    replaceable_ = read.replaceable;
}

// The view points into bytes_ and holds only until a setter changes them; String hands out a copy
// instead.
std::optional<std::string_view> WorkbenchSettings::Text(std::string_view key) const
{
    const std::optional<ValueSpan> span = FindValue(bytes_, key);
    if (!span) {
        return std::nullopt;
    }
    return detail::TrimBlanks(std::string_view(bytes_).substr(span->begin, span->end - span->begin));
}

std::optional<double> WorkbenchSettings::Number(std::string_view key) const
{
    const std::optional<std::string_view> text = Text(key);
    if (!text) {
        return std::nullopt;
    }
    const std::optional<double> value = ParseWhole<double>(*text);
    // from_chars takes "inf" and "nan", which no input box can show.
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> WorkbenchSettings::WholeNumber(std::string_view key) const
{
    const std::optional<std::string_view> text = Text(key);
    return text ? ParseWhole<int>(*text) : std::nullopt;
}

std::optional<std::string> WorkbenchSettings::String(std::string_view key) const
{
    const std::optional<std::string_view> text = Text(key);
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

bool WorkbenchSettings::SetString(std::string_view key, std::string_view text)
{
    if (text.find_first_of("\r\n") != std::string_view::npos) {
        return false;
    }
    return SetText(key, std::string(text));
}

bool WorkbenchSettings::SetNumber(std::string_view key, double value) { return SetText(key, Format(value)); }

bool WorkbenchSettings::SetWholeNumber(std::string_view key, int value) { return SetText(key, Format(value)); }

bool WorkbenchSettings::SetText(std::string_view key, const std::string& text)
{
    if (const std::optional<ValueSpan> span = FindValue(bytes_, key)) {
        // The raw bytes are compared, blanks included: a stored " 2" differs from "2", so it is
        // rewritten and reported as a change although both read alike.
        if (std::string_view(bytes_).substr(span->begin, span->end - span->begin) == text) {
            return false;
        }
        // The key keeps its spelling and the line its ending.
        bytes_.replace(span->begin, span->end - span->begin, text);
        return true;
    }
    // Without this LF the new key would run into an unfinished last line: "a=1" and "b=2" would
    // become "a=1b=2".
    if (!bytes_.empty() && bytes_.back() != '\n') {
        bytes_ += '\n';
    }
    bytes_.append(key).append("=").append(text).append("\n");
    return true;
}

std::optional<WorkbenchWriteFailure> WorkbenchSettings::Write() const
{
    // The flag dates from the constructor's read; the file is not read again here.
    if (!replaceable_) {
        return WorkbenchWriteFailure{WorkbenchWriteFailure::Cause::ExistingUnreadable, path_};
    }
    if (!detail::ReplaceFileAtomically(path_, bytes_)) {
        return WorkbenchWriteFailure{WhyNotWritten(path_), path_};
    }
    return std::nullopt;
}

}  // namespace rx57::settings
