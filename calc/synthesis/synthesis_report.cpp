#include "synthesis_report.h"

#include <charconv>
#include <cmath>

#include "calc/circuit/unit_scale.h"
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
    const std::string label(InfoOf(inputs.type).label);
    return inputs.type == ResponseType::Chebyshev ? label + " " + Shortest(inputs.rippleDb) + " dB" : label;
}

std::string CrystalsText(int crystals)
{
    return std::to_string(crystals) + (crystals >= 2 && crystals <= 4 ? " krystaly" : " krystalů");
}

std::string Ohms(double ohms) { return RoundedFixed(ohms, 0) + " ohm"; }

std::string Kilohertz(double hz) { return RoundedFixed(KhzOfHz(hz), 3) + " kHz"; }

std::string ElementLine(const circuit::Element& element)
{
    using circuit::ElementKind;
    const std::string name = " " + element.name;
    switch (element.kind) {
    case ElementKind::Termination:
        return name + " = " + Ohms(element.value);
    case ElementKind::SeriesC:
        return name + " sériový = " + RoundedFixed(circuit::PfFromFarads(element.value), 1) + " pF";
    case ElementKind::ShuntC:
        return name + " na zem = " + RoundedFixed(circuit::PfFromFarads(element.value), 1) + " pF";
    case ElementKind::Crystal:
        return name + " krystal";
    case ElementKind::SeriesL:
    case ElementKind::ShuntL: {
        std::string line = name + (element.kind == ElementKind::SeriesL ? " sériová" : " na zem") + " = "
            + RoundedFixed(circuit::UhFromHenries(element.value), 2) + " µH";
        if (element.lossOhm > 0)
            line += ", ztráta " + RoundedFixed(element.lossOhm, 1) + " ohm";
        return line;
    }
    }
    return name;
}

}  // namespace

std::vector<std::string> SynthesisReport(const SynthesisInputs& inputs, const SynthesizedFilter& filter,
                                         const circuit::Circuit& used)
{
    std::vector<std::string> lines{
        std::string(kAsteriskLine),
        " Syntéza: " + TypeName(inputs) + ", " + CrystalsText(inputs.crystals),
        std::string(kAsteriskLine),
        " Krystal: fs = " + Kilohertz(inputs.fsHz) + ", Lm = " + Significant(inputs.lmH, 6) + " H, C0 = "
            + RoundedFixed(inputs.c0Pf, 1) + " pF, Q = " + RoundedFixed(inputs.q, 0),
        " Šířka pásma B = " + Kilohertz(inputs.bandwidthHz) + " při -" + std::to_string(inputs.edgeDb) + " dB",
        std::string(),
    };
    for (const circuit::Element& element : used.elements)
        lines.push_back(ElementLine(element));
    const Achieved& achieved = filter.achieved;
    lines.push_back(std::string());
    if (!filter.EqualTerminations()) {
        lines.push_back(" Impedance R1 na vstupu = " + Ohms(filter.terminationOhm));
        lines.push_back(" Impedance R2 na výstupu = " + Ohms(filter.loadOhm));
    } else {
        lines.push_back(" Impedance R = " + Ohms(filter.terminationOhm));
    }
    // The figures are the design's own; with standard values fitted the
    // curve (--response, the tab's plot) is that of the parts listed.
    lines.push_back(" Simulace s vypočtenými hodnotami:");
    lines.push_back(" Střed pásma = " + Kilohertz(achieved.centreHz));
    lines.push_back(" Šířka pásma -3 dB = " + Kilohertz(achieved.bandwidth3Hz));
    lines.push_back(" Šířka pásma -6 dB = " + Kilohertz(achieved.bandwidth6Hz));
    lines.push_back(" Zvlnění = " + RoundedFixed(achieved.rippleDb, 2) + " dB");
    lines.push_back(" Vložný útlum = " + RoundedFixed(achieved.insertionLossDb, 2) + " dB");
    return lines;
}

}  // namespace rx57::synthesis
