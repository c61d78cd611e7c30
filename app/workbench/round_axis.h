// An axis whose span lies wherever the curve does, labelled at round steps.
#pragma once

class QValueAxis;

namespace rx57::app {

// The range lo..hi widened to a round step of 1, 2 or 5, about `steps` of
// them: six still read whole in the narrowest plot of S21.
void SetRoundRange(QValueAxis& axis, double lo, double hi, int steps = 6);

// Labels with as many decimals as the axis' step has and no more: "-6" for
// a step of 2 reads whole where "-6.0" is cut in a narrow plot.
void LabelToItsStep(QValueAxis& axis);

}  // namespace rx57::app
