/*
 * Splits the text of a number into sign, digit strings and exponent, reading left to right through
 * a cursor that only moves forward. ReadDecimalText gives nothing when neither an integer digit
 * nor a point is there, or when text remains after the closing blanks. From the parts it accepts
 * it also builds one normalized spelling.
 */
#include "fuzz/number_grammar.h"

namespace rx57::fuzz {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}
    bool AtEnd() const { return at_ == text_.size(); }
    bool Next(char c) const { return !AtEnd() && text_[at_] == c; }
    bool NextIsDigit() const { return !AtEnd() && IsDigit(text_[at_]); }
    // Does not check for the end, so a caller first makes sure with Next or NextIsDigit that a
    // character is left.
    char Take() { return text_[at_++]; }
    bool Skip(char c)
    {
        if (!Next(c))
            return false;
        ++at_;
        return true;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

std::string DecimalText::SignificantDigits() const
{
    // Zeros after the point can lead too: "0" and "050" join to "0050" and give "50". Zero gives
    // an empty string.
    const std::string all = integerDigits + fractionDigits;
    const std::size_t first = all.find_first_not_of('0');
    return first == std::string::npos ? std::string() : all.substr(first);
}

std::optional<DecimalText> ReadDecimalText(std::string_view text)
{
    Cursor cursor(text);
    DecimalText number;
    while (cursor.Skip(' ')) {
    }
    if (cursor.Next('+') || cursor.Next('-'))
        number.negative = cursor.Take() == '-';
    while (cursor.NextIsDigit())
        number.integerDigits += cursor.Take();
    const bool separator = cursor.Skip('.');
    if (separator) {
        while (cursor.NextIsDigit())
            number.fractionDigits += cursor.Take();
    }
    // "." and ".5" pass here, while "", "+" and "e5" do not.
    if (number.integerDigits.empty() && !separator)
        return std::nullopt;

    if (cursor.Skip('e') || cursor.Skip('E')) {
        bool negativeExponent = false;
        if (cursor.Next('+') || cursor.Next('-'))
            negativeExponent = cursor.Take() == '-';
        long long magnitude = 0;
        // The limit is tested before each digit, so 499 may still grow to 4999. In "1e5000"
        // reading stops at 500, and the unread "0" makes the end test below refuse the text.
        while (cursor.NextIsDigit() && magnitude < 500)
            magnitude = magnitude * 10 + (cursor.Take() - '0');
        number.exponent = negativeExponent ? -magnitude : magnitude;
    }
    while (cursor.Skip(' ')) {
    }
    if (!cursor.AtEnd())
        return std::nullopt;

    // The parts are written out again, not copied from the input: "-.5e" becomes "-0.5e0".
    std::string& out = number.strtoldText;
    out = number.negative ? "-" : "";
    out += number.integerDigits.empty() ? "0" : number.integerDigits;
    if (!number.fractionDigits.empty())
        out += "." + number.fractionDigits;
    out += "e" + std::to_string(number.exponent);
    return number;
}

}  // namespace rx57::fuzz
