// A ladder filter drawn from the design table's element list, or from any
// circuit with its names and values: the path runs from an input terminal to
// an output terminal at one height, with series parts in it and shunt parts
// hanging from it to ground.
#pragma once

#include "app/pictures/draw/style.h"
#include "app/pictures/draw/symbols.h"
#include "calc/circuit/circuit.h"
#include "calc/designs.h"

#include <QString>
#include <span>
#include <vector>

class QPainter;

namespace rx57::pictures {

struct LadderStyle {
    double pitchMax = 62;  // wider spacing only thins the picture out
    double lead = 24;      // from a terminal to the nearest element
    TwoPole crystal{20, 22};
    TwoPole capacitor{6, 18};
    TwoPole resistor{22, 8};
    TwoPole inductor{24, 6};
    double capacitorDrop = 26;  // path to the centre of a shunt capacitor
    double groundDrop = 48;     // path to the ground bar
    Lettering label{12};
};

// Less height below the path, for the flattest pictures.
LadderStyle ShortLadderStyle();
// The compact form for the longest ladders, still legible at the drawn size.
LadderStyle CompactLadderStyle();

// How far the drawing reaches above and below the path.
double LadderAbove(const LadderStyle& style);
double LadderBelow(const LadderStyle& style);

// Lays the ladder out centred between `left` and `right`, as wide as the
// pitch allows.
void DrawLadder(QPainter& painter, std::span<const LadderElement> ladder, double left, double right,
                double pathY, const LadderStyle& style);

// An element of a circuit that is not one of the table designs, with the
// two lines written beside it.
struct LabelledElement {
    circuit::ElementKind kind;
    QString name;   // markup as DrawText takes it: "C_3"
    QString value;  // "41.2 pF"; empty writes the name alone
};

// The width the labels need: element spacing follows the labels, so a long
// ladder is drawn wider rather than with smaller lettering.
double LadderWidth(std::span<const LabelledElement> ladder, const LadderStyle& style);

// Centred between `left` and `right` at LadderWidth; a narrower span is
// overrun to the right. Reaches LadderAbove and LadderBelow from the path.
void DrawLadder(QPainter& painter, std::span<const LabelledElement> ladder, double left, double right,
                double pathY, const LadderStyle& style);

// The same ladder with a capacitor to ground in place of each end series
// capacitor, the alternative the designs offer as CG.
std::vector<LadderElement> WithGroundedEnds(std::span<const LadderElement> ladder);

}  // namespace rx57::pictures
