#include "widest.h"

#include <cmath>

namespace rx57::synthesis {

std::optional<double> WidestBandwidthHz(const SynthesisInputs& inputs)
{
    SynthesisInputs trial = inputs;
    double good = 0;
    double bad = inputs.bandwidthHz;
    // A narrow filter is always possible unless the crystal itself is
    // unusable; start from a tenth and halve until one is found.
    double probe = inputs.bandwidthHz / 2;
    for (int i = 0; i < 12 && good == 0; ++i, probe /= 2) {
        trial.bandwidthHz = probe;
        if (SynthesizeFilter(trial))
            good = probe;
        else
            bad = probe;
    }
    if (good == 0)
        return std::nullopt;
    // To 0.5 %: the message names the bandwidth in tenths of a per cent at best.
    while (bad / good > 1.005) {
        trial.bandwidthHz = std::sqrt(good * bad);
        (SynthesizeFilter(trial) ? good : bad) = trial.bandwidthHz;
    }
    return good;
}

}  // namespace rx57::synthesis
