#include "mesh_tuning.h"

#include "calc/units.h"

#include <cmath>

namespace rx57::batch {

namespace {

using circuit::Element;
using circuit::ElementKind;


bool IsShunt(const Element& e)
{
    return e.kind == ElementKind::ShuntC || e.kind == ElementKind::ShuntL || e.kind == ElementKind::Termination;
}

}  // namespace

double PartReactance(const Element& e, double hz)
{
    const double omega = kTwoPi * hz;
    switch (e.kind) {
    case ElementKind::Termination:
        return 0;
    case ElementKind::SeriesC:
    case ElementKind::ShuntC:
        return -1 / (omega * e.value);
    case ElementKind::SeriesL:
    case ElementKind::ShuntL:
        return omega * e.value;
    case ElementKind::Crystal: {
        const circuit::CrystalParameters& x = e.crystal;
        const double cm = 1 / (kTwoPi * x.fsHz * kTwoPi * x.fsHz * x.lmH);
        const double motional = omega * x.lmH - 1 / (omega * cm);
        return motional / (1 - omega * x.c0F * motional);
    }
    }
    return 0;
}

namespace {

// Zero reactance of the loop lies above the crystal's series resonance
// (where the loop's capacitors still pull it negative) and below its
// parallel resonance (where the crystal's reactance runs to +∞); between the
// two it rises steadily, so bisection finds it to a fraction of a millihertz.
std::optional<double> Bracketed(const circuit::Circuit& circuit, const Mesh& mesh, double lo, double hi)
{
    const auto x = [&](double hz) { return LoopReactance(circuit, mesh, hz); };
    if (!(x(lo) < 0) || !(x(hi) > 0))
        return std::nullopt;
    for (int i = 0; i < 200 && hi - lo > 1e-7; ++i) {
        const double mid = (lo + hi) / 2;
        (x(mid) < 0 ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

}  // namespace

std::vector<Mesh> CrystalMeshes(const circuit::Circuit& circuit)
{
    std::vector<Mesh> meshes;
    const std::vector<Element>& e = circuit.elements;
    std::size_t left = 0;
    while (left < e.size()) {
        std::size_t right = left + 1;
        while (right < e.size() && !IsShunt(e[right]))
            ++right;
        if (right >= e.size())
            break;
        Mesh mesh;
        bool hasCrystal = false;
        for (std::size_t i = left; i <= right; ++i) {
            mesh.loop.push_back(i);
            if (e[i].kind == ElementKind::Crystal) {
                // Two crystals in one loop make no mesh of one crystal.
                if (hasCrystal) {
                    hasCrystal = false;
                    break;
                }
                hasCrystal = true;
                mesh.crystal = i;
            }
        }
        if (hasCrystal)
            meshes.push_back(std::move(mesh));
        left = right;
    }
    return meshes;
}

double LoopReactance(const circuit::Circuit& circuit, const Mesh& mesh, double hz)
{
    double sum = 0;
    for (std::size_t i : mesh.loop)
        sum += PartReactance(circuit.elements[i], hz);
    return sum;
}

std::optional<double> MeshResonanceHz(const circuit::Circuit& circuit, const Mesh& mesh)
{
    const circuit::CrystalParameters& x = circuit.elements[mesh.crystal].crystal;
    if (!(x.fsHz > 0) || !(x.lmH > 0) || x.c0F < 0)
        return std::nullopt;
    const double cmF = 1 / (kTwoPi * x.fsHz * kTwoPi * x.fsHz * x.lmH);
    if (x.c0F > 0) {
        const double fpHz = x.fsHz * std::sqrt(1 + cmF / x.c0F);
        return Bracketed(circuit, mesh, x.fsHz, fpHz - (fpHz - x.fsHz) * 1e-12);
    }
    for (double hi = x.fsHz * 1.001; hi < x.fsHz * 4; hi = x.fsHz + 2 * (hi - x.fsHz))
        if (LoopReactance(circuit, mesh, hi) > 0)
            return Bracketed(circuit, mesh, x.fsHz, hi);
    return std::nullopt;
}

std::optional<double> TrimF(const circuit::Circuit& circuit, const Mesh& mesh, double targetHz)
{
    const double reactance = LoopReactance(circuit, mesh, targetHz);
    // A loop already at the target is left alone: below a thousandth of an
    // ohm the capacitor would be hundreds of microfarads, a short in practice.
    if (!(reactance > 1e-3))
        return std::nullopt;
    return 1 / (kTwoPi * targetHz * reactance);
}

}  // namespace rx57::batch
