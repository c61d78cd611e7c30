// How a fuzz target reports a broken property: the reason and the input on
// standard error, then abort(), which libFuzzer records as a crash with the
// input saved.
#pragma once

#include <string_view>

namespace rx57::fuzz {

[[noreturn]] void Fail(std::string_view reason, std::string_view input);

}  // namespace rx57::fuzz
