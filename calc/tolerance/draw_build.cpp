#include "draw_build.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "calc/circuit/unit_scale.h"

namespace rx57::tolerance::detail {

namespace {

using circuit::ElementKind;

// SplitMix64's finaliser: neighbouring trial numbers give unrelated seeds.
std::uint64_t Mixed(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// The engine is the standard's, fully specified; the distributions are
// not (each standard library maps the engine's numbers its own way), so
// the seed would repeat only on one library. These two are written out.
class Draws {
public:
    Draws(std::uint64_t seed, int trial) : engine_(Mixed(seed ^ Mixed(static_cast<std::uint64_t>(trial)))) {}

    // In [0, 1), from the top 53 bits.
    double Uniform() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

    // Box–Muller, one value per pair; 1 − u keeps the logarithm finite.
    double Normal()
    {
        const double radius = std::sqrt(-2 * std::log(1 - Uniform()));
        return radius * std::cos(2 * std::numbers::pi * Uniform());
    }

    // A deviation within ± tolerance: evenly across it, or normal with the
    // tolerance as 2σ.
    double Within(Spread spread) { return spread == Spread::Uniform ? 2 * Uniform() - 1 : Normal() / 2; }

private:
    std::mt19937_64 engine_;
};

// A value scaled down by more than the wildest tolerance allowed would
// vanish or change sign; a normal tail can still ask for it.
constexpr double kSmallestFactor = 0.01;

double Scaled(double value, double percent, double draw)
{
    return value * std::max(kSmallestFactor, 1 + percent / 100 * draw);
}

}  // namespace

std::vector<Quantity> QuantitiesOf(const circuit::Circuit& circuit)
{
    std::vector<Quantity> quantities;
    for (std::size_t i = 0; i < circuit.elements.size(); ++i) {
        switch (circuit.elements[i].kind) {
        case ElementKind::SeriesC:
        case ElementKind::ShuntC:
            quantities.push_back({i, Quantity::Capacitance});
            break;
        case ElementKind::Crystal:
            quantities.push_back({i, Quantity::SeriesResonance});
            quantities.push_back({i, Quantity::MotionalInductance});
            quantities.push_back({i, Quantity::HolderCapacitance});
            break;
        default:
            break;
        }
    }
    return quantities;
}

void DrawBuild(const circuit::Circuit& nominal, const std::vector<Quantity>& quantities, const Spreads& spreads,
               std::uint64_t seed, int trial, circuit::Circuit& build, double* draws)
{
    Draws random(seed, trial);
    const double c0SpreadF = circuit::FaradsFromPf(spreads.c0Pf);
    // Every quantity draws whatever its spread, so a part keeps its draw
    // when another spread is set to zero.
    for (std::size_t q = 0; q < quantities.size(); ++q) {
        const Quantity& quantity = quantities[q];
        const circuit::Element& part = nominal.elements[quantity.element];
        circuit::Element& built = build.elements[quantity.element];
        switch (quantity.kind) {
        case Quantity::Capacitance:
            draws[q] = random.Within(spreads.distribution);
            built.value = Scaled(part.value, spreads.capacitorPercent, draws[q]);
            break;
        case Quantity::SeriesResonance:
            draws[q] = random.Normal();
            built.crystal.fsHz = part.crystal.fsHz + spreads.fsSigmaHz * draws[q];
            break;
        case Quantity::MotionalInductance:
            draws[q] = random.Within(spreads.distribution);
            built.crystal.lmH = Scaled(part.crystal.lmH, spreads.lmPercent, draws[q]);
            break;
        case Quantity::HolderCapacitance:
            draws[q] = random.Within(spreads.distribution);
            built.crystal.c0F = std::max(0.0, part.crystal.c0F + c0SpreadF * draws[q]);
            break;
        }
    }
}

}  // namespace rx57::tolerance::detail
