#include "crystal_ladder.h"

#include "calc/units.h"

#include <string>

#include <algorithm>
#include <cmath>

namespace rx57::synthesis {

namespace {


struct Crystal {
    double fsHz, lmH, c0F;

    // The motional arm's reactance, from the offset so that it stays exact
    // close to resonance where ωL and 1/(ωC) nearly cancel.
    double Motional(double fHz) const { return kTwoPi * lmH * (fHz - fsHz) * (fHz + fsHz) / fHz; }

    double Reactance(double fHz) const
    {
        const double xm = Motional(fHz);
        return xm / (1 - kTwoPi * fHz * c0F * xm);
    }

    // (ω/2)·dX/dω: what a resonator's reactance slope is to coupled-resonator
    // theory; the holder capacitance steepens it towards parallel resonance.
    double Slope(double fHz) const
    {
        const double omega = kTwoPi * fHz;
        const double cm = 1 / (std::pow(kTwoPi * fsHz, 2) * lmH);
        const double xm = Motional(fHz);
        const double dxm = lmH + 1 / (omega * omega * cm);
        const double denominator = 1 - omega * c0F * xm;
        return omega / 2 * (dxm + c0F * xm * xm) / (denominator * denominator);
    }

    double ParallelHz() const
    {
        if (c0F <= 0)
            return INFINITY;
        const double cm = 1 / (std::pow(kTwoPi * fsHz, 2) * lmH);
        return fsHz * std::sqrt(1 + cm / c0F);
    }

    // Where the crystal's reactance is `ohms` (> 0): between fs and the
    // parallel resonance, where it rises monotonically from 0 to infinity.
    // Every pass of the ladder's design asks for it, so it is Newton's
    // method on X = ohms written without the pole, xm·(1 + ωC0·ohms) = ohms,
    // in the offset from fs, kept inside its bracket by bisection.
    double FrequencyOfReactance(double ohms) const
    {
        const double cm = 1 / (std::pow(kTwoPi * fsHz, 2) * lmH);
        // Without C0 the motional arm alone, ωL − 1/(ωC) = X; the holder
        // capacitance only adds reactance, so this bounds the offset.
        const double omega = (ohms + std::sqrt(ohms * ohms + 4 * lmH / cm)) / (2 * lmH);
        if (c0F <= 0)
            return omega / kTwoPi;
        double lo = 0;
        double hi = std::min(omega / kTwoPi, ParallelHz()) - fsHz;
        const double k = kTwoPi * c0F * ohms;
        const auto excess = [&](double offset) {
            const double f = fsHz + offset;
            return kTwoPi * lmH * offset * (2 * fsHz + offset) * (1 / f + k) - ohms;
        };
        const auto excessSlope = [&](double offset) {
            const double f = fsHz + offset;
            return kTwoPi * lmH * (2 * f * (1 / f + k) - offset * (2 * fsHz + offset) / (f * f));
        };
        const double tolerance = 1e-12 * fsHz;
        double offset = hi;
        for (int i = 0; i < 200 && hi - lo > tolerance; ++i) {
            const double value = excess(offset);
            if (value == 0)
                return fsHz + offset;
            (value < 0 ? lo : hi) = offset;
            const double step = value / excessSlope(offset);
            double next = offset - step;
            if (!(next > lo && next < hi))
                next = (lo + hi) / 2;
            if (std::abs(next - offset) < tolerance / 4)
                return fsHz + next;
            offset = next;
        }
        return fsHz + (lo + hi) / 2;
    }
};

bool PositiveFinite(double value) { return value > 0 && std::isfinite(value); }

}  // namespace

std::optional<LadderValues> DesignCrystalLadder(const Coupling& coupling, const LadderDesignInputs& inputs)
{
    const Crystal crystal{inputs.fsHz, inputs.lmH, inputs.c0F};
    const std::size_t meshes = coupling.k.size() + 1;
    std::vector<double> loopOhms(meshes);
    double meshHz = inputs.fsHz;
    double slope = 0;
    double highest = 0;
    bool settled = false;
    double lastStepHz = 0;
    double previousStepHz = 0;
    // The slope depends on the mesh frequency, the mesh frequency on the
    // capacitors and they on the slope: a few passes settle all three.
    // Close to the crystal's limit each pass moves the mesh frequency
    // nearly as far as the one before; where the steps shrink steadily,
    // their sum is taken at once (Aitken), by at most ten steps so that a
    // ratio misjudged cannot throw the frequency towards parallel resonance.
    for (int pass = 0; pass < 200 && !settled; ++pass) {
        slope = crystal.Slope(meshHz);
        const double fraction = inputs.bandwidthHz / meshHz;
        std::ranges::fill(loopOhms, 0.0);
        for (std::size_t i = 0; i + 1 < meshes; ++i) {
            const double couplingOhms = coupling.k[i] * fraction * slope;
            loopOhms[i] += couplingOhms;
            loopOhms[i + 1] += couplingOhms;
        }
        highest = *std::ranges::max_element(loopOhms);
        const double next = crystal.FrequencyOfReactance(highest);
        if (!PositiveFinite(next))
            return std::nullopt;
        const double stepHz = next - meshHz;
        lastStepHz = std::abs(stepHz);
        settled = lastStepHz < 1e-10 * inputs.fsHz;
        meshHz = next;
        const double ratio = previousStepHz != 0 ? stepHz / previousStepHz : 0;
        if (!settled && ratio > 0.5 && ratio < 1) {
            meshHz += stepHz * std::min(ratio / (1 - ratio), 10.0);
            previousStepHz = 0;
        } else {
            previousStepHz = stepHz;
        }
    }
    // Close to the crystal's limit the passes converge slowly; a mesh
    // frequency still moving by a thousandth of the bandwidth is as good,
    // since the refinement measures the response it gives. One moving more
    // has no design.
    if ((!settled && lastStepHz > 1e-3 * inputs.bandwidthHz) || coupling.k.empty())
        return std::nullopt;

    LadderValues values;
    values.meshHz = meshHz;
    const double omega = kTwoPi * meshHz;
    const double fraction = inputs.bandwidthHz / meshHz;
    slope = crystal.Slope(meshHz);
    values.slopeOhms = slope;
    for (double k : coupling.k)
        values.couplingF.push_back(1 / (omega * k * fraction * slope));
    // Loops recomputed with the final slope so the trims match the
    // capacitors actually returned.
    std::ranges::fill(loopOhms, 0.0);
    for (std::size_t i = 0; i + 1 < meshes; ++i) {
        loopOhms[i] += 1 / (omega * values.couplingF[i]);
        loopOhms[i + 1] += 1 / (omega * values.couplingF[i]);
    }
    const double meshOhms = crystal.Reactance(meshHz);
    for (double loop : loopOhms) {
        const double spare = meshOhms - loop;
        // A mesh that would need an inductor to tune is no ladder of these parts.
        if (spare < -1e-6 * meshOhms)
            return std::nullopt;
        values.trimF.push_back(spare > 1e-9 * meshOhms ? 1 / (omega * spare) : 0);
    }
    values.sourceOhm = inputs.terminationScale * slope * fraction / coupling.qIn;
    values.loadOhm = inputs.terminationScale * slope * fraction / coupling.qOut;
    if (!PositiveFinite(values.sourceOhm) || !PositiveFinite(values.loadOhm) || !std::ranges::all_of(values.couplingF, PositiveFinite))
        return std::nullopt;
    return values;
}

circuit::Circuit ToCircuit(const LadderValues& values, const circuit::CrystalParameters& crystal)
{
    using circuit::ElementKind;
    const auto numbered = [](const char* prefix, std::size_t index) { return prefix + std::to_string(index + 1); };
    circuit::Circuit ladder;
    ladder.elements.push_back({ElementKind::Termination, "R1", values.sourceOhm, 0, {}});
    const std::size_t meshes = values.trimF.size();
    for (std::size_t i = 0; i < meshes; ++i) {
        const bool trimFirst = 2 * i < meshes - 1 || (meshes == 1);
        const double trim = values.trimF[i];
        const circuit::Element trimElement{ElementKind::SeriesC, numbered("CS", i), trim, 0, {}};
        if (trimFirst && trim > 0)
            ladder.elements.push_back(trimElement);
        ladder.elements.push_back({ElementKind::Crystal, numbered("X", i), 0, 0, crystal});
        if (!trimFirst && trim > 0)
            ladder.elements.push_back(trimElement);
        if (i + 1 < meshes)
            ladder.elements.push_back(
                {ElementKind::ShuntC, numbered("C", i), values.couplingF[i], 0, {}});
    }
    ladder.elements.push_back({ElementKind::Termination, "R2", values.loadOhm, 0, {}});
    return ladder;
}

}  // namespace rx57::synthesis
