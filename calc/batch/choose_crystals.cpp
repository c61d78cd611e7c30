#include "choose_crystals.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace rx57::batch {

namespace {

// Readings are typed to the hertz or finer in kHz; a millihertz grid makes
// 4432.19 kHz - 4432.17 kHz equal to 4432.21 kHz - 4432.19 kHz, which the
// doubles alone would not.
using Millihertz = long long;
// Held far inside the range of the integer, so that no spread overflows
// whatever a caller passes (1e15 mHz is a terahertz).
Millihertz OnGrid(double hz) { return std::llround(std::clamp(hz * 1000, -1e15, 1e15)); }

struct Ranked {
    CrystalSet set;
    Millihertz fsSpread = 0;
    Millihertz lowest = 0;
};

bool RanksBefore(const Ranked& a, const Ranked& b)
{
    return std::tie(a.fsSpread, a.set.lmSpreadH, a.lowest, a.set.members) <
           std::tie(b.fsSpread, b.set.lmSpreadH, b.lowest, b.set.members);
}

// Of the crystals in `window` (all within the least frequency spread for
// their lowest resonance), the `n` whose known inductances lie closest:
// a crystal with no known Lm adds no spread, and of the others a run of
// neighbours in Lm is the tightest.
CrystalSet TightestInLm(std::span<const Candidate> batch, std::span<const std::size_t> window, std::size_t n)
{
    std::vector<std::size_t> unknown, known;
    for (std::size_t index : window)
        (batch[index].lmH ? known : unknown).push_back(index);
    CrystalSet set;
    set.members.assign(unknown.begin(), unknown.begin() + static_cast<std::ptrdiff_t>(std::min(n, unknown.size())));
    const std::size_t need = n - set.members.size();
    if (need > 0) {
        std::ranges::stable_sort(known, {}, [&](std::size_t i) { return *batch[i].lmH; });
        std::size_t first = 0;
        double tightest = INFINITY;
        for (std::size_t j = 0; j + need <= known.size(); ++j) {
            const double spread = *batch[known[j + need - 1]].lmH - *batch[known[j]].lmH;
            if (spread < tightest) {
                tightest = spread;
                first = j;
            }
        }
        set.members.insert(set.members.end(), known.begin() + static_cast<std::ptrdiff_t>(first),
                           known.begin() + static_cast<std::ptrdiff_t>(first + need));
        set.lmSpreadH = need > 1 ? tightest : 0;
    }
    std::ranges::sort(set.members, [&](std::size_t a, std::size_t b) {
        return std::tuple(OnGrid(batch[a].fsHz), a) < std::tuple(OnGrid(batch[b].fsHz), b);
    });
    set.fsSpreadHz = batch[set.members.back()].fsHz - batch[set.members.front()].fsHz;
    return set;
}

}  // namespace

std::vector<CrystalSet> ChooseCrystals(std::span<const Candidate> batch, std::size_t n, std::size_t alternatives)
{
    if (n < 1 || batch.size() < n)
        return {};
    std::vector<std::size_t> byFs(batch.size());
    for (std::size_t i = 0; i < byFs.size(); ++i)
        byFs[i] = i;
    std::ranges::sort(byFs, [&](std::size_t a, std::size_t b) {
        return std::tuple(OnGrid(batch[a].fsHz), a) < std::tuple(OnGrid(batch[b].fsHz), b);
    });
    const auto fs = [&](std::size_t position) { return OnGrid(batch[byFs[position]].fsHz); };

    // Any set whose lowest resonance is v spreads at least as far as the n
    // lowest from v do, so each distinct v gives one window, and the best
    // set lies in the window of least spread.
    std::vector<Ranked> ranked;
    for (std::size_t p = 0; p + n <= byFs.size(); ++p) {
        if (p > 0 && fs(p) == fs(p - 1))
            continue;
        const Millihertz highest = fs(p + n - 1);
        std::size_t end = p + n;
        while (end < byFs.size() && fs(end) == highest)
            ++end;
        const std::span<const std::size_t> window(byFs.data() + p, end - p);
        CrystalSet set = TightestInLm(batch, window, n);
        // The tightest in Lm may leave out the crystal at v when the high end
        // ties; the set is then ranked by its own spread.
        const Millihertz lowest = OnGrid(batch[set.members.front()].fsHz);
        const Millihertz spread = OnGrid(batch[set.members.back()].fsHz) - lowest;
        ranked.push_back({std::move(set), spread, lowest});
    }
    std::ranges::sort(ranked, RanksBefore);

    std::vector<CrystalSet> sets;
    for (Ranked& r : ranked) {
        if (sets.size() > alternatives)
            break;
        if (std::ranges::find(sets, r.set.members, &CrystalSet::members) == sets.end())
            sets.push_back(std::move(r.set));
    }
    return sets;
}

}  // namespace rx57::batch
