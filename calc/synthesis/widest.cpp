#include "widest.h"

#include <cmath>

namespace rx57::synthesis {

std::optional<double> WidestBandwidthHz(const SynthesisInputs& inputs)
{
    SynthesisInputs trial = inputs;
    double good = 0;
    double bad = inputs.bandwidthHz;
    // A narrow filter is always possible unless the crystal itself is
    // unusable; step down until one is found.
    double probe = inputs.bandwidthHz / 1.5;
    for (int i = 0; i < 20 && good == 0; ++i, probe /= 1.5) {
        trial.bandwidthHz = probe;
        if (SynthesizeFilter(trial))
            good = probe;
        else
            bad = probe;
    }
    if (good == 0)
        return std::nullopt;
    // To 1 %: enough to choose a bandwidth by, and each step is a synthesis.
    while (bad / good > 1.01) {
        trial.bandwidthHz = std::sqrt(good * bad);
        (SynthesizeFilter(trial) ? good : bad) = trial.bandwidthHz;
    }
    return good;
}

}  // namespace rx57::synthesis
