#include "fuzz/fuzz_failure.h"

#include <cstdio>
#include <cstdlib>

namespace rx57::fuzz {

void Fail(std::string_view reason, std::string_view input)
{
    std::fprintf(stderr, "\nPROPERTY BROKEN: %.*s\ninput (%zu bytes, C escapes): \"", static_cast<int>(reason.size()),
                 reason.data(), input.size());
    // Long inputs are saved whole by libFuzzer; the head is enough to read.
    const std::size_t shown = input.size() < 400 ? input.size() : 400;
    for (std::size_t i = 0; i < shown; ++i) {
        const unsigned char c = static_cast<unsigned char>(input[i]);
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\')
            std::fputc(c, stderr);
        else
            std::fprintf(stderr, "\\x%02X", c);
    }
    std::fprintf(stderr, "%s\"\n", shown < input.size() ? "..." : "");
    std::abort();
}

}  // namespace rx57::fuzz
