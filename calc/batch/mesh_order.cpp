#include "mesh_order.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <tuple>

#include "batch_ladder.h"
#include "calc/synthesis/crystal_ladder.h"
#include "mesh_tuning.h"
#include "own_slopes.h"

namespace rx57::batch {

namespace {

struct LoopPart {
    double designOhm;            // its reactance in the design where the mesh is modelled
    bool scaled;                 // a shunt capacitor, which follows the slopes
    std::size_t crystalsPassed;  // before it, from the input
};

// Each mesh's untrimmed detuning from the design's resonance for an
// order, to first order in the crystal's frequency: its loop's reactance
// over its crystal's steepness, both where the meshes will be trimmed to,
// `shiftHz` above the design's resonances. The slopes there set the
// couplings, as the placement takes them.
class DetuningModel {
public:
    DetuningModel(const circuit::Circuit& design, std::span<const circuit::CrystalParameters> crystals,
                  const std::vector<Mesh>& meshes, const std::vector<double>& resonanceHz, double shiftHz)
        : n_(meshes.size()), shiftHz_(shiftHz), ohm_(n_ * n_), steepness_(n_ * n_), ratio_(n_ * n_), loops_(n_)
    {
        std::vector<std::size_t> passed(design.elements.size());
        std::size_t crystalsPassed = 0;
        for (std::size_t e = 0; e < design.elements.size(); ++e) {
            passed[e] = crystalsPassed;
            if (design.elements[e].kind == circuit::ElementKind::Crystal)
                ++crystalsPassed;
        }
        for (std::size_t m = 0; m < n_; ++m) {
            const double designSlope =
                synthesis::ReactanceSlopeOhms(design.elements[meshes[m].crystal].crystal, resonanceHz[m]);
            const double hz = resonanceHz[m] + shiftHz;
            for (std::size_t e : meshes[m].loop)
                if (e != meshes[m].crystal)
                    loops_[m].push_back({PartReactance(design.elements[e], hz),
                                         design.elements[e].kind == circuit::ElementKind::ShuntC, passed[e]});
            for (std::size_t i = 0; i < n_; ++i) {
                circuit::Element crystal;
                crystal.kind = circuit::ElementKind::Crystal;
                crystal.crystal = crystals[i];
                const double slope = synthesis::ReactanceSlopeOhms(crystals[i], hz);
                ohm_[i * n_ + m] = PartReactance(crystal, hz);
                steepness_[i * n_ + m] = 2 * slope / hz;  // dX/df
                ratio_[i * n_ + m] = slope / designSlope;
            }
        }
    }

    // Largest less smallest detuning, then the sum of their squares: the
    // second steers the search across orders of equal spread.
    std::pair<double, double> Spread(const std::vector<std::size_t>& order) const
    {
        const std::pair<double, double> range = Range(order);
        const double spread = range.second - range.first;
        // A crystal at its parallel resonance has no finite slope: such an
        // order ranks last, and the comparisons stay an ordering.
        if (!std::isfinite(spread))
            return {INFINITY, INFINITY};
        return {spread, range.first * range.first + range.second * range.second};
    }

    // The least and the most detuning, from the design's resonances.
    std::pair<double, double> Range(const std::vector<std::size_t>& order) const
    {
        std::vector<double> ratio(n_);
        for (std::size_t m = 0; m < n_; ++m)
            ratio[m] = ratio_[order[m] * n_ + m];
        double highest = -INFINITY, lowest = INFINITY;
        for (std::size_t m = 0; m < n_; ++m) {
            const std::size_t i = order[m];
            double ohm = ohm_[i * n_ + m];
            for (const LoopPart& part : loops_[m])
                ohm += part.scaled ? OwnSlopeScale(part.crystalsPassed, ratio) * part.designOhm : part.designOhm;
            const double detuningHz = shiftHz_ - ohm / steepness_[i * n_ + m];
            highest = std::max(highest, detuningHz);
            lowest = std::min(lowest, detuningHz);
        }
        return {lowest, highest};
    }

    std::size_t Meshes() const { return n_; }
    double Ratio(std::size_t crystal, std::size_t mesh) const { return ratio_[crystal * n_ + mesh]; }

private:
    std::size_t n_;
    double shiftHz_;
    std::vector<double> ohm_, steepness_, ratio_;  // [crystal * n + mesh]
    std::vector<std::vector<LoopPart>> loops_;
};

// Pairs swapped, the first that narrows the spread taken, until none does.
std::vector<std::size_t> Descend(const DetuningModel& model, std::vector<std::size_t> order)
{
    std::pair<double, double> best = model.Spread(order);
    // Each pass improves or ends the search; the cap only guards against
    // rounding that would let two orders improve on each other for ever.
    for (int pass = 0; pass < 100; ++pass) {
        bool improved = false;
        for (std::size_t a = 0; a < order.size(); ++a)
            for (std::size_t b = a + 1; b < order.size(); ++b) {
                std::swap(order[a], order[b]);
                const std::pair<double, double> spread = model.Spread(order);
                if (spread < best) {
                    best = spread;
                    improved = true;
                } else {
                    std::swap(order[a], order[b]);
                }
            }
        if (!improved)
            break;
    }
    return order;
}

}  // namespace

std::vector<std::vector<std::size_t>> LeastTrimmedOrders(const circuit::Circuit& design,
                                                         std::span<const circuit::CrystalParameters> crystals)
{
    const std::vector<Mesh> meshes = CrystalMeshes(design);
    const std::size_t n = meshes.size();
    if (n == 0 || n != crystals.size())
        return {};
    std::vector<double> resonanceHz(n);
    for (std::size_t m = 0; m < n; ++m) {
        const std::optional<double> hz = MeshResonanceHz(design, meshes[m]);
        if (!hz)
            return {};
        resonanceHz[m] = *hz;
    }
    std::vector<std::size_t> byFs(n);
    std::iota(byFs.begin(), byFs.end(), 0);
    std::ranges::stable_sort(byFs, [&](std::size_t a, std::size_t b) { return crystals[a].fsHz > crystals[b].fsHz; });
    std::vector<std::size_t> centreOut(n);
    const std::vector<std::size_t> positions = CentreOutwards(n);
    for (std::size_t k = 0; k < n; ++k)
        centreOut[positions[k]] = byFs[k];
    // The slopes that set the couplings are those where the meshes end up,
    // which the order found moves: modelled first at the design's own
    // resonances, then twice more at the common shift the last order needs.
    std::vector<std::vector<std::size_t>> found{centreOut};
    double shiftHz = 0;
    for (int round = 0; round < 3; ++round) {
        const DetuningModel model(design, crystals, meshes, resonanceHz, shiftHz);
        const std::size_t middle = positions.front();
        std::vector<std::size_t> rising(n);
        std::iota(rising.begin(), rising.end(), 0);
        std::ranges::stable_sort(rising, [&](std::size_t a, std::size_t b) {
            return model.Ratio(a, middle) < model.Ratio(b, middle);
        });
        std::vector<std::vector<std::size_t>> starts{found.front(), centreOut, rising,
                                                     std::vector<std::size_t>(rising.rbegin(), rising.rend())};
        found.clear();
        for (const std::vector<std::size_t>& start : starts) {
            std::vector<std::size_t> order = Descend(model, start);
            if (std::ranges::find(found, order) == found.end())
                found.push_back(std::move(order));
        }
        std::ranges::stable_sort(found, {}, [&](const std::vector<std::size_t>& order) { return model.Spread(order); });
        shiftHz = model.Range(found.front()).second;
    }
    return found;
}

std::vector<std::size_t> LeastTrimmedOrder(const circuit::Circuit& design,
                                           std::span<const circuit::CrystalParameters> crystals)
{
    std::vector<std::vector<std::size_t>> orders = LeastTrimmedOrders(design, crystals);
    return orders.empty() ? std::vector<std::size_t>{} : std::move(orders.front());
}

}  // namespace rx57::batch
