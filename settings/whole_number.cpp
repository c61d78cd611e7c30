/*
 * Parses a whole number, decimal or hexadecimal, in a fixed order: leading spaces, one sign, an
 * optional prefix, then digits up to the very end of the text. Anything else, a trailing space
 * included, gives nothing.
 */
#include "settings/ini_file.h"

#include <cstdint>

namespace rx57::settings {
namespace {

int DigitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int value = -1;
    if (u >= u'0' && u <= u'9') {
        value = u - u'0';
    } else if (u >= u'a' && u <= u'f') {
        value = u - u'a' + 10;
    } else if (u >= u'A' && u <= u'F') {
        value = u - u'A' + 10;
    }
    // This is where a decimal number refuses letters: 'a' has the value 10, which is not below
    // base 10.
    return value < base ? value : -1;
}

// The length of a hexadecimal prefix at `at`, 0 when there is none.
qsizetype HexPrefixLength(const QString& text, qsizetype at)
{
    const qsizetype left = text.size() - at;
    // A bare x is a prefix as well, so $1F, x1F and 0x1F all give 31.
    if (left >= 1 && (text[at] == u'$' || text[at] == u'x' || text[at] == u'X')) {
        return 1;
    }
    if (left >= 2 && text[at] == u'0' && (text[at + 1] == u'x' || text[at + 1] == u'X')) {
        return 2;
    }
    return 0;
}

}  // namespace

std::optional<int> ParseWholeNumber(const QString& text)
{
    qsizetype at = 0;
    while (at < text.size() && text[at] == u' ') {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) {
        negative = text[at] == u'-';
        ++at;
    }
    const qsizetype prefix = HexPrefixLength(text, at);
    const int base = prefix > 0 ? 16 : 10;
    at += prefix;
    // No digits are left: the text was empty, blank, a lone sign or a prefix alone, such as "0x".
    if (at == text.size()) {
        return std::nullopt;
    }
    // Stopping as soon as the magnitude leaves the range keeps any number of
    // digits from overflowing.
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t magnitude = 0;
    for (; at < text.size(); ++at) {
        const int digit = DigitValue(text[at], base);
        if (digit < 0) {
            return std::nullopt;
        }
        magnitude = magnitude * base + digit;
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    // The negative limit is one larger, so -2147483648 is accepted; the sign is applied in 64
    // bits, before the narrowing.
    return static_cast<int>(negative ? -magnitude : magnitude);
}

}  // namespace rx57::settings
