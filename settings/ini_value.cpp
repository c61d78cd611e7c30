/*
 * Strips one pair of matching quotes from a value, and adds double quotes where trimming or
 * stripping would alter the value, so that the two functions undo each other.
 */
#include "settings/ini_value.h"

#include "settings/ini_text.h"

namespace rx57::settings::detail {
namespace {

bool IsQuote(char c) { return c == '"' || c == '\''; }

bool HasMatchingQuotes(std::string_view text)
{
    // The size test keeps a lone quote, which is both front and back, from passing as a pair.
    return text.size() >= 2 && IsQuote(text.front()) && text.front() == text.back();
}

}  // namespace

std::string_view UnquoteValue(std::string_view trimmed)
{
    if (HasMatchingQuotes(trimmed)) {
        return trimmed.substr(1, trimmed.size() - 2);
    }
    return trimmed;
}

std::string QuoteValue(std::string encoded)
{
    const bool blankAtEnd = !encoded.empty() && (IsBlank(encoded.front()) || IsBlank(encoded.back()));
    if (blankAtEnd || HasMatchingQuotes(encoded)) {
        return '"' + encoded + '"';
    }
    return encoded;
}

}  // namespace rx57::settings::detail
