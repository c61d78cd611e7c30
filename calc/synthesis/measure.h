// The figures of a simulated ladder found on the response itself rather
// than on a sampled curve: the peak and every valley refined between
// samples, each edge by root finding. The refinement steers on these, so
// they must be smooth in the design parameters and accurate to far better
// than the goal.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "calc/circuit/circuit.h"

namespace rx57::synthesis {

struct Measured {
    double peakDb = 0;
    double low3Hz = 0, high3Hz = 0;  // offsets from fs of the -3 dB edges (below the peak)
    double low6Hz = 0, high6Hz = 0;
    double rippleDb = 0;             // peak to the deepest valley inside the -3 dB edges
    double lossDb = 0;               // at the centre of the -6 dB edges, positive

    double Bandwidth3Hz() const { return high3Hz - low3Hz; }
    double Bandwidth6Hz() const { return high6Hz - low6Hz; }
    double Bandwidth(int edgeDb) const { return edgeDb == 3 ? Bandwidth3Hz() : Bandwidth6Hz(); }
    double CentreOffsetHz() const { return (low6Hz + high6Hz) / 2; }
};

// How much of `Measured` to find: the search for the stretch that gives
// the bandwidth looks at the edges only, and the valleys cost more than
// they do.
enum class Figures { Edges, All };

struct MeasuredSample {
    double hz;
    double db;
};

// The samples across the passband a measurement of the edges took, every
// other one of those the valleys are found on: the rest of the figures
// start from them rather than from sampling again.
struct PassbandSamples {
    std::vector<MeasuredSample> everyOther;
    double lowHz, highHz;
    int points;  // of the whole passband grid, odd
};

// `centreOffsetHz` and `widthHz` say roughly where the passband is; the
// search widens from there. Nothing when no passband with both -6 dB
// edges is found. With Figures::Edges the ripple is left 0; everything
// else is as with Figures::All.
// Offsets are from the crystals' fs (`fsHz`).
// With Figures::Edges, `keep` (if given) receives the passband samples for
// FinishMeasurement.
std::optional<Measured> MeasureLadder(const circuit::Circuit& ladder, double fsHz, double centreOffsetHz,
                                      double widthHz, int resonators, Figures figures = Figures::All,
                                      std::shared_ptr<const PassbandSamples>* keep = nullptr);

// The rest of the figures of `edges`, measured with Figures::Edges, from
// the passband samples it kept: as MeasureLadder with Figures::All finds
// them.
Measured FinishMeasurement(const circuit::Circuit& ladder, double fsHz, Measured edges,
                           const PassbandSamples& passband);

// The ripple again on a fine even grid across the -3 dB band: the last
// valley before an edge can shrink to a shoulder a hertz wide that the
// refinement's samples step over, and a finished design must not hide it.
double FineRippleDb(const circuit::Circuit& ladder, double fsHz, const Measured& measured);

}  // namespace rx57::synthesis
