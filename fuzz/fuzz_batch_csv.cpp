// A batch file of any bytes: the reader never crashes, refuses a file only
// with a line and column inside it, and what it accepts holds only crystals
// the simulation can take, writes back to the same values, and can be
// chosen from.
#include "calc/batch/batch_csv.h"
#include "calc/batch/choose_crystals.h"
#include "fuzz/fuzz_failure.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace rx57::batch;
using rx57::fuzz::Fail;

bool Same(const MeasuredCrystal& a, const MeasuredCrystal& b)
{
    return a.id == b.id && a.fsKhz == b.fsKhz && a.f20Khz == b.f20Khz && a.f30Khz == b.f30Khz && a.lmH == b.lmH &&
           a.c0Pf == b.c0Pf && a.rmOhm == b.rmOhm && a.q == b.q;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const BatchCsvResult result = ReadBatchCsv(bytes);
    if (result.error) {
        if (!result.crystals.empty())
            Fail("a refused file gave crystals", bytes);
        const std::size_t lines = static_cast<std::size_t>(std::ranges::count(bytes, '\n')) + 1;
        if (result.error->line > lines)
            Fail("the error names a line past the end", bytes);
        if (BatchCsvErrorText(*result.error).empty())
            Fail("an error without words", bytes);
        return 0;
    }
    std::vector<Candidate> candidates;
    for (const MeasuredCrystal& c : result.crystals) {
        if (c.id.empty() || !(c.fsKhz > 0) || (!c.lmH && !(c.f20Khz && c.f30Khz)))
            Fail("an accepted crystal the simulation cannot take", bytes);
        candidates.push_back({c.fsKhz * 1000, c.lmH});
    }
    const BatchCsvResult again = ReadBatchCsv(WriteBatchCsv(result.crystals));
    if (again.error || again.crystals.size() != result.crystals.size() ||
        !std::equal(again.crystals.begin(), again.crystals.end(), result.crystals.begin(), Same))
        Fail("what was written does not read back the same", bytes);
    if (!candidates.empty()) {
        const std::size_t n = std::min<std::size_t>(3, candidates.size());
        const std::vector<CrystalSet> sets = ChooseCrystals(candidates, n, 2);
        if (sets.empty() || sets.front().members.size() != n)
            Fail("no set chosen from an accepted batch", bytes);
    }
    return 0;
}
