// A built ladder as the fit moves it: the design with its shunt
// capacitors, its meshes' tuning and its crystals' common Q free, each held
// in a unit in which a step of one bends the response about as much.
#pragma once

#include <cstddef>
#include <vector>

#include "calc/circuit/circuit.h"

namespace rx57::alignment {

enum class FreeKind {
    ShuntCapacitor,  // x: log of the value over the design's
    MeshTuning,      // x: the crystal's fs moved in tenths of the bandwidth
    CommonQ,         // x: log of every crystal's Q over its designed Q
};

struct FreeParameter {
    FreeKind kind = FreeKind::ShuntCapacitor;
    std::size_t element = 0;  // in the design's elements; 0 for CommonQ
    double lower = 0, upper = 0;
};

class LadderModel {
public:
    // `bandwidthHz` sets the unit of the tuning: B/10 moves a mesh about
    // as far as a coupling capacitor's 10 % moves its coupling.
    LadderModel(const circuit::Circuit& design, double bandwidthHz);

    const std::vector<FreeParameter>& Parameters() const { return parameters_; }
    std::size_t Count() const { return parameters_.size(); }

    // The design with the parameters at `x` (Count() values).
    circuit::Circuit At(const std::vector<double>& x) const;

    // What the builder reads: farads, hertz or the Q, and its derivative
    // by x, which turns x's standard error into the value's.
    double Value(std::size_t i, const std::vector<double>& x) const;
    double Slope(std::size_t i, const std::vector<double>& x) const;
    double Designed(std::size_t i) const { return Value(i, std::vector<double>(Count(), 0.0)); }

    double BandwidthHz() const { return bandwidthHz_; }

private:
    circuit::Circuit design_;
    double bandwidthHz_;
    double designedQ_;  // the mean of the crystals' designed Q
    std::vector<double> crystalQ_;  // each crystal's designed Q, by element
    std::vector<FreeParameter> parameters_;
};

// A lossless design still has to be fitted with a loss: its crystals are
// taken as of this Q.
inline constexpr double kLosslessDesignQ = 1e6;

}  // namespace rx57::alignment
