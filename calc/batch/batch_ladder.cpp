#include "batch_ladder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "calc/circuit/chosen_values.h"
#include "calc/synthesis/crystal_ladder.h"
#include "mesh_tuning.h"

namespace rx57::batch {

namespace {

// The design's couplings and terminations for the crystals placed: a
// coupling between two meshes is the capacitor's reactance over the
// geometric mean of the two resonators' slopes, an end's external Q the
// slope over the termination, so each part is scaled by its crystals' own
// slopes over the design crystal's. Shunt parts outside an end crystal
// belong to its termination.
void ScaleToOwnSlopes(circuit::Circuit& ladder, const circuit::Circuit& design, const std::vector<double>& ratio)
{
    std::size_t crystalsPassed = 0;
    for (std::size_t i = 0; i < ladder.elements.size(); ++i) {
        circuit::Element& part = ladder.elements[i];
        if (part.kind == circuit::ElementKind::Crystal) {
            ++crystalsPassed;
            continue;
        }
        const double scale = crystalsPassed == 0              ? ratio.front()
                             : crystalsPassed == ratio.size() ? ratio.back()
                                                              : std::sqrt(ratio[crystalsPassed - 1] * ratio[crystalsPassed]);
        if (part.kind == circuit::ElementKind::ShuntC)
            part.value = design.elements[i].value / scale;
        else if (part.kind == circuit::ElementKind::Termination)
            part.value = design.elements[i].value * scale;
    }
}

}  // namespace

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

std::optional<BatchLadder> PlaceAndTrim(const circuit::Circuit& design, std::span<const BatchCrystal> chosen,
                                        response::ValueChoice values)
{
    const std::vector<Mesh> meshes = CrystalMeshes(design);
    if (meshes.empty() || meshes.size() != chosen.size())
        return std::nullopt;

    std::vector<std::size_t> byResonance(chosen.size());
    std::iota(byResonance.begin(), byResonance.end(), 0);
    std::ranges::stable_sort(byResonance, [&](std::size_t a, std::size_t b) {
        return chosen[a].parameters.fsHz > chosen[b].parameters.fsHz;
    });
    const std::vector<std::size_t> positions = CentreOutwards(meshes.size());

    BatchLadder ladder;
    ladder.circuit = design;
    ladder.meshes.resize(meshes.size());
    std::vector<double> intendedHz(meshes.size());
    for (std::size_t k = 0; k < positions.size(); ++k) {
        const std::size_t m = positions[k];
        const std::optional<double> intended = MeshResonanceHz(design, meshes[m]);
        circuit::Element& crystal = ladder.circuit.elements[meshes[m].crystal];
        crystal.name = chosen[byResonance[k]].id;
        crystal.crystal = chosen[byResonance[k]].parameters;
        const std::optional<double> real = MeshResonanceHz(ladder.circuit, meshes[m]);
        if (!intended || !real)
            return std::nullopt;
        intendedHz[m] = *intended;
        ladder.meshes[m].chosen = byResonance[k];
        ladder.meshes[m].untrimmedHz = *real;
    }
    const auto shiftToHighest = [&] {
        ladder.shiftHz = -INFINITY;
        for (std::size_t m = 0; m < meshes.size(); ++m)
            ladder.shiftHz = std::max(ladder.shiftHz, ladder.meshes[m].untrimmedHz - intendedHz[m]);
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
        }
        shiftToHighest();
    }

    // Trims go in from the output end backwards, so that the indices of the
    // meshes still to trim stay valid; each sits just before its crystal.
    for (std::size_t m = meshes.size(); m-- > 0;) {
        PlacedMesh& placed = ladder.meshes[m];
        placed.targetHz = intendedHz[m] + ladder.shiftHz;
        placed.trimF = TrimF(ladder.circuit, meshes[m], placed.targetHz);
        if (!placed.trimF)
            continue;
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
