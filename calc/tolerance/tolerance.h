// Will the filter work when built? The circuit built again and again from
// parts drawn within their tolerances (Monte Carlo): the spread of its
// response and figures, the share of builds that meet the user's target,
// and which part's spread matters most.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calc/circuit/circuit.h"

namespace rx57::tolerance {

// How a ± tolerance spreads: evenly across it, or normally with the
// tolerance as two standard deviations (95 % of the parts inside it).
enum class Spread { Uniform, Normal };

// Each part drawn independently of every other.
struct Spreads {
    double capacitorPercent = 5;  // ± of every capacitor
    Spread distribution = Spread::Uniform;  // of every ± tolerance: capacitors, Lm and C0
    double fsSigmaHz = 20;        // standard deviation of each crystal's series resonance
    double lmPercent = 0;         // ± of each crystal's motional inductance
    double c0Pf = 0.5;            // ± of each crystal's holder capacitance

    bool operator==(const Spreads&) const = default;
};

// What a build must achieve to count as good.
struct Target {
    double bandwidthHz = 0;       // the -6 dB bandwidth wanted, B
    double bandwidthPercent = 5;  // the -6 dB bandwidth within ± this share of B
    double rippleDb = 1.5;        // at most
    double lossDb = 6;            // insertion loss at most

    bool operator==(const Target&) const = default;
};

// The frequencies each build is simulated at: `points` offsets evenly from
// loOffsetHz to hiOffsetHz around referenceHz, as circuit::SweepCircuit takes them.
struct Sweep {
    double referenceHz = 0;
    double loOffsetHz = 0;
    double hiOffsetHz = 0;
    int points = 1001;
};


// kDefaultPoints across the plot span of a filter of about `bandwidthHz`
// near `referenceHz` (response::PlotSpan).
inline constexpr int kDefaultPoints = 1001;
Sweep SweepFor(const circuit::Circuit& circuit, double referenceHz, double bandwidthHz);

// The -6 dB bandwidth a design's builds are measured against: B itself
// when B was asked at -6 dB; for a design asked at -3 dB the -6 dB
// bandwidth the design itself has, measured over SweepFor's sweep of
// `designed` (B where that finds none).
double WantedBandwidth6Hz(const circuit::Circuit& designed, double referenceHz, double bandwidthHz, int edgeDb);

inline constexpr std::uint64_t kDefaultSeed = 57;
inline constexpr int kDefaultTrials = 1000;
// Every build's curve is kept until the percentiles are read: at most
// 5000 × 2001 values, 80 MB.
inline constexpr int kMostTrials = 5000;
inline constexpr int kMostPoints = 2001;
// The widest ± of a capacitor or of Lm: a part drawn at the edge of a wider
// one would all but vanish.
inline constexpr double kWidestPercent = 50;

struct Request {
    circuit::Circuit circuit;  // as designed: the nominal build
    Sweep sweep;
    Spreads spreads;
    Target target;
    int trials = kDefaultTrials;
    std::uint64_t seed = kDefaultSeed;  // the same seed, the same builds, whatever the threads
};

// Why there is no analysis.
enum class Problem {
    Unterminated,   // the circuit does not begin and end with a termination
    BadSweep,       // no span, or points outside 2..kMostPoints
    BadTrials,      // outside 1..kMostTrials
    BadSpread,      // a tolerance negative, not finite, or so wide a part could vanish
    BadTarget,      // B not positive, or a limit negative
    Cancelled,
};

// Percentiles by linear interpolation between the sorted values (the
// "type 7" of statistics packages).
struct Percentiles {
    double p5 = 0, p50 = 0, p95 = 0;
};

// Equal bins from `lowHz` (the smallest value) to the largest value.
struct Histogram {
    double low = 0;
    double binWidth = 0;  // 0 when every value is the same: one bin holds them all
    std::vector<int> counts;
};

// One figure over the builds whose passband could be measured.
struct FigureSpread {
    Percentiles percentiles;
    Histogram histogram;
    int measured = 0;  // builds the figure was read from
};

// The 95 % (Wilson score) confidence interval of the share of good builds.
struct Yield {
    int good = 0;
    int trials = 0;
    double fraction = 0;
    double low = 0, high = 0;
};

// Where the curves lie at one frequency: half the builds below p50, 5 % below p5.
struct EnvelopePoint {
    double offsetHz = 0;
    double p5Db = 0, p50Db = 0, p95Db = 0;
};

// One drawn quantity: a capacitor's value ("C2"), or a crystal's series
// resonance, motional inductance or holder capacitance ("X3", with `what`
// "fs", "Lm" or "C0"). A name the circuit gives more than one part is
// told apart by its place: "C1 (2. od vstupu)". The shares are of the variance of the -6 dB
// bandwidth and of the centre that the quantities explain one by one
// (squared correlations scaled to sum to 1), so they rank the parts.
struct Sensitivity {
    std::string part;
    std::string what;  // empty for a capacitor
    double bandwidthShare = 0;
    double centreShare = 0;
};

// The figures of one build, read from its simulated curve as the response
// tabs read theirs (response::Analyse); missing when its passband has no
// -6 dB edges.
struct BuildFigures {
    std::optional<double> bandwidth6Hz;
    std::optional<double> rippleDb;
    std::optional<double> centreHz;  // absolute, midway between the -6 dB edges
    std::optional<double> lossDb;
};

struct Analysis {
    BuildFigures nominal;        // the circuit as designed
    bool nominalMeetsTarget = false;
    std::vector<EnvelopePoint> envelope;
    FigureSpread bandwidth6Hz, rippleDb, centreHz, lossDb;
    Yield yield;
    // Every quantity that was drawn with a spread, the largest bandwidth
    // share first.
    std::vector<Sensitivity> sensitivities;
};

// Between threads: the caller may cancel, and reads how many builds are done.
struct Progress {
    std::atomic<bool> cancel{false};
    std::atomic<int> done{0};
};

// The builds run on `threads` threads (0: every core, through oneTBB). The
// same request gives the same Analysis to the last bit on any number of threads.
std::variant<Analysis, Problem> Analyse(const Request& request, int threads = 0, Progress* progress = nullptr);

// Whether a build with these figures meets the target.
bool MeetsTarget(const BuildFigures& figures, const Target& target);

// In the language spoken, for both front ends.
std::string ProblemText(Problem problem);

}  // namespace rx57::tolerance
