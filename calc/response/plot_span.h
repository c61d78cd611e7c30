// The one span every plot, curve file and tolerance sweep of a design
// covers: three -6 dB widths each side of the centre of its passband.
// That reaches the floor of a steep filter on both skirts and most of a
// gentle one's, and it follows the filter wherever its passband lies.
#pragma once

#include "calc/circuit/circuit.h"

namespace rx57::response {

// Offsets from the frequency a design's curve is taken about.
struct Span {
    double loOffsetHz = 0;
    double hiOffsetHz = 0;
};

Span SpanAbout(double centreOffsetHz, double bandwidth6Hz);

// The span of `circuit`, a filter of about `bandwidthHz`, about
// `referenceHz`: its passband found on a first, wide sweep, or -3 B .. +3 B
// about the reference when that finds none.
Span PlotSpan(const circuit::Circuit& circuit, double referenceHz, double bandwidthHz);

}  // namespace rx57::response
