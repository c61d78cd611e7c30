#include "design_circuit.h"

#include <string>

#include "design_ladder.h"

namespace rx57::response {

namespace {

using circuit::Element;
using circuit::ElementKind;

double UsedPf(const std::vector<UsedCapacitor>& capacitors, Quantity name)
{
    for (const UsedCapacitor& capacitor : capacitors)
        if (capacitor.name == name)
            return capacitor.usedPf;
    return 0;
}

Element Capacitor(ElementKind kind, Quantity name, const std::vector<UsedCapacitor>& capacitors)
{
    Element element;
    element.kind = kind;
    element.name = std::string(QuantityName(name));
    element.value = UsedPf(capacitors, name);
    return element;
}

Element EndResistance(std::string_view name, double ohms)
{
    Element element;
    element.name = std::string(name);
    element.value = ohms;
    return element;
}

}  // namespace

std::optional<circuit::Circuit> DesignCircuit(const DesignValues& design, const WorkingValues& working,
                                              const ResponseInputs& inputs)
{
    // Built for its checks and its chosen values, so that the circuit is the
    // one the Simulation computes.
    const std::optional<detail::DesignLadder> built = detail::BuildDesignLadder(design, working, inputs);
    if (!built)
        return std::nullopt;
    const detail::CrystalModel& model = built->ladder.crystal;
    const circuit::CrystalParameters crystal{model.fsHz, model.lmH, inputs.c0Pf, model.rmOhm};

    std::vector<Element> path;
    int crystals = 0;
    for (const LadderElement& part : design.design->ladder) {
        switch (part.part) {
        case LadderPart::Crystal: {
            Element element;
            element.kind = ElementKind::Crystal;
            element.name = "X" + std::to_string(++crystals);
            element.crystal = crystal;
            path.push_back(std::move(element));
            break;
        }
        case LadderPart::Series:
            path.push_back(Capacitor(ElementKind::SeriesC, part.capacitor, built->capacitors));
            break;
        case LadderPart::Shunt:
            path.push_back(Capacitor(ElementKind::ShuntC, part.capacitor, built->capacitors));
            break;
        case LadderPart::Termination:
            break;  // where R sits; the terminations are added at both ends
        }
    }

    const bool cg = inputs.termination == Termination::CG;
    if (cg && !path.empty()) {
        const Element groundCapacitor = Capacitor(ElementKind::ShuntC, Quantity::CG, built->capacitors);
        if (path.front().kind == ElementKind::SeriesC)
            path.front() = groundCapacitor;
        if (path.back().kind == ElementKind::SeriesC)
            path.back() = groundCapacitor;
    }

    const Element end = EndResistance(QuantityName(cg ? Quantity::RG : Quantity::R), built->terminationOhms);
    circuit::Circuit result;
    result.elements.reserve(path.size() + 2);
    result.elements.push_back(end);
    for (Element& element : path)
        result.elements.push_back(std::move(element));
    result.elements.push_back(end);
    return result;
}

}  // namespace rx57::response
