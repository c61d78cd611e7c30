#include "design_ladder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "capacitor_choice.h"

namespace rx57::response::detail {

namespace {

constexpr double kPicofarad = 1e-12;

bool Positive(double value) { return value > 0 && std::isfinite(value); }

bool Simulable(const DesignValues& design, const WorkingValues& working, const ResponseInputs& inputs)
{
    if (!design.design || !Positive(working.Lm) || !Positive(working.Fs) || !Positive(working.B))
        return false;
    if (!Positive(design[Quantity::R]) || !Positive(design[Quantity::RG]))
        return false;
    if (!(inputs.q > 0) || !(inputs.c0Pf >= 0) || !std::isfinite(inputs.c0Pf))
        return false;
    return std::ranges::all_of(design.design->capacitors,
                               [&](const DesignCapacitor& c) { return Positive(design[c.name]); });
}

CrystalModel Crystal(const WorkingValues& working, const ResponseInputs& inputs)
{
    const double fsHz = working.Fs * 1000;
    // The motional capacitance follows from fs and Lm and never enters the
    // impedance on its own (see CrystalImpedance).
    return {fsHz, working.Lm, 2 * std::numbers::pi * fsHz * working.Lm / inputs.q,
            inputs.c0Pf * kPicofarad};
}

double UsedFarads(const std::vector<UsedCapacitor>& capacitors, Quantity name)
{
    for (const UsedCapacitor& capacitor : capacitors)
        if (capacitor.name == name)
            return capacitor.usedPf * kPicofarad;
    return 0;
}

std::vector<Element> Elements(const Design& design, const std::vector<UsedCapacitor>& capacitors,
                              Termination termination)
{
    std::vector<Element> elements;
    for (const LadderElement& element : design.ladder) {
        switch (element.part) {
        case LadderPart::Crystal:
            elements.push_back({Part::Crystal, 0});
            break;
        case LadderPart::Series:
            elements.push_back({Part::Series, UsedFarads(capacitors, element.capacitor)});
            break;
        case LadderPart::Shunt:
            elements.push_back({Part::Shunt, UsedFarads(capacitors, element.capacitor)});
            break;
        case LadderPart::Termination:
            // It marks where R sits; the source and load resistances are R.
            break;
        }
    }
    if (termination == Termination::CG && !elements.empty()) {
        const Element cg{Part::Shunt, UsedFarads(capacitors, Quantity::CG)};
        if (elements.front().part == Part::Series)
            elements.front() = cg;
        if (elements.back().part == Part::Series)
            elements.back() = cg;
    }
    return elements;
}

}  // namespace

std::optional<DesignLadder> BuildDesignLadder(const DesignValues& design, const WorkingValues& working,
                                              const ResponseInputs& inputs)
{
    if (!Simulable(design, working, inputs))
        return std::nullopt;
    DesignLadder result;
    for (const DesignCapacitor& capacitor : design.design->capacitors)
        result.capacitors.push_back(ChooseCapacitor(capacitor.name, design[capacitor.name], inputs.values));
    result.terminationOhms = design[inputs.termination == Termination::CG ? Quantity::RG : Quantity::R];
    result.bandwidthHz = working.B * 1000;
    result.ladder.crystal = Crystal(working, inputs);
    result.ladder.elements = Elements(*design.design, result.capacitors, inputs.termination);
    result.ladder.sourceOhms = result.terminationOhms;
    result.ladder.loadOhms = result.terminationOhms;
    return result;
}

}  // namespace rx57::response::detail
