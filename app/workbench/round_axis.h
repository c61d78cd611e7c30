// An axis whose span lies wherever the curve does, labelled at round steps.
#pragma once

class QValueAxis;

namespace rx57::app {

// The range lo..hi widened to a round step of 1, 2 or 5, about six of
// them, which still read whole in the narrowest plot.
void SetRoundRange(QValueAxis& axis, double lo, double hi);

}  // namespace rx57::app
