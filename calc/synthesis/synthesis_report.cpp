#include "synthesis_report.h"

#include <charconv>
#include <cmath>

#include "calc/circuit/unit_scale.h"
#include "calc/texts.h"
#include "calc/units.h"
#include "response_types.h"

namespace rx57::synthesis {

namespace {

constexpr std::string_view kAsteriskLine = "**********************************************";

// to_chars, not printf: the window runs under the user's locale, which may
// write a decimal comma. Rounded first, since to_chars would round a half
// to even and print 974.5 ohm as 974 where the main report says 975.
std::string RoundedFixed(double value, int decimals)
{
    double scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const double rounded = std::round(value * scale) / scale + 0.0;  // + 0.0: no "-0.00"
    char digits[400];  // room for the largest double written out in full
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, rounded, std::chars_format::fixed, decimals);
    return error == std::errc() ? std::string(digits, end) : std::string();
}

std::string Shortest(double value)
{
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    return error == std::errc() ? std::string(digits, end) : std::string();
}

// Lm is known to a few digits from three oscillator readings; all of
// them would only suggest more.
std::string Significant(double value, int digits)
{
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits);
    return error == std::errc() ? std::string(text, end) : std::string();
}

std::string TypeName(const SynthesisInputs& inputs)
{
    const std::string label = LabelOf(InfoOf(inputs.type));
    return inputs.type == ResponseType::Chebyshev ? label + " " + Shortest(inputs.rippleDb) + " dB" : label;
}

std::string CrystalsText(int crystals)
{
    const std::string count = std::to_string(crystals);
    return crystals >= 2 && crystals <= 4 ? Fill(Tr("SynthesisReport", "%1 krystaly"), {count})
                                          : Fill(Tr("SynthesisReport", "%1 krystalů"), {count});
}

std::string Ohms(double ohms) { return RoundedFixed(ohms, 0) + " ohm"; }

std::string Kilohertz(double hz) { return RoundedFixed(KhzOfHz(hz), 3) + " kHz"; }

std::string ElementLine(const circuit::Element& element)
{
    using circuit::ElementKind;
    const std::string& name = element.name;
    switch (element.kind) {
    case ElementKind::Termination:
        return " " + name + " = " + Ohms(element.value);
    case ElementKind::SeriesC:
        return Fill(Tr("SynthesisReport", " %1 sériový = %2 pF"),
                    {name, RoundedFixed(circuit::PfFromFarads(element.value), 1)});
    case ElementKind::ShuntC:
        return Fill(Tr("SynthesisReport", " %1 na zem = %2 pF"),
                    {name, RoundedFixed(circuit::PfFromFarads(element.value), 1)});
    case ElementKind::Crystal:
        return Fill(Tr("SynthesisReport", " %1 krystal"), {name});
    case ElementKind::SeriesL:
    case ElementKind::ShuntL: {
        const std::string uh = RoundedFixed(circuit::UhFromHenries(element.value), 2);
        const bool series = element.kind == ElementKind::SeriesL;
        if (element.lossOhm > 0)
            return Fill(series ? Tr("SynthesisReport", " %1 sériová = %2 µH, ztráta %3 ohm")
                               : Tr("SynthesisReport", " %1 na zem = %2 µH, ztráta %3 ohm"),
                        {name, uh, RoundedFixed(element.lossOhm, 1)});
        return Fill(series ? Tr("SynthesisReport", " %1 sériová = %2 µH") : Tr("SynthesisReport", " %1 na zem = %2 µH"),
                    {name, uh});
    }
    }
    return " " + name;
}

}  // namespace

std::vector<std::string> SynthesisReport(const SynthesisInputs& inputs, const SynthesizedFilter& filter,
                                         const circuit::Circuit& used)
{
    std::vector<std::string> lines{
        std::string(kAsteriskLine),
        Fill(Tr("SynthesisReport", " Syntéza: %1, %2"), {TypeName(inputs), CrystalsText(inputs.crystals)}),
        std::string(kAsteriskLine),
        Fill(Tr("SynthesisReport", " Krystal: fs = %1, Lm = %2 H, C0 = %3 pF, Q = %4"),
             {Kilohertz(inputs.fsHz), Significant(inputs.lmH, 6), RoundedFixed(inputs.c0Pf, 1),
              RoundedFixed(inputs.q, 0)}),
        Fill(Tr("SynthesisReport", " Šířka pásma B = %1 při -%2 dB"),
             {Kilohertz(inputs.bandwidthHz), std::to_string(inputs.edgeDb)}),
        std::string(),
    };
    for (const circuit::Element& element : used.elements)
        lines.push_back(ElementLine(element));
    const Achieved& achieved = filter.achieved;
    lines.push_back(std::string());
    if (!filter.EqualTerminations()) {
        lines.push_back(Fill(Tr("SynthesisReport", " Impedance R1 na vstupu = %1"), {Ohms(filter.terminationOhm)}));
        lines.push_back(Fill(Tr("SynthesisReport", " Impedance R2 na výstupu = %1"), {Ohms(filter.loadOhm)}));
    } else {
        lines.push_back(Fill(Tr("SynthesisReport", " Impedance R = %1"), {Ohms(filter.terminationOhm)}));
    }
    // The figures are the design's own; with standard values fitted the
    // curve (--response, the tab's plot) is that of the parts listed.
    lines.push_back(Tr("SynthesisReport", " Simulace s vypočtenými hodnotami:"));
    lines.push_back(Fill(Tr("SynthesisReport", " Střed pásma = %1"), {Kilohertz(achieved.centreHz)}));
    lines.push_back(Fill(Tr("SynthesisReport", " Šířka pásma -3 dB = %1"), {Kilohertz(achieved.bandwidth3Hz)}));
    lines.push_back(Fill(Tr("SynthesisReport", " Šířka pásma -6 dB = %1"), {Kilohertz(achieved.bandwidth6Hz)}));
    lines.push_back(Fill(Tr("SynthesisReport", " Zvlnění = %1 dB"), {RoundedFixed(achieved.rippleDb, 2)}));
    lines.push_back(Fill(Tr("SynthesisReport", " Vložný útlum = %1 dB"), {RoundedFixed(achieved.insertionLossDb, 2)}));
    return lines;
}

}  // namespace rx57::synthesis
