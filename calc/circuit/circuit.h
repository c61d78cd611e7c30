// A filter as a builder solders it: its elements in order from the input
// terminal to the output terminal, each with its own value. Every design
// the workbench shows (the table designs, the synthesized ones, a ladder of
// measured crystals) is exported, drawn and simulated in this one form.
#pragma once

#include <string>
#include <vector>

namespace rx57::circuit {

enum class ElementKind {
    Termination,  // a resistance: the source at the input end, the load at the output end
    SeriesC,      // a capacitor in the signal path
    ShuntC,       // a capacitor from the path to ground
    Crystal,      // a crystal in the signal path
    SeriesL,      // an inductor in the path (matching networks)
    ShuntL,       // an inductor to ground (matching networks)
};

struct CrystalParameters {
    double fsHz = 0;   // series resonance of the motional arm
    double lmH = 0;    // motional inductance
    double c0F = 0;    // holder capacitance across the motional arm
    double rmOhm = 0;  // motional resistance; 0 is lossless

    bool operator==(const CrystalParameters&) const = default;
};

struct Element {
    ElementKind kind = ElementKind::Termination;
    std::string name;      // as in the report and on the schematic: "R", "C3", "CS2", "X4"
    // Termination: ohms; SeriesC, ShuntC: farads; SeriesL, ShuntL: henries.
    // SI, so that the arithmetic needs no scale factors; picofarads and
    // microhenries belong to the texts and files people read (unit_scale.h).
    double value = 0;
    double lossOhm = 0;    // inductors only: the series loss resistance
    CrystalParameters crystal;  // Crystal only

    bool operator==(const Element&) const = default;
};

// The first and the last element are the terminations.
struct Circuit {
    std::vector<Element> elements;

    // Exact, value by value: whether a circuit shown anew is still the one analysed.
    bool operator==(const Circuit&) const = default;
};

}  // namespace rx57::circuit
