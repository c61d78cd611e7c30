#include "batch_ladder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "calc/circuit/chosen_values.h"
#include "calc/synthesis/crystal_ladder.h"
#include "mesh_order.h"
#include "mesh_tuning.h"
#include "own_slopes.h"

namespace rx57::batch {


std::vector<std::size_t> CentreOutwards(std::size_t meshes)
{
    std::vector<std::size_t> order(meshes);
    std::iota(order.begin(), order.end(), 0);
    // Twice the distance from the middle, in whole numbers; the input side first.
    const auto distance = [&](std::size_t i) {
        const long long twice = 2 * static_cast<long long>(i) - static_cast<long long>(meshes) + 1;
        return twice < 0 ? -twice : twice;
    };
    std::ranges::stable_sort(order, {}, distance);
    return order;
}

namespace {

// How fast a crystal's reactance bends away from its tangent at `hz`: its
// second derivative over its first, per hertz. The nearer the parallel
// resonance, the more it bends.
double BendPerHz(const circuit::CrystalParameters& crystal, double hz)
{
    circuit::Element part;
    part.kind = circuit::ElementKind::Crystal;
    part.crystal = crystal;
    const double step = 1e-5 * hz;
    const double below = PartReactance(part, hz - step), at = PartReactance(part, hz),
                 above = PartReactance(part, hz + step);
    return ((below - 2 * at + above) / (step * step)) / ((above - below) / (2 * step));
}

}  // namespace

std::optional<BatchLadder> PlaceAndTrim(const circuit::Circuit& design, std::span<const BatchCrystal> chosen,
                                        double widthHz, response::ValueChoice values)
{
    std::vector<circuit::CrystalParameters> crystals;
    for (const BatchCrystal& crystal : chosen)
        crystals.push_back(crystal.parameters);
    const std::vector<std::size_t> order = LeastTrimmedOrder(design, crystals);
    if (order.empty())
        return std::nullopt;
    return PlaceInOrderAndTrim(design, chosen, order, widthHz, values);
}

std::optional<BatchLadder> PlaceInOrderAndTrim(const circuit::Circuit& design, std::span<const BatchCrystal> chosen,
                                               std::span<const std::size_t> order, double widthHz,
                                               response::ValueChoice values)
{
    const std::vector<Mesh> meshes = CrystalMeshes(design);
    if (meshes.empty() || meshes.size() != chosen.size() || order.size() != chosen.size())
        return std::nullopt;

    BatchLadder ladder;
    ladder.circuit = design;
    ladder.meshes.resize(meshes.size());
    std::vector<double> intendedHz(meshes.size());
    for (std::size_t m = 0; m < meshes.size(); ++m) {
        if (order[m] >= chosen.size())
            return std::nullopt;
        const std::optional<double> intended = MeshResonanceHz(design, meshes[m]);
        circuit::Element& crystal = ladder.circuit.elements[meshes[m].crystal];
        crystal.name = chosen[order[m]].id;
        crystal.crystal = chosen[order[m]].parameters;
        const std::optional<double> real = MeshResonanceHz(ladder.circuit, meshes[m]);
        if (!intended || !real)
            return std::nullopt;
        intendedHz[m] = *intended;
        ladder.meshes[m].chosen = order[m];
        ladder.meshes[m].untrimmedHz = *real;
    }
    // A crystal nearer its parallel resonance bends more across the band:
    // its mesh, tuned at one point, lies off its tuning elsewhere by
    // (bend difference)·offset²/2. Tuned higher by that averaged over the
    // passband, each mesh is as near the design's across it as it can be.
    std::vector<double> bendHz(meshes.size(), 0.0);
    const auto shiftToHighest = [&] {
        ladder.shiftHz = -INFINITY;
        for (std::size_t m = 0; m < meshes.size(); ++m)
            ladder.shiftHz = std::max(ladder.shiftHz, ladder.meshes[m].untrimmedHz - intendedHz[m] - bendHz[m]);
    };
    shiftToHighest();
    // Each crystal works at its own point of its reactance curve: the
    // couplings and terminations follow its slope there, which moves the
    // meshes and so the shift a little; three rounds settle both.
    std::vector<double> ratio(meshes.size());
    for (int round = 0; round < 3; ++round) {
        for (std::size_t m = 0; m < meshes.size(); ++m)
            ratio[m] = synthesis::ReactanceSlopeOhms(ladder.circuit.elements[meshes[m].crystal].crystal,
                                                     intendedHz[m] + ladder.shiftHz) /
                       synthesis::ReactanceSlopeOhms(design.elements[meshes[m].crystal].crystal, intendedHz[m]);
        ScaleToOwnSlopes(ladder.circuit, design, ratio);
        if (round == 2)
            ladder.circuit = circuit::WithChosenValues(ladder.circuit, values);
        for (std::size_t m = 0; m < meshes.size(); ++m) {
            const std::optional<double> real = MeshResonanceHz(ladder.circuit, meshes[m]);
            if (!real)
                return std::nullopt;
            ladder.meshes[m].untrimmedHz = *real;
            bendHz[m] = (BendPerHz(ladder.circuit.elements[meshes[m].crystal].crystal, intendedHz[m] + ladder.shiftHz) -
                         BendPerHz(design.elements[meshes[m].crystal].crystal, intendedHz[m])) *
                        widthHz * widthHz / 24;
        }
        shiftToHighest();
    }

    // Trims go in from the output end backwards, so that the indices of the
    // meshes still to trim stay valid; each sits just before its crystal.
    for (std::size_t m = meshes.size(); m-- > 0;) {
        PlacedMesh& placed = ladder.meshes[m];
        placed.targetHz = intendedHz[m] + ladder.shiftHz + bendHz[m];
        placed.trimF = TrimF(ladder.circuit, meshes[m], placed.targetHz);
        if (!placed.trimF)
            continue;
        if (*placed.trimF < kSmallestTrimF) {
            placed.trimF = kSmallestTrimF;
            Mesh trimmed = meshes[m];
            circuit::Circuit probe = ladder.circuit;
            circuit::Element trim;
            trim.kind = circuit::ElementKind::SeriesC;
            trim.value = kSmallestTrimF;
            probe.elements.push_back(trim);
            trimmed.loop.push_back(probe.elements.size() - 1);
            const std::optional<double> reached = MeshResonanceHz(probe, trimmed);
            placed.shortHz = reached ? std::max(0.0, placed.targetHz - *reached) : placed.targetHz - placed.untrimmedHz;
        }
        circuit::Element trim;
        trim.kind = circuit::ElementKind::SeriesC;
        trim.name = "CT" + std::to_string(m + 1);
        trim.value = *placed.trimF;
        ladder.circuit.elements.insert(ladder.circuit.elements.begin() + static_cast<std::ptrdiff_t>(meshes[m].crystal),
                                       trim);
    }
    return ladder;
}

}  // namespace rx57::batch
