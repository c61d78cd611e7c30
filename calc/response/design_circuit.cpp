#include "design_circuit.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "calc/circuit/unit_scale.h"
#include "capacitor_choice.h"

namespace rx57::response {

namespace {

using circuit::Element;
using circuit::ElementKind;

bool Positive(double value) { return value > 0 && std::isfinite(value); }

bool Buildable(const DesignValues& design, const WorkingValues& working, const ResponseInputs& inputs)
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
    element.value = circuit::FaradsFromPf(UsedPf(capacitors, name));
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

std::optional<TableCircuit> BuildTableCircuit(const DesignValues& design, const WorkingValues& working,
                                              const ResponseInputs& inputs)
{
    if (!Buildable(design, working, inputs))
        return std::nullopt;
    TableCircuit table;
    for (const DesignCapacitor& capacitor : design.design->capacitors)
        table.capacitors.push_back(detail::ChooseCapacitor(capacitor.name, design[capacitor.name], inputs.values));
    const bool cg = inputs.termination == Termination::CG;
    table.terminationOhm = design[cg ? Quantity::RG : Quantity::R];

    const double fsHz = working.FsHz();
    const circuit::CrystalParameters crystal{fsHz, working.Lm, circuit::FaradsFromPf(inputs.c0Pf),
                                             2 * std::numbers::pi * fsHz * working.Lm / inputs.q};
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
            path.push_back(Capacitor(ElementKind::SeriesC, part.capacitor, table.capacitors));
            break;
        case LadderPart::Shunt:
            path.push_back(Capacitor(ElementKind::ShuntC, part.capacitor, table.capacitors));
            break;
        case LadderPart::Termination:
            break;  // where R sits; the terminations are added at both ends
        }
    }
    if (cg && !path.empty()) {
        const Element groundCapacitor = Capacitor(ElementKind::ShuntC, Quantity::CG, table.capacitors);
        if (path.front().kind == ElementKind::SeriesC)
            path.front() = groundCapacitor;
        if (path.back().kind == ElementKind::SeriesC)
            path.back() = groundCapacitor;
    }

    const Element end = EndResistance(QuantityName(cg ? Quantity::RG : Quantity::R), table.terminationOhm);
    table.circuit.elements.reserve(path.size() + 2);
    table.circuit.elements.push_back(end);
    for (Element& element : path)
        table.circuit.elements.push_back(std::move(element));
    table.circuit.elements.push_back(end);
    return table;
}

std::optional<circuit::Circuit> DesignCircuit(const DesignValues& design, const WorkingValues& working,
                                              const ResponseInputs& inputs)
{
    std::optional<TableCircuit> table = BuildTableCircuit(design, working, inputs);
    if (!table)
        return std::nullopt;
    return std::move(table->circuit);
}

}  // namespace rx57::response
