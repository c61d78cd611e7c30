/*
 * Pairs each element of the circuit, in circuit order, with its kind, subscripted name and value
 * text, ready for the schematic painter.
 */
#include "ladder_labels.h"

#include "calc/study/part_value_text.h"

namespace rx57::sheet {

std::vector<pictures::LabelledElement> LadderLabels(const circuit::Circuit& exact,
                                                    const std::vector<circuit::ChosenCapacitor>& chosen)
{
    std::vector<pictures::LabelledElement> labels;
    labels.reserve(exact.elements.size());
    for (const circuit::Element& element : exact.elements) {
        const std::string value = study::PartValueText(element, chosen);
        // PartValueText returns UTF-8 bytes; passing their length converts the whole string
        // without relying on a terminator.
        labels.push_back({element.kind, pictures::Subscripted(element.name),
                          QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()))});
    }
    return labels;
}

}  // namespace rx57::sheet
