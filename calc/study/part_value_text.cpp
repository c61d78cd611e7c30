#include "part_value_text.h"

#include <algorithm>

#include "calc/circuit/unit_scale.h"
#include "figure_text.h"

namespace rx57::study {

std::string PartValueText(const circuit::Element& element, const std::vector<circuit::ChosenCapacitor>& chosen)
{
    using circuit::ElementKind;
    switch (element.kind) {
    case ElementKind::Termination: return Decimal(element.value, 0) + " Ω";
    case ElementKind::SeriesC:
    case ElementKind::ShuntC: {
        // ChosenCapacitors lists a mirrored capacitor once, by name and value.
        const double pf = circuit::PfFromFarads(element.value);
        const auto row = std::ranges::find_if(chosen, [&](const circuit::ChosenCapacitor& capacitor) {
            return capacitor.name == element.name && capacitor.calculatedPf == pf;
        });
        return row != chosen.end() ? row->usedText : Decimal(pf, 1) + " pF";
    }
    case ElementKind::SeriesL:
    case ElementKind::ShuntL: return Decimal(circuit::UhFromHenries(element.value), 2) + " µH";
    case ElementKind::Crystal: return {};
    }
    return {};
}

}  // namespace rx57::study
