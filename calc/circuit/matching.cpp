/*
 * Rebuilds a filter with new end resistances and a two-part L-section inside each of them. For
 * each end, WithMatching has DesignLSection work out the values, SectionParts turn them into named
 * elements in circuit order, and Chosen apply the choice of values. The two ends are designed
 * independently, so their terminations may differ and one end may need no section while the other
 * does.
 */
#include "matching.h"

#include "calc/units.h"

#include "chosen_values.h"

#include <cmath>
#include <utility>

namespace rx57::circuit {

namespace {


Element Part(ElementKind kind, std::string name, double value, double lossOhm = 0)
{
    Element element;
    element.kind = kind;
    element.name = std::move(name);
    element.value = value;
    element.lossOhm = lossOhm;
    return element;
}

// The section's two parts in the order met from `outerSide`: the system's
// side at the input, the filter's side at the output.
std::vector<Element> SectionParts(const LSection& section, int end)
{
    const bool lowPass = section.form == MatchingForm::LowPass;
    const std::string index = std::to_string(end);
    Element series = lowPass ? Part(ElementKind::SeriesL, "LM" + index, section.seriesValue, section.inductorLossOhm)
                             : Part(ElementKind::SeriesC, "CM" + index, section.seriesValue);
    Element shunt = lowPass ? Part(ElementKind::ShuntC, "CM" + index, section.shuntValue)
                            : Part(ElementKind::ShuntL, "LM" + index, section.shuntValue, section.inductorLossOhm);
    // From the system towards the filter: the shunt part is across the
    // higher resistance, which is the filter's side when shuntOnFilterSide.
    std::vector<Element> parts = section.shuntOnFilterSide ? std::vector{series, shunt} : std::vector{shunt, series};
    if (end == 2)
        std::swap(parts.front(), parts.back());  // met from the filter at the output
    return parts;
}

// WithChosenValues works on a whole circuit, so the parts travel in a bare one without
// terminations. The filter's own elements stay out of it and keep their values.
std::vector<Element> Chosen(std::vector<Element> parts, response::ValueChoice choice)
{
    return WithChosenValues(Circuit{std::move(parts)}, choice).elements;
}

}  // namespace

std::optional<LSection> DesignLSection(double filterOhm, double systemOhm, double hz, MatchingForm form,
                                       double inductorQ)
{
    // Written as negations so that NaN is refused along with zero and negative input. Equal
    // resistances would make q zero, and the shunt reactance high / q would divide by it.
    if (!(filterOhm > 0) || !(systemOhm > 0) || !(hz > 0) || filterOhm == systemOhm)
        return std::nullopt;
    const double high = std::max(filterOhm, systemOhm);
    const double low = std::min(filterOhm, systemOhm);
    // Both halves of the section share this q. For 200 Ω and 50 Ω it is √(4 − 1) = 1.732, which
    // gives 86.6 Ω in series and 115.5 Ω across the 200 Ω side.
    const double q = std::sqrt(high / low - 1);
    const double seriesOhm = q * low;   // the reactance in series with the lower resistance
    const double shuntOhm = high / q;   // the reactance across the higher one
    const double omega = kTwoPi * hz;
    LSection section;
    section.form = form;
    section.shuntOnFilterSide = filterOhm > systemOhm;
    if (form == MatchingForm::LowPass) {
        section.seriesValue = seriesOhm / omega;
        section.shuntValue = 1 / (omega * shuntOhm);
        // The loss is the inductor's reactance over its Q. In this form the inductor is the series
        // part; in the other it is the shunt one, hence shuntOhm there.
        section.inductorLossOhm = inductorQ > 0 ? seriesOhm / inductorQ : 0;
    } else {
        section.seriesValue = 1 / (omega * seriesOhm);
        section.shuntValue = shuntOhm / omega;
        section.inductorLossOhm = inductorQ > 0 ? shuntOhm / inductorQ : 0;
    }
    return section;
}

Circuit WithMatching(const Circuit& filter, const Matching& matching, double centreHz)
{
    // With fewer than two elements there are no two ends to replace, and the insert further down
    // would get a reversed range.
    if (filter.elements.size() < 2)
        return filter;
    const Element& source = filter.elements.front();
    const Element& load = filter.elements.back();
    Circuit matched;
    matched.elements.push_back(Part(ElementKind::Termination, source.name, matching.systemOhm));
    // When there is no section, as for a filter end already at systemOhm, the filter's parts
    // follow the new termination directly.
    if (const auto section = DesignLSection(source.value, matching.systemOhm, centreHz, matching.form, matching.inductorQ)) {
        const std::vector<Element> parts = Chosen(SectionParts(*section, 1), matching.values);
        matched.elements.insert(matched.elements.end(), parts.begin(), parts.end());
    }
    // Copies the inside of the filter without its own terminations, which the systemOhm ones
    // replace.
    matched.elements.insert(matched.elements.end(), filter.elements.begin() + 1, filter.elements.end() - 1);
    if (const auto section = DesignLSection(load.value, matching.systemOhm, centreHz, matching.form, matching.inductorQ)) {
        const std::vector<Element> parts = Chosen(SectionParts(*section, 2), matching.values);
        matched.elements.insert(matched.elements.end(), parts.begin(), parts.end());
    }
    matched.elements.push_back(Part(ElementKind::Termination, load.name, matching.systemOhm));
    return matched;
}

}  // namespace rx57::circuit
