// The least-squares step of the diagnosis: the model's free parameters
// moved from the design until the modelled S-parameters meet the measured
// ones, and how closely the sweep pins each of them.
#pragma once

#include <cstddef>
#include <vector>

#include "calc/vna/two_port_sweep.h"
#include "ladder_model.h"

namespace rx57::alignment {

struct LadderFit {
    std::vector<double> x;              // the model's parameters at the optimum
    std::vector<double> standardError;  // of each x, from σ²·(JᵀJ)⁻¹; infinite where the sweep cannot tell it
    double rmsResidual = 0;             // of the weighted residuals, relative to the readings
    int evaluations = 0;                // of the whole sweep
};

struct FitInputs {
    bool useS21 = true;
    bool useS11 = false;
};

LadderFit FitLadder(const LadderModel& model, const vna::TwoPortSweep& sweep, FitInputs inputs);

}  // namespace rx57::alignment
