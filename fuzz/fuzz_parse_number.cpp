// rx57::ParseNumber against an independent grammar and glibc's correctly
// rounded strtold. Within the range where the parser's arithmetic is exact
// (at most 19 significant digits, a decimal scale within +-27) its value
// must be strtold's to the last bit; everywhere, it must accept exactly the
// grammatical texts whose value is finite in the extended format.
#include "calc/parse_number.h"
#include "fuzz/fuzz_failure.h"
#include "fuzz/number_grammar.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string_view>

namespace {

using rx57::Extended;
using rx57::fuzz::DecimalText;
using rx57::fuzz::Fail;

constexpr std::size_t kExactDigits = 19;  // 10^19 < 2^64: the integer is exact
constexpr long long kExactScale = 27;     // the largest power of ten held exactly

enum class Range { Finite, Overflow, AtTheLimit };

// Decided from the decimal digits alone, independent of any rounding: the
// largest extended value is 1.18973149535723176502e4932.
Range RangeOf(const DecimalText& number)
{
    const std::string digits = number.SignificantDigits();
    if (digits.empty())
        return Range::Finite;
    const long long leadingPower = static_cast<long long>(digits.size()) - 1 + number.DecimalScale();
    if (leadingPower != 4932)
        return leadingPower < 4932 ? Range::Finite : Range::Overflow;
    const std::string lead = (digits + std::string(12, '0')).substr(0, 12);
    if (lead < "118973149535")
        return Range::Finite;
    if (lead >= "118973149536")
        return Range::Overflow;
    return Range::AtTheLimit;
}

bool InExactRange(const DecimalText& number)
{
    const std::string digits = number.SignificantDigits();
    return digits.empty()
        || (digits.size() <= kExactDigits && std::llabs(number.DecimalScale()) <= kExactScale);
}

Extended CorrectlyRounded(const DecimalText& number)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtold_l(number.strtoldText.c_str(), nullptr, c);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<Extended> parsed = rx57::ParseNumber(text);
    const std::optional<DecimalText> number = rx57::fuzz::ReadDecimalText(text);

    if (!number) {
        if (parsed)
            Fail("accepted a text outside the grammar", text);
        return 0;
    }
    const Range range = RangeOf(*number);
    if (range == Range::Finite && !parsed)
        Fail("rejected a grammatical text of finite value", text);
    if (range == Range::Overflow && parsed)
        Fail("accepted a value beyond the extended range", text);
    if (parsed && std::isinf(*parsed))
        Fail("gave an infinite value", text);

    if (parsed && InExactRange(*number)) {
        const Extended expected = CorrectlyRounded(*number);
        if (!(*parsed == expected) || std::signbit(*parsed) != std::signbit(expected))
            Fail("value differs from the correctly rounded one", text);
    }
    return 0;
}
