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
    double FrequencyOfReactance(double ohms) const
    {
        double lo = fsHz;
        double hi = ParallelHz();
        if (!std::isfinite(hi)) {
            // Without C0 the motional arm alone: ωL − 1/(ωC) = X.
            const double cm = 1 / (std::pow(kTwoPi * fsHz, 2) * lmH);
            const double omega = (ohms + std::sqrt(ohms * ohms + 4 * lmH / cm)) / (2 * lmH);
            return omega / kTwoPi;
        }
        for (int i = 0; i < 200 && hi - lo > 1e-12 * fsHz; ++i) {
            const double mid = (lo + hi) / 2;
            (Reactance(mid) < ohms ? lo : hi) = mid;
        }
        return (lo + hi) / 2;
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
    // The slope depends on the mesh frequency, the mesh frequency on the
    // capacitors and they on the slope: a few passes settle all three.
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
        lastStepHz = std::abs(next - meshHz);
        settled = lastStepHz < 1e-10 * inputs.fsHz;
        meshHz = next;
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
