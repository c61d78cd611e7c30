// A ladder CSV of any bytes: the reader never crashes, refuses a file only
// with a line inside it and words to say why, and what it accepts writes
// back to a file that reads as the same circuit.
#include "calc/alignment/ladder_csv_read.h"
#include "calc/circuit/ladder_csv.h"
#include "fuzz/fuzz_failure.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace rx57::alignment;
    using rx57::fuzz::Fail;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const LadderCsvResult result = ReadLadderCsv(bytes);
    if (result.error) {
        if (result.circuit)
            Fail("a refused file gave a circuit", bytes);
        const std::size_t lines = static_cast<std::size_t>(std::ranges::count(bytes, '\n')) + 1;
        if (result.error->line > lines)
            Fail("the error names a line past the end", bytes);
        if (LadderCsvErrorText(*result.error).empty())
            Fail("an error without words", bytes);
        return 0;
    }
    if (!result.circuit)
        Fail("neither a circuit nor an error", bytes);
    const std::string written = rx57::circuit::LadderCsv(*result.circuit);
    const LadderCsvResult again = ReadLadderCsv(written);
    if (again.error || !again.circuit || !(*again.circuit == *result.circuit))
        Fail("what was written does not read back the same", bytes);
    return 0;
}
