/*
 * Turns a circuit's elements into the labels drawn on its schematic, one for each element and in
 * the same order. Capacitors show the text of the part chosen for them where one is found; other
 * values come from the circuit itself.
 */
#include "ladder_labels.h"

#include <algorithm>

#include "czech_text.h"

namespace rx57::app {

namespace {

QString ValueText(const circuit::Element& element, const std::vector<circuit::ChosenCapacitor>& chosen)
{
    using circuit::ElementKind;
    switch (element.kind) {
    case ElementKind::Termination: return Decimal(element.value, 0) + QStringLiteral(" Ω");
    case ElementKind::SeriesC:
    case ElementKind::ShuntC: {
        // ChosenCapacitors lists a mirrored capacitor once, by name and value.
        const auto row = std::ranges::find_if(chosen, [&](const circuit::ChosenCapacitor& capacitor) {
            // The values are compared exactly, so calculatedPf must be the element's own number,
            // not a rounded one.
            return capacitor.name == element.name && capacitor.calculatedPf == element.value;
        });
        // A capacitor without a chosen part falls back to its calculated value.
        return row != chosen.end() ? FromUtf8(row->usedText) : Decimal(element.value, 1) + QStringLiteral(" pF");
    }
    case ElementKind::SeriesL:
    case ElementKind::ShuntL: return Decimal(element.value, 2) + QStringLiteral(" µH");
    case ElementKind::Crystal: return {};
    }
    // The switch has no default, so a compiler can warn when a new kind is not handled.
    return {};
}

}  // namespace

std::vector<pictures::LabelledElement> LadderLabels(const circuit::Circuit& exact,
                                                    const std::vector<circuit::ChosenCapacitor>& chosen)
{
    std::vector<pictures::LabelledElement> labels;
    labels.reserve(exact.elements.size());
    for (const circuit::Element& element : exact.elements)
        labels.push_back({element.kind, pictures::Subscripted(element.name), ValueText(element, chosen)});
    return labels;
}

}  // namespace rx57::app
