// One candidate design of the refinement: the prototype shape chosen by the
// response type, stretched to a design bandwidth, built around the crystal
// and measured by simulation.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "crystal_ladder.h"
#include "measure.h"
#include "predistortion.h"
#include "qer_shape.h"
#include "synthesis.h"

namespace rx57::synthesis {

// The knobs the refinement turns. `stretch` scales the design bandwidth;
// `ripple` is the design ripple in dB (Chebyshev only); `termination`
// scales both terminations from their textbook value; `predistortion` is
// the share of the crystal's loss designed into a Chebyshev shape (0: none).
struct Knobs {
    double stretch = 1;
    double ripple = 0;
    double termination = 1;
    double predistortion = 0;
};

struct DesignPoint {
    LadderValues values;
    circuit::Circuit ladder;  // the values between "R1" and "R2"
    Measured measured;
    // Kept by a point found with Figures::Edges, for MeasureAll.
    std::shared_ptr<const PassbandSamples> passband;
};

// The shape is refined on the lossless crystal, where a ripple is the
// design's own; the bandwidth at last with the crystal's loss.
enum class Loss { Given, None };

class DesignSpace {
public:
    // Nothing when the inputs give no prototype (a table size that does not exist).
    static std::optional<DesignSpace> For(const SynthesisInputs& inputs);

    Knobs Nominal() const;
    // `unpredistortable` (if given) is set when the ladder exists but the
    // share of the loss asked for cannot be designed into it.
    std::optional<DesignPoint> At(Knobs knobs, Loss loss = Loss::Given, Figures figures = Figures::All,
                                  bool* unpredistortable = nullptr) const;
    // The figures of a point found with fewer of them, as At would have
    // found them all; false where the passband is lost.
    bool MeasureAll(DesignPoint& point) const;
    const SynthesisInputs& Inputs() const { return inputs_; }

private:
    // The prototype as coupling, and where its response is the edge level
    // down (the design bandwidth is B over that).
    struct Shape {
        Coupling coupling;
        double edgeOmega = 1;
    };

    explicit DesignSpace(const SynthesisInputs& inputs) : inputs_(inputs) {}
    // The prototype of a type with one shape; nothing for Chebyshev and the
    // tables, or where the type has no ladder of that order.
    static std::optional<std::vector<double>> FixedPrototype(const SynthesisInputs& inputs);
    Shape ShapeFor(double rippleDb) const;
    std::optional<LadderValues> Predistorted(const LadderValues& plain, const Knobs& knobs,
                                             const LadderDesignInputs& design) const;

    SynthesisInputs inputs_;
    std::optional<Shape> fixed_;  // every type but Chebyshev: one shape
    std::optional<QerShape> qer_;  // and the QER's end series capacitors
    // Chebyshev: the shape of the design ripple asked for last, since the
    // search for a stretch asks for the same one again and again.
    struct LastShape {
        double rippleDb;
        Shape shape;
    };
    mutable std::optional<LastShape> lastShape_;
    // The refinement asks for designs close to each other: each
    // predistortion starts from the one before with the same share, so that
    // what one share gives does not depend on the shares tried before it.
    struct LastPredistortion {
        double share;
        Predistortion solved;
    };
    mutable std::optional<LastPredistortion> lastPredistortion_;
};

}  // namespace rx57::synthesis
