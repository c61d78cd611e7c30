#include "designs.h"

#include <array>

#include "texts.h"

namespace rx57 {

namespace {

using Q = Quantity;
using enum Rounding;

constexpr std::string_view kPf = " pF";
constexpr std::string_view kOhm = " ohm";

constexpr DesignCapacitor Cap(Q name, std::string_view symbol, double coefficient)
{
    return {name, symbol, coefficient, Q::C, false};
}

constexpr DesignCapacitor SameAs(Q name, std::string_view symbol, double coefficient, Q other)
{
    return {name, symbol, coefficient, other, true};
}

// 2 crystals: one value C serves the shunt and both end series capacitors.
constexpr std::array kCapacitors2{Cap(Q::C, "K0", 0.613), Cap(Q::CG, "K0", 0.446)};
constexpr std::array kLines2{
    DesignLine{RX57_TEXT("Report", " C  = "), Q::C, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", " CG na zem, nahrazuje C = "), Q::CG, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", " Impedance R = "), Q::R, Whole, kOhm},
    DesignLine{RX57_TEXT("Report", " Impedance RG při použití CG = "), Q::RG, Whole, kOhm},
};

constexpr std::array kCapacitors3{
    Cap(Q::C1, "K01", 0.701), Cap(Q::CS, "KS", 0.701), Cap(Q::CG, "K0", 0.47)};
constexpr std::array kLines3{
    DesignLine{RX57_TEXT("Report", " C1 na zem = "), Q::C1, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", " CS seriový = "), Q::CS, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", " CG na zem, nahrazuje CS = "), Q::CG, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", " Impedance R  = "), Q::R, Whole, kOhm},
    DesignLine{RX57_TEXT("Report", " Impedance RG při použití CG = "), Q::RG, Whole, kOhm},
};

constexpr std::array kCapacitors4{
    Cap(Q::C1, "K01", 0.712), Cap(Q::C2, "K02", 0.827),
    SameAs(Q::CS, "K02", 0.827, Q::C2), Cap(Q::CG, "K0", 0.491)};
constexpr std::array kLines4{
    DesignLine{RX57_TEXT("Report", " C1 na zem = "), Q::C1, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", " C2 na zem = "), Q::C2, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", " CS sériový = "), Q::CS, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", " CG na zem, nahrazuje CS = "), Q::CG, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", " Impedance R  = "), Q::R, Whole, kOhm},
    DesignLine{RX57_TEXT("Report", " Impedance RG při použití CG = "), Q::RG, Whole, kOhm},
};

constexpr std::array kCapacitors5{
    Cap(Q::C1, "K01", 0.715), Cap(Q::C2, "K02", 0.847),
    SameAs(Q::CS2, "KS2", 0.847, Q::C2), Cap(Q::CS3, "KS3", 4.58), Cap(Q::CG, "K0", 0.493)};
constexpr std::array kLines5{
    DesignLine{RX57_TEXT("Report", " C1 na zem = "), Q::C1, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", " C2 na zem = "), Q::C2, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", " CS2 sériový = "), Q::CS2, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", " CS3 sériový = "), Q::CS3, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", " CG na zem, nahrazuje CS2 = "), Q::CG, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", " Impedance R  = "), Q::R, Whole, kOhm},
    DesignLine{RX57_TEXT("Report", " Impedance RG při použití CG = "), Q::RG, Whole, kOhm},
};

constexpr std::array kCapacitors6{
    Cap(Q::C1, "K01", 0.716), Cap(Q::C2, "K02", 0.854), Cap(Q::C3, "K03", 0.872),
    SameAs(Q::CS2, "KS2", 0.854, Q::C2), Cap(Q::CS3, "KS3", 4), Cap(Q::CG, "K0", 0.494)};
constexpr std::array kLines6{
    DesignLine{RX57_TEXT("Report", " C1 na zem = "), Q::C1, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", " C2 na zem = "), Q::C2, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", " C3 na zem = "), Q::C3, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", " CS2 sériový = "), Q::CS2, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", " CS3 sériový "), Q::CS3, Tenth, kPf},
    // This design has always printed CG with all its digits.
    DesignLine{RX57_TEXT("Report", " CG na zem, nahrazuje CS2 = "), Q::CG, None, kPf},
    DesignLine{RX57_TEXT("Report", " Impedance R  = "), Q::R, Whole, kOhm},
    DesignLine{RX57_TEXT("Report", " Impedance RG při použití CG = "), Q::RG, Whole, kOhm},
};

constexpr std::array kCapacitors7{
    Cap(Q::C1, "K01", 0.716), Cap(Q::C2, "K02", 0.857), Cap(Q::C3, "K03", 0.88),
    SameAs(Q::CS2, "KS2", 0.857, Q::C2), Cap(Q::CS3, "KS3", 3.85), Cap(Q::CS4, "KS4", 3.44),
    Cap(Q::CG, "K0", 0.494)};
constexpr std::array kLines7{
    DesignLine{RX57_TEXT("Report", " C1 na zem = "), Q::C1, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", " C2 na zem = "), Q::C2, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", " C3 na zem = "), Q::C3, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", " CS2 sériový = "), Q::CS2, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", " CS3 sériový "), Q::CS3, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", " CS4 sériový "), Q::CS4, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", " CG na zem, nahrazuje CS2 = "), Q::CG, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", " Impedance R  = "), Q::R, Whole, kOhm},
    DesignLine{RX57_TEXT("Report", " Impedance RG při použití CG = "), Q::RG, Whole, kOhm},
};

constexpr std::array kCapacitors8{
    Cap(Q::C1, "K01", 0.716), Cap(Q::C2, "K02", 0.857), Cap(Q::C3, "K03", 0.883),
    Cap(Q::C4, "K04", 0.888), SameAs(Q::CS2, "KS2", 0.857, Q::C2), Cap(Q::CS3, "KS3", 3.79),
    Cap(Q::CS4, "KS4", 3.28), Cap(Q::CG, "K0", 0.494)};
constexpr std::array kLines8{
    DesignLine{RX57_TEXT("Report", "C1 na zem = "), Q::C1, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", "C2 na zem = "), Q::C2, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", "C3 na zem = "), Q::C3, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", "C4 na zem = "), Q::C4, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", "CS2 sériový = "), Q::CS2, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", "CS3 sériový "), Q::CS3, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", "CS4 sériový "), Q::CS4, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", "CG na zem, nahrazuje CS2 = "), Q::CG, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", " Impedance R  = "), Q::R, Whole, kOhm},
    DesignLine{RX57_TEXT("Report", " Impedance RG při použití CG = "), Q::RG, Whole, kOhm},
};

constexpr std::array kCapacitors10{
    Cap(Q::C1, "K01", 0.716), Cap(Q::C2, "K02", 0.858), Cap(Q::C3, "K03", 0.885),
    Cap(Q::C4, "K04", 0.894), Cap(Q::C5, "K05", 0.895), SameAs(Q::CS2, "KS2", 0.858, Q::C2),
    Cap(Q::CS3, "KS3", 3.75), Cap(Q::CS4, "KS4", 3.19), Cap(Q::CS5, "KS5", 3.07),
    Cap(Q::CG, "K0", 0.494)};
constexpr std::array kLines10{
    DesignLine{RX57_TEXT("Report", "C1 na zem = "), Q::C1, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", "C2 na zem = "), Q::C2, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", "C3 na zem = "), Q::C3, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", "C4 na zem = "), Q::C4, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", "C5 na zem = "), Q::C5, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", "CS2 sériový = "), Q::CS2, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", "CS3 sériový "), Q::CS3, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", "CS4 sériový "), Q::CS4, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", "CS5 sériový "), Q::CS5, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", "CG na zem, nahrazuje CS2 = "), Q::CG, Tenth, kPf},
    DesignLine{RX57_TEXT("Report", "R  = "), Q::R, Whole, kOhm},
    DesignLine{RX57_TEXT("Report", "RG při použití CG = "), Q::RG, Whole, kOhm},
};

constexpr LadderElement X{LadderPart::Crystal, Q::C};
constexpr LadderElement S(Q capacitor) { return {LadderPart::Series, capacitor}; }
constexpr LadderElement G(Q capacitor) { return {LadderPart::Shunt, capacitor}; }
constexpr LadderElement kR{LadderPart::Termination, Q::R};

constexpr std::array kLadder2{kR, S(Q::C), X, G(Q::C), X, S(Q::C), kR};
constexpr std::array kLadder3{S(Q::CS), X, G(Q::C1), X, G(Q::C1), X, S(Q::CS)};
constexpr std::array kLadder4{S(Q::CS), X, G(Q::C1), X, G(Q::C2), X, G(Q::C1), X, S(Q::CS)};
constexpr std::array kLadder5{S(Q::CS2), X, G(Q::C1), X, G(Q::C2), S(Q::CS3), X,
                              G(Q::C2), X, G(Q::C1), X, S(Q::CS2)};
constexpr std::array kLadder6{S(Q::CS2), X, G(Q::C1), X, G(Q::C2), X, S(Q::CS3), G(Q::C3),
                              S(Q::CS3), X, G(Q::C2), X, G(Q::C1), X, S(Q::CS2)};
// As drawn in the 7-crystal schematic, which is not mirror-symmetric.
constexpr std::array kLadder7{S(Q::CS2), X, G(Q::C1), X, G(Q::C2), S(Q::CS3), X, G(Q::C3), S(Q::CS4),
                              X, G(Q::C3), X, S(Q::CS3), G(Q::C2), X, G(Q::C1), X, S(Q::CS2)};
constexpr std::array kLadder8{S(Q::CS2), X, G(Q::C1), X, G(Q::C2), X, S(Q::CS3), G(Q::C3), X,
                              S(Q::CS4), G(Q::C4), S(Q::CS4), X, G(Q::C3), S(Q::CS3), X, G(Q::C2),
                              X, G(Q::C1), X, S(Q::CS2)};
constexpr std::array kLadder10{S(Q::CS2), X, G(Q::C1), X, G(Q::C2), X, S(Q::CS3), G(Q::C3), X,
                               S(Q::CS4), G(Q::C4), S(Q::CS5), X, G(Q::C5), X, S(Q::CS5), G(Q::C4),
                               S(Q::CS4), X, G(Q::C3), S(Q::CS3), X, G(Q::C2), X, G(Q::C1), X,
                               S(Q::CS2)};

using enum ImpedanceForm;

constexpr std::array kDesigns{
    Design{1, 2, "CalcFilter2", RX57_TEXT("Designs", "2 krystaly"), RX57_TEXT("Report", " Filtr 2 krystaly "), kCapacitors2, Bandwidth, Q::C, kLines2, kLadder2},
    Design{2, 3, "CalcFilter3", RX57_TEXT("Designs", "3 krystaly"), RX57_TEXT("Report", " Filtr 3 krystaly "), kCapacitors3, Bandwidth, Q::CG, kLines3, kLadder3},
    Design{3, 4, "CalcFilter4", RX57_TEXT("Designs", "4 krystaly"), RX57_TEXT("Report", " Filtr 4 krystaly "), kCapacitors4, Reactance, Q::C2, kLines4, kLadder4},
    Design{4, 5, "CalcFilter5", RX57_TEXT("Designs", "5 krystalů"), RX57_TEXT("Report", " Filtr 5 krystalů "), kCapacitors5, Reactance, Q::C2, kLines5, kLadder5},
    Design{5, 6, "CalcFilter6", RX57_TEXT("Designs", "6 krystalů"), RX57_TEXT("Report", " Filtr 6 krystalů "), kCapacitors6, Reactance, Q::C2, kLines6, kLadder6},
    Design{6, 7, "CalcFilter7", RX57_TEXT("Designs", "7 krystalů"), RX57_TEXT("Report", " Filtr 7 krystalů "), kCapacitors7, Reactance, Q::C2, kLines7, kLadder7},
    Design{7, 8, "CalcFilter8", RX57_TEXT("Designs", "8 krystalů"), RX57_TEXT("Report", " Filtr 8 krystalů "), kCapacitors8, Reactance, Q::C2, kLines8, kLadder8},
    Design{8, 10, "CalcFilter10", RX57_TEXT("Designs", "10 krystalů"), RX57_TEXT("Report", " Filtr 10 krystalů "), kCapacitors10, ReactanceFromCn, Q::C2, kLines10, kLadder10},
};

constexpr std::array<std::string_view, kQuantityCount> kQuantityNames{
    "C", "C1", "C2", "C3", "C4", "C5", "CS", "CS2", "CS3", "CS4", "CS5", "CG", "R", "RG"};

}  // namespace

std::string_view QuantityName(Quantity quantity)
{
    return kQuantityNames[static_cast<std::size_t>(quantity)];
}

std::span<const Design> AllDesigns() { return kDesigns; }

const Design* DesignForFilterIndex(int filterIndex)
{
    if (filterIndex < kFirstFilterIndex || filterIndex > kLastFilterIndex)
        return nullptr;
    return &kDesigns[static_cast<std::size_t>(filterIndex - kFirstFilterIndex)];
}

const Design* DesignForCrystals(int crystals)
{
    for (const Design& design : kDesigns)
        if (design.crystals == crystals)
            return &design;
    return nullptr;
}

}  // namespace rx57
