// The choice of N crystals against brute force over every subset: named
// batches at the boundaries of the rule (ties, duplicated frequencies,
// unknown inductances) and seeded random batches on a coarse grid, where
// ties are common.
#include "calc/batch/choose_crystals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace rx57::batch {
namespace {

// How good a set is, smaller being better in both. The frequency spread is a whole number of
// millihertz, so that equal spreads compare as exactly equal and the inductances get to decide.
struct Rank {
    long long fsSpreadMilliHz = 0;
    double lmSpreadH = 0;
};

// Written from the rule, not from the algorithm: the spread of resonance
// to the millihertz, then the spread of the known inductances.
Rank RankOf(const std::vector<Candidate>& batch, const std::vector<std::size_t>& members)
{
    // The limits start crossed over, so the first member sets both. Members must not be empty, or
    // the subtraction at the end would overflow.
    long long lo = std::numeric_limits<long long>::max(), hi = std::numeric_limits<long long>::min();
    double lmLo = INFINITY, lmHi = -INFINITY;
    for (std::size_t i : members) {
        // Frequencies typed in kHz and multiplied by 1000 can be off in their last bits; rounding
        // removes that. 4432.17 and 4432.19 kHz become 4432170000 and 4432190000, a spread of
        // 20000.
        const long long mhz = std::llround(batch[i].fsHz * 1000);
        lo = std::min(lo, mhz);
        hi = std::max(hi, mhz);
        // A crystal with unknown Lm takes no part in the inductance spread, yet still counts for
        // the frequency.
        if (batch[i].lmH) {
            lmLo = std::min(lmLo, *batch[i].lmH);
            lmHi = std::max(lmHi, *batch[i].lmH);
        }
    }
    // With no Lm known the limits are still infinite and crossed, and with one known they are
    // equal; both give 0. Such a set therefore ranks level with one whose known inductances match
    // perfectly.
    return {hi - lo, lmHi > lmLo ? lmHi - lmLo : 0};
}

// True when a is strictly better. Lm decides only between equal frequency spreads, and has to win
// by more than 1e-15 H, so that rounding in the subtraction does not break a tie. Two ranks are
// level when neither is better.
bool Better(const Rank& a, const Rank& b)
{
    if (a.fsSpreadMilliHz != b.fsSpreadMilliHz)
        return a.fsSpreadMilliHz < b.fsSpreadMilliHz;
    return a.lmSpreadH < b.lmSpreadH - 1e-15;
}

// Tries every subset as a bit mask and returns the best rank, not the set, since several sets may
// share it. n must lie between 1 and the batch size, otherwise there is no rank to return. The
// work doubles with each crystal: the largest batch here, 11, takes 2048 masks. The shift also
// needs fewer crystals than unsigned has bits.
Rank BruteForceBest(const std::vector<Candidate>& batch, std::size_t n)
{
    std::optional<Rank> best;
    const std::size_t m = batch.size();
    for (unsigned mask = 0; mask < (1u << m); ++mask) {
        if (static_cast<std::size_t>(__builtin_popcount(mask)) != n)
            continue;
        std::vector<std::size_t> members;
        for (std::size_t i = 0; i < m; ++i)
            if (mask & (1u << i))
                members.push_back(i);
        const Rank rank = RankOf(batch, members);
        if (!best || Better(rank, *best))
            best = rank;
    }
    return *best;
}

// Checks the first set against brute force by rank, not by members, because with ties a different
// set can be just as good. The rank is worked out afresh from the members, and the spreads the set
// itself reports are then compared with it.
void ExpectOptimal(const std::vector<Candidate>& batch, std::size_t n)
{
    const std::vector<CrystalSet> sets = ChooseCrystals(batch, n, 3);
    ASSERT_FALSE(sets.empty());
    const Rank expected = BruteForceBest(batch, n);
    const Rank got = RankOf(batch, sets.front().members);
    EXPECT_EQ(got.fsSpreadMilliHz, expected.fsSpreadMilliHz) << "n = " << n;
    EXPECT_NEAR(got.lmSpreadH, expected.lmSpreadH, 1e-15) << "n = " << n;
    EXPECT_NEAR(sets.front().fsSpreadHz, got.fsSpreadMilliHz / 1000.0, 1e-6);
    EXPECT_NEAR(sets.front().lmSpreadH, got.lmSpreadH, 1e-15);
    std::set<std::vector<std::size_t>> distinct;
    for (std::size_t k = 0; k < sets.size(); ++k) {
        const std::vector<std::size_t>& members = sets[k].members;
        EXPECT_EQ(members.size(), n);
        // A std::set drops repeats, so a crystal listed twice would leave fewer than n.
        EXPECT_EQ(std::set<std::size_t>(members.begin(), members.end()).size(), n) << "a crystal chosen twice";
        EXPECT_TRUE(distinct.insert(members).second) << "alternative " << k << " repeats another";
        // Sets must run from best to worst; neighbours of equal rank may stand in either order.
        if (k > 0) {
            EXPECT_FALSE(Better(RankOf(batch, members), RankOf(batch, sets[k - 1].members)))
                << "alternative " << k << " is better than the one before it";
        }
    }
}

struct NamedBatch {
    const char* name;
    std::vector<Candidate> batch;
};
void PrintTo(const NamedBatch& c, std::ostream* os) { *os << c.name; }

class Choice : public testing::TestWithParam<NamedBatch> {};

// Runs every size from one crystal, where both spreads are 0, up to the whole batch, where a
// single subset is left.
TEST_P(Choice, IsAsGoodAsTheBestOfEverySubset)
{
    const std::vector<Candidate>& batch = GetParam().batch;
    for (std::size_t n = 1; n <= batch.size(); ++n)
        ExpectOptimal(batch, n);
}

// Readings as typed, in kHz, so that the grid matters.
Candidate K(double khz, std::optional<double> lmH = std::nullopt) { return {khz * 1000, lmH}; }

// In equal_spreads_decided_by_lm the crystals lie 20 Hz apart, so for n = 2 the four neighbouring
// pairs tie in frequency. Their Lm differ by 0.0010, 0.0100, 0.0095 and 0.0004 H, and the last
// pair must win.
INSTANTIATE_TEST_SUITE_P(
    Batches, Choice,
    testing::Values(
        NamedBatch{"readings_typed_in_khz",
                   {K(4432.19, 0.1021), K(4432.17, 0.1030), K(4432.21, 0.1019), K(4432.25, 0.1022), K(4432.23, 0.1020)}},
        NamedBatch{"equal_spreads_decided_by_lm",
                   {K(4432.10, 0.0990), K(4432.12, 0.1000), K(4432.14, 0.1100), K(4432.16, 0.1005), K(4432.18, 0.1001)}},
        NamedBatch{"duplicates_of_frequency",
                   {K(4432.20, 0.101), K(4432.20, 0.097), K(4432.20, 0.104), K(4432.21, 0.1), K(4432.20, 0.1),
                    K(4432.40, 0.1)}},
        NamedBatch{"tie_at_the_high_end_with_a_better_lm",
                   {K(4432.00, 0.120), K(4432.05, 0.100), K(4432.05, 0.101), K(4432.05, 0.100), K(4432.30, 0.1)}},
        NamedBatch{"no_lm_known", {K(4432.3), K(4432.1), K(4432.2), K(4432.25), K(4431.9)}},
        NamedBatch{"some_lm_unknown",
                   {K(4432.10, 0.09), K(4432.11), K(4432.12, 0.11), K(4432.13, 0.1), K(4432.14), K(4432.15, 0.1001)}},
        NamedBatch{"all_identical", {K(4432.19, 0.1021), K(4432.19, 0.1021), K(4432.19, 0.1021), K(4432.19, 0.1021)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Choice, SeededRandomBatchesOnACoarseGrid)
{
    // The fixed seed repeats the same batches on each run with a given standard library, so a
    // failing trial can be found again.
    std::mt19937 random(57);
    for (int trial = 0; trial < 300; ++trial) {
        // Up to 11 crystals share 13 frequencies 10 Hz apart, which makes duplicates and equal
        // spreads common while brute force stays quick. Lm is known for about three crystals in
        // four.
        std::uniform_int_distribution<int> size(1, 11), hz(0, 12), lm(0, 6), known(0, 3);
        std::vector<Candidate> batch(static_cast<std::size_t>(size(random)));
        for (Candidate& c : batch) {
            c.fsHz = 4432000 + 10.0 * hz(random);
            if (known(random) > 0)
                c.lmH = 0.1 + 0.001 * lm(random);
        }
        const std::size_t n = std::uniform_int_distribution<std::size_t>(1, batch.size())(random);
        // Adds the trial number to failures reported inside ExpectOptimal, which doesn't know it.
        SCOPED_TRACE("trial " + std::to_string(trial));
        ExpectOptimal(batch, n);
    }
}

// Asking for more crystals than there are, or for none, gives an empty list and not a list holding
// an empty set.
TEST(Choice, NothingWhenTheBatchIsTooSmall)
{
    const std::vector<Candidate> batch{K(4432.1), K(4432.2)};
    EXPECT_TRUE(ChooseCrystals(batch, 3, 2).empty());
    EXPECT_TRUE(ChooseCrystals(batch, 0, 2).empty());
}

// For pairs, the best from each lowest crystal are 0-1 (50 Hz), 1-2 (10 Hz), 2-3 (140 Hz), 3-4 (10
// Hz) and 4-5 (290 Hz). Sorted by spread, the two at 10 Hz keep the lower resonance first, and 4-5
// drops out.
TEST(Choice, AlternativesAreTheBestFromEachOtherLowestResonance)
{
    const std::vector<Candidate> batch{K(4432.00), K(4432.05), K(4432.06), K(4432.20), K(4432.21), K(4432.50)};
    const std::vector<CrystalSet> sets = ChooseCrystals(batch, 2, 3);
    // The last argument counts the alternatives besides the best set, so 3 gives four sets.
    ASSERT_EQ(sets.size(), 4u);
    EXPECT_EQ(sets[0].members, (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(sets[1].members, (std::vector<std::size_t>{3, 4}));
    EXPECT_EQ(sets[2].members, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(sets[3].members, (std::vector<std::size_t>{2, 3}));
}

}  // namespace
}  // namespace rx57::batch
