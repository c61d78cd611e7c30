#include "design_point.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "calc/circuit/unit_scale.h"
#include "prototype.h"
#include "qer_shape.h"
#include "tables_coupling.h"

namespace rx57::synthesis {

namespace {

double MotionalResistance(const SynthesisInputs& inputs)
{
    return 2 * std::numbers::pi * inputs.fsHz * inputs.lmH / inputs.q;
}

// Where the prototype's response is `levelDb` down, found on its own power
// gain; the design bandwidth is scaled by its inverse to put that level at B.
double EdgeOmegaOf(const std::vector<double>& g, double levelDb)
{
    const double gain = std::pow(10, -levelDb / 10);
    const auto above = [&](double omega) { return PrototypePowerGain(g, omega) > gain; };
    // Only the outermost crossing counts: a Chebyshev valley as deep as the
    // level must not stop the search inside the band. Past ω = 1 the gain
    // only falls; inside, step down from the band edge to the last point
    // above the level.
    double lo = 1, hi = 1;
    if (above(1)) {
        while (above(hi))
            hi *= 1.5;
        lo = hi / 1.5;
    } else {
        while (lo > 1e-3 && !above(lo))
            lo -= 1e-3;
    }
    for (int i = 0; i < 100; ++i) {
        const double mid = (lo + hi) / 2;
        (above(mid) ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

}  // namespace

std::optional<std::vector<double>> DesignSpace::FixedPrototype(const SynthesisInputs& inputs)
{
    const int n = inputs.crystals;
    switch (inputs.type) {
    case ResponseType::Butterworth:
        return ButterworthPrototype(n);
    case ResponseType::Bessel: {
        std::vector<double> g = BesselPrototype(n);
        return g.empty() ? std::nullopt : std::optional(std::move(g));
    }
    case ResponseType::Cohn:
        return CohnPrototype(n);
    case ResponseType::Gaussian:
        return GaussianPrototype(n);
    case ResponseType::Gaussian6:
        return TransitionalGaussianPrototype(n, 6);
    case ResponseType::Gaussian12:
        return TransitionalGaussianPrototype(n, 12);
    case ResponseType::LinearPhase005:
        return LinearPhasePrototype(n, 0.05);
    case ResponseType::LinearPhase05:
        return LinearPhasePrototype(n, 0.5);
    case ResponseType::Chebyshev:
    case ResponseType::Tables:
    case ResponseType::Qer:
        break;
    }
    return std::nullopt;
}

std::optional<DesignSpace> DesignSpace::For(const SynthesisInputs& inputs)
{
    DesignSpace space(inputs);
    switch (inputs.type) {
    case ResponseType::Chebyshev:
        break;
    case ResponseType::Tables: {
        std::optional<Coupling> coupling = TablesCoupling(inputs.crystals);
        if (!coupling)
            return std::nullopt;
        // The tables design for -6 dB; a -3 dB bandwidth starts from the
        // same point and the refinement stretches it.
        space.fixed_ = Shape{std::move(*coupling), 1};
        break;
    }
    case ResponseType::Qer: {
        const std::optional<QerShape> qer = QerShapeOf(inputs.crystals);
        if (!qer)
            return std::nullopt;
        const double over = inputs.edgeDb == 3 ? qer->bandwidthOver3 : qer->bandwidthOver6;
        space.fixed_ = Shape{QerCoupling(inputs.crystals, *qer), 1 / over};
        space.qer_ = qer;
        break;
    }
    default: {
        const std::optional<std::vector<double>> g = FixedPrototype(inputs);
        if (!g)
            return std::nullopt;
        space.fixed_ = Shape{CouplingFromPrototype(*g), EdgeOmegaOf(*g, inputs.edgeDb)};
        break;
    }
    }
    return space;
}

Knobs DesignSpace::Nominal() const
{
    return {1, inputs_.type == ResponseType::Chebyshev ? inputs_.rippleDb : 0, 1};
}

DesignSpace::Shape DesignSpace::ShapeFor(double rippleDb) const
{
    if (fixed_)
        return *fixed_;
    if (!lastShape_ || lastShape_->rippleDb != rippleDb) {
        const std::vector<double> g = ChebyshevPrototype(inputs_.crystals, rippleDb);
        lastShape_ = LastShape{rippleDb, {CouplingFromPrototype(g), EdgeOmegaOf(g, inputs_.edgeDb)}};
    }
    return lastShape_->shape;
}

// The crystal's loss in units of half the design bandwidth is Rm over its
// reactance slope, times f/B; the slope (and so the loss) depends on the
// mesh frequency the coupling gives, so the design is made twice.
std::optional<LadderValues> DesignSpace::Predistorted(const LadderValues& plain, const Knobs& knobs,
                                                      const LadderDesignInputs& design) const
{
    std::optional<LadderValues> values = plain;
    for (int pass = 0; pass < 2 && values; ++pass) {
        const double delta =
            knobs.predistortion * MotionalResistance(inputs_) / values->slopeOhms * values->meshHz / design.bandwidthHz;
        const bool sameShare = lastPredistortion_ && lastPredistortion_->share == knobs.predistortion;
        std::optional<Predistortion> solved = PredistortChebyshev(inputs_.crystals, knobs.ripple, delta,
                                                                  sameShare ? &lastPredistortion_->solved : nullptr);
        if (!solved)
            return std::nullopt;
        values = DesignCrystalLadder(solved->coupling, design);
        lastPredistortion_ = LastPredistortion{knobs.predistortion, std::move(*solved)};
    }
    return values;
}

std::optional<DesignPoint> DesignSpace::At(Knobs knobs, Loss loss, Figures figures, bool* unpredistortable) const
{
    if (unpredistortable)
        *unpredistortable = false;
    const bool chebyshev = !fixed_;
    if (!(knobs.stretch > 0) || !(knobs.termination > 0) || !std::isfinite(knobs.stretch) ||
        !std::isfinite(knobs.termination) || (chebyshev && !(knobs.ripple > 0 && std::isfinite(knobs.ripple))))
        return std::nullopt;
    LadderDesignInputs design;
    design.fsHz = inputs_.fsHz;
    design.lmH = inputs_.lmH;
    design.c0F = circuit::FaradsFromPf(inputs_.c0Pf);
    const Shape shape = ShapeFor(knobs.ripple);
    design.bandwidthHz = knobs.stretch * inputs_.bandwidthHz / shape.edgeOmega;
    design.terminationScale = knobs.termination;
    std::optional<LadderValues> values = DesignCrystalLadder(shape.coupling, design);
    if (values && chebyshev && knobs.predistortion > 0 && loss == Loss::Given) {
        values = Predistorted(*values, knobs, design);
        if (!values && unpredistortable)
            *unpredistortable = true;
    }
    // Cohn's ladder is built without series capacitors: its end meshes, with
    // one coupling capacitor in their loop where the inner ones have two in
    // series, resonate lower, and that detuning is its shape.
    if (values && inputs_.type == ResponseType::Cohn)
        std::fill(values->trimF.begin(), values->trimF.end(), 0.0);
    if (values && qer_)
        SetQerTrims(*values, *qer_, design.bandwidthHz);
    if (!values)
        return std::nullopt;
    const double rmOhm = loss == Loss::None ? 0 : MotionalResistance(inputs_);
    const circuit::CrystalParameters crystal{inputs_.fsHz, inputs_.lmH, design.c0F, rmOhm};
    DesignPoint point{*values, ToCircuit(*values, crystal), {}, {}};
    const std::optional<Measured> measured =
        MeasureLadder(point.ladder, inputs_.fsHz, values->meshHz - inputs_.fsHz, inputs_.bandwidthHz,
                      inputs_.crystals, figures, figures == Figures::Edges ? &point.passband : nullptr);
    if (!measured)
        return std::nullopt;
    point.measured = *measured;
    return point;
}

bool DesignSpace::MeasureAll(DesignPoint& point) const
{
    if (point.passband) {
        point.measured = FinishMeasurement(point.ladder, inputs_.fsHz, point.measured, *point.passband);
        point.passband.reset();
        return true;
    }
    const std::optional<Measured> measured = MeasureLadder(point.ladder, inputs_.fsHz, point.values.meshHz - inputs_.fsHz,
                                                           inputs_.bandwidthHz, inputs_.crystals, Figures::All);
    if (!measured)
        return false;
    point.measured = *measured;
    return true;
}

}  // namespace rx57::synthesis
