#include "chosen_values.h"

#include <algorithm>

#include "calc/response/capacitor_choice.h"
#include "unit_scale.h"

namespace rx57::circuit {

namespace {

bool IsCapacitor(const Element& element)
{
    return element.kind == ElementKind::SeriesC || element.kind == ElementKind::ShuntC;
}

// The table designs' rule, so that a part and its text are the same
// whichever design the capacitor belongs to. The name is only carried
// through there, so any one will do.
response::UsedCapacitor Choose(double calculatedPf, response::ValueChoice choice)
{
    return response::detail::ChooseCapacitor(Quantity::C, calculatedPf, choice);
}

bool IsInductor(const Element& element)
{
    return element.kind == ElementKind::SeriesL || element.kind == ElementKind::ShuntL;
}

}  // namespace

Circuit WithChosenValues(const Circuit& exact, response::ValueChoice choice)
{
    Circuit used = exact;
    if (choice == response::ValueChoice::Exact)
        return used;  // simulated with every digit
    for (Element& element : used.elements) {
        if (IsCapacitor(element)) {
            element.value = FaradsFromPf(Choose(PfFromFarads(element.value), choice).usedPf);
        } else if (IsInductor(element) && element.value > 0) {
            // Inductors are sold in E12 whatever series the capacitors come
            // from; the loss follows the reactance, at the same Q.
            const double exactUh = UhFromHenries(element.value);
            const double boughtUh = response::NearestE12(exactUh);
            element.lossOhm *= boughtUh / exactUh;
            element.value = HenriesFromUh(boughtUh);
        }
    }
    return used;
}

std::vector<ChosenCapacitor> ChosenCapacitors(const Circuit& exact, response::ValueChoice choice)
{
    std::vector<ChosenCapacitor> rows;
    for (const Element& element : exact.elements) {
        if (!IsCapacitor(element))
            continue;
        const double calculatedPf = PfFromFarads(element.value);
        const bool listed = std::ranges::any_of(rows, [&](const ChosenCapacitor& row) {
            return row.name == element.name && row.calculatedPf == calculatedPf;
        });
        if (listed)
            continue;
        response::UsedCapacitor used = Choose(calculatedPf, choice);
        rows.push_back({element.name, calculatedPf, used.usedPf, std::move(used.usedText)});
    }
    return rows;
}

}  // namespace rx57::circuit
