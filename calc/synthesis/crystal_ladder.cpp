#include "crystal_ladder.h"

#include "calc/units.h"

#include <string>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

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
};

bool PositiveFinite(double value) { return value > 0 && std::isfinite(value); }

// The mesh frequency f of the loop with the most coupling reactance, h
// couplings' worth: X(f) = h·(B/f)·slope(f). Both sides carry the holder
// capacitance's pole, 1/(1 − ωC0Xm) and its square; multiplied by the
// square, with ω(B/f)/2 = πB,
//     G(δ) = Xm − ωC0·Xm² − hπB·(dXm/dω + C0·Xm²) = 0,
// where Xm is the motional reactance at the offset δ above fs. With ω and
// dXm/dω held at fs (they move by δ/fs, a thousandth at most across a
// filter's band), G is a concave quadratic in Xm, negative at fs, and Xm
// rises with δ: G has one hump, the mesh frequency is its first root, and
// where the hump stays below zero there is none (the bandwidth is beyond
// the crystal). Newton's method on G from the quadratic's root, kept
// inside a bracket by bisection; the hump itself found on G where the
// quadratic's vertex does not already lie above zero.
std::optional<double> MeshFrequency(const Crystal& crystal, double loops, double bandwidthHz)
{
    const double fs = crystal.fsHz;
    const double l = crystal.lmH;
    const double c0 = crystal.c0F;
    const double cm = 1 / (std::pow(kTwoPi * fs, 2) * l);
    const double load = loops * std::numbers::pi * bandwidthHz;
    const auto g = [&](double offset) {
        const double f = fs + offset;
        const double omega = kTwoPi * f;
        const double xm = crystal.Motional(f);
        const double dxm = l + 1 / (omega * omega * cm);
        return xm - omega * c0 * xm * xm - load * (dxm + c0 * xm * xm);
    };
    // Xm(δ) = 2πL·δ(2fs + δ)/(fs + δ): the offset of a motional reactance.
    const auto offsetOf = [&](double xm) {
        const double a = kTwoPi * l, b = 2 * kTwoPi * l * fs - xm, c = -xm * fs;
        return 2 * -c / (b + std::sqrt(b * b - 4 * a * c));
    };
    const double omegaS = kTwoPi * fs;
    const double curvature = omegaS * c0 + load * c0;  // a·Xm² − Xm + b
    const double constant = load * 2 * l;              // dXm/dω at fs is 2L
    double lo = 0, hi;
    double offset;
    if (curvature <= 0) {
        offset = offsetOf(constant);
        hi = 4 * offset + 1e-6 * fs;
    } else {
        hi = offsetOf(1 / (2 * curvature));
        if (!(g(hi) > 0)) {
            // Near the limit, or with so little C0 that the frozen vertex
            // lies far above fs: golden section for the hump, below the
            // parallel resonance where G's pole lies.
            const double parallel = fs * (std::sqrt(1 + cm / c0) - 1);
            double a = 0, b = std::min(2 * hi, parallel * (1 - 1e-9));
            const double ratio = (std::sqrt(5.0) - 1) / 2;
            double x1 = b - ratio * (b - a), x2 = a + ratio * (b - a);
            double g1 = g(x1), g2 = g(x2);
            for (int i = 0; i < 200 && b - a > 1e-12 * fs && !(g1 > 0) && !(g2 > 0); ++i) {
                if (g1 < g2) {
                    a = x1;
                    x1 = x2;
                    g1 = g2;
                    x2 = a + ratio * (b - a);
                    g2 = g(x2);
                } else {
                    b = x2;
                    x2 = x1;
                    g2 = g1;
                    x1 = b - ratio * (b - a);
                    g1 = g(x1);
                }
            }
            if (g1 > 0)
                hi = x1;
            else if (g2 > 0)
                hi = x2;
            else
                return std::nullopt;
        }
        const double discriminant = 1 - 4 * curvature * constant;
        offset = discriminant > 0 ? offsetOf(2 * constant / (1 + std::sqrt(discriminant))) : hi / 2;
    }
    const double tolerance = 1e-13 * fs;
    for (int i = 0; i < 100 && hi - lo > tolerance; ++i) {
        if (!(offset > lo && offset < hi))
            offset = (lo + hi) / 2;
        const double value = g(offset);
        if (value == 0)
            break;
        (value < 0 ? lo : hi) = offset;
        const double step = std::max(1e-9 * fs, 1e-6 * offset);
        const double slope = (g(offset + step) - value) / step;
        const double next = offset - value / slope;
        if (std::abs(next - offset) < tolerance) {
            offset = next;
            break;
        }
        offset = next;
    }
    if (!(offset > 0) || !std::isfinite(offset))
        return std::nullopt;
    return fs + offset;
}

}  // namespace

double ReactanceSlopeOhms(const circuit::CrystalParameters& crystal, double hz)
{
    return Crystal{crystal.fsHz, crystal.lmH, crystal.c0F}.Slope(hz);
}

std::optional<LadderValues> DesignCrystalLadder(const Coupling& coupling, const LadderDesignInputs& inputs)
{
    const Crystal crystal{inputs.fsHz, inputs.lmH, inputs.c0F};
    const std::size_t meshes = coupling.k.size() + 1;
    if (coupling.k.empty())
        return std::nullopt;
    // The loop with the most coupling reactance sets the mesh frequency;
    // every other mesh is trimmed up to it.
    double loops = 0;
    for (std::size_t i = 0; i < meshes; ++i)
        loops = std::max(loops, (i > 0 ? coupling.k[i - 1] : 0) + (i + 1 < meshes ? coupling.k[i] : 0));
    const std::optional<double> mesh = MeshFrequency(crystal, loops, inputs.bandwidthHz);
    if (!mesh)
        return std::nullopt;
    const double meshHz = *mesh;

    LadderValues values;
    values.meshHz = meshHz;
    const double omega = kTwoPi * meshHz;
    const double fraction = inputs.bandwidthHz / meshHz;
    const double slope = crystal.Slope(meshHz);
    values.slopeOhms = slope;
    for (double k : coupling.k)
        values.couplingF.push_back(1 / (omega * k * fraction * slope));
    // The loops from the capacitors as returned, so that the trims match them.
    std::vector<double> loopOhms(meshes, 0.0);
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
