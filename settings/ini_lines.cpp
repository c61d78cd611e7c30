/*
 * Walks the raw bytes line by line to find a key and the offsets an edit needs, without copying or
 * changing anything. FindKey cuts each line with LineAt, takes it as a section header if
 * SectionName gives a name, and otherwise looks for a key in it. The names and values it returns
 * are views, valid only while the caller's bytes stay unchanged.
 */
#include "settings/ini_lines.h"

#include "settings/ini_text.h"

namespace rx57::settings::detail {
namespace {

// Offsets into the whole file. For "1=5\r\n" at the start they are 0, 3 and 5; on a last line
// without LF, contentEnd and end are equal.
struct RawLine {
    std::size_t begin;
    std::size_t contentEnd;
    std::size_t end;
};

// Only LF ends a line; a CR right before it belongs to the ending, so a
// replaced line keeps its CRLF. A lone CR is ordinary text.
RawLine LineAt(std::string_view bytes, std::size_t begin)
{
    const std::size_t lf = bytes.find('\n', begin);
    if (lf == std::string_view::npos) {
        return {begin, bytes.size(), bytes.size()};
    }
    // The test against begin keeps an empty first line from indexing before the start of the
    // bytes.
    const bool crlf = lf > begin && bytes[lf - 1] == '\r';
    return {begin, crlf ? lf - 1 : lf, lf + 1};
}

// Text after the bracket is ignored, so "[ DATA ] x" names "DATA". Without a closing bracket the
// line is no header and may still count as a key line.
std::optional<std::string_view> SectionName(std::string_view content)
{
    const std::string_view text = TrimBlanks(content);
    if (text.empty() || text.front() != '[') {
        return std::nullopt;
    }
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    return TrimBlanks(text.substr(1, close - 1));
}

bool IsComment(std::string_view content)
{
    const std::string_view text = TrimBlanks(content);
    return !text.empty() && text.front() == ';';
}

}  // namespace

KeyLookup FindKey(std::string_view bytes, std::string_view section, std::string_view key)
{
    KeyLookup lookup;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const RawLine line = LineAt(bytes, pos);
        pos = line.end;
        const std::string_view content = bytes.substr(line.begin, line.contentEnd - line.begin);
        if (const std::optional<std::string_view> name = SectionName(content)) {
            if (lookup.sectionFound) {
                break;  // later sections of the same name are never consulted
            }
            if (EqualIgnoringAsciiCase(*name, section)) {
                lookup.sectionFound = true;
                // Stands for a section without keys: a new key then goes right below the header.
                lookup.insertAt = line.end;
            }
            continue;
        }
        // The first "=" divides the line, so in "a=b=c" the value is "b=c".
        const std::size_t equals = content.find('=');
        if (!lookup.sectionFound || IsComment(content) || equals == std::string_view::npos) {
            continue;
        }
        // Moves on for every key line, even after the match, but not for blank lines or comments.
        // In "[DATA]\n1=5\n\n;x\n" it ends at 11, right after "1=5\n", so a new key lands above
        // the blank line.
        lookup.insertAt = line.end;
        const std::string_view name = TrimBlanks(content.substr(0, equals));
        // The first match is kept, so a later line with the same name does not replace it.
        if (!lookup.key && EqualIgnoringAsciiCase(name, key)) {
            lookup.key = KeyLine{line.begin, line.contentEnd, name, TrimBlanks(content.substr(equals + 1))};
        }
    }
    return lookup;
}

std::string_view DetectLineEnding(std::string_view bytes)
{
    const std::size_t lf = bytes.find('\n');
    if (lf != std::string_view::npos && lf > 0 && bytes[lf - 1] == '\r') {
        return "\r\n";
    }
    return "\n";
}

}  // namespace rx57::settings::detail
