// What a ladder's legend says, read from the design table so that the
// printed coefficients are the ones the calculation multiplies by.
#pragma once

#include "app/pictures/draw/legend.h"
#include "calc/designs.h"

namespace rx57::pictures {

// 0.712 -> "0,712", 0.47 -> "0,470", 4 -> "4,0": Czech notation, never a
// bare integer, since the figure is read beside decimal neighbours.
QString CoefficientText(double coefficient);

// One line per capacitor, in the order the design computes them.
LegendGroup CoefficientLines(const Design& design);
// How a coefficient turns into picofarads, and R where it follows from K0.
LegendGroup FormulaLines(const Design& design);
// What the letters in the formulas stand for.
QString SymbolsExplanation();

}  // namespace rx57::pictures
