// The candidate sets of N crystals of a large batch, before any is built:
// the sets of least spread in series resonance (every hertz of spread is a
// trim to solder), the motional inductances second. Which of them is
// chosen is decided by how each builds (batch_design.h).
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace rx57::batch {

struct Candidate {
    double fsHz = 0;
    std::optional<double> lmH;  // nothing where the batch does not know it
};

struct CrystalSet {
    std::vector<std::size_t> members;  // indices into the batch, by rising fs, then by index
    double fsSpreadHz = 0;
    // Across the members whose Lm is known; 0 when fewer than two are.
    double lmSpreadH = 0;
};

// The best set of `n` first, then up to `alternatives` next-best: the best
// set whose lowest resonance lies at each other frequency of the batch, in
// the order of the rule. The best is optimal for the rule, not greedy:
// frequency spreads that differ by less than a millihertz count as equal,
// so that readings typed in kHz compare as the builder typed them. Nothing
// when the batch has fewer than `n` crystals or `n` is below 1.
std::vector<CrystalSet> ChooseCrystals(std::span<const Candidate> batch, std::size_t n, std::size_t alternatives);

}  // namespace rx57::batch
