// The eight ladder-filter designs as one table: every capacitor is Cn times a
// coefficient of its design, and each design lists the lines it appends to
// the report. The calculation and the schematic legends both read this table.
#pragma once

#include <span>
#include <string_view>

namespace rx57 {

enum class Quantity { C, C1, C2, C3, C4, C5, CS, CS2, CS3, CS4, CS5, CG, R, RG };
inline constexpr int kQuantityCount = 14;

std::string_view QuantityName(Quantity quantity);  // "C1", "CS2", "RG", ...

enum class Rounding { Tenth, Whole, None };

enum class ImpedanceForm {
    Bandwidth,        // R = 4.84 * B * Lm * K0 * 1000, K0 of `impedanceCapacitor`
    Reactance,        // R = 10^9 / (2 pi Fs * stored C2)
    ReactanceFromCn,  // the same, with C2 formed from Cn and K02 without a store
};

struct DesignCapacitor {
    Quantity name;
    std::string_view coefficientSymbol;  // K01 .. K05, KS, KS2 .. KS5, K0
    double coefficient;
    // The design defines this capacitor as the same value as another one
    // ("CS = C2"); the coefficient is that capacitor's.
    Quantity sameAs;
    bool hasSameAs;
};

struct DesignLine {
    std::string_view label;
    Quantity value;
    Rounding rounding;
    std::string_view unit;
};

// One element along the signal path of a design's schematic, from the input
// terminal to the output terminal.
enum class LadderPart {
    Crystal,      // a crystal in series
    Series,       // a series capacitor in the path
    Shunt,        // a junction with a capacitor to ground
    Termination,  // a terminating resistor R to ground at a terminal
};

struct LadderElement {
    LadderPart part;
    Quantity capacitor;  // for Series and Shunt
};

struct Design {
    int filterIndex;
    int crystals;
    std::string_view routine;     // CalcFilter2 .. CalcFilter10
    std::string_view sizeCaption; // the caption of the size button
    std::string_view headerLine;  // the report's second line
    std::span<const DesignCapacitor> capacitors;  // in the order they are computed
    ImpedanceForm impedanceForm;
    Quantity impedanceCapacitor;  // whose coefficient the R formula uses
    std::span<const DesignLine> lines;
    std::span<const LadderElement> ladder;  // as the schematic draws it
};

inline constexpr int kFirstFilterIndex = 1;
inline constexpr int kLastFilterIndex = 8;

std::span<const Design> AllDesigns();
// Null for an index outside 1..8.
const Design* DesignForFilterIndex(int filterIndex);
const Design* DesignForCrystals(int crystals);

}  // namespace rx57
