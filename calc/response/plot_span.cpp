#include "plot_span.h"

#include "calc/circuit/circuit_response.h"
#include "filter_response.h"

namespace rx57::response {

namespace {

constexpr double kBandwidthsEachSide = 3;
// Enough to place the passband far closer than a plot shows it.
constexpr int kFirstSweepPoints = 2001;

}  // namespace

Span SpanAbout(double centreOffsetHz, double bandwidth6Hz)
{
    return {centreOffsetHz - kBandwidthsEachSide * bandwidth6Hz, centreOffsetHz + kBandwidthsEachSide * bandwidth6Hz};
}

Span PlotSpan(const circuit::Circuit& circuit, double referenceHz, double bandwidthHz)
{
    // The passband of a crystal ladder lies above its crystals' fs, by up to
    // about a bandwidth; the first sweep reaches well past that.
    const Figures wide =
        Analyse(circuit::SweepCircuit(circuit, referenceHz, -4 * bandwidthHz, 6 * bandwidthHz, kFirstSweepPoints));
    if (!wide.centreOffsetHz || !wide.bandwidth6Hz || !(*wide.bandwidth6Hz > 0))
        return SpanAbout(0, bandwidthHz);
    return SpanAbout(*wide.centreOffsetHz, *wide.bandwidth6Hz);
}

}  // namespace rx57::response
