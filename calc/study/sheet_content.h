// What goes on the one-page design sheet of a study: the crystal's data
// derived from fs, Lm, C0 and Q, the schematic and the capacitors as fitted,
// the figures the tab shows, the matching where there is one, and the
// curves of the circuit the tab simulates. Painted by the sheet library;
// UTF-8, in the spoken language.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "calc/circuit/chosen_values.h"
#include "calc/circuit/circuit.h"
#include "calc/circuit/matching.h"
#include "figure_rows.h"

namespace rx57::study {

struct SheetCurve {
    std::string title;                              // "Přenos S21 [dB] (použité hodnoty)"
    std::vector<std::pair<double, double>> points;  // x in kHz from fs, y in the title's unit
};

struct SheetContent {
    std::string title;
    std::string subtitle;  // what the design is: type, size, bandwidth
    FigureRows crystal;    // "fs" → "4432.190 kHz", …
    circuit::Circuit exact;  // the schematic: the design's own values, terminations (or Z0 and the sections) included
    std::vector<circuit::ChosenCapacitor> capacitors;  // computed → fitted
    FigureRows figures;    // the tab's figures, then the matching's parts
    SheetCurve s21;
    SheetCurve delay;
};

// fs, Lm, Cm, Rm, Q, C0 and fp as the sheet lists them.
FigureRows CrystalLines(double fsHz, double lmH, double c0Pf, double q);

// The matching sections' parts of a matched circuit, as the builder winds
// and fits them, after the system impedance they match to and the sections'
// form, named as the builder knows it.
FigureRows MatchingLines(const circuit::Circuit& matched, double systemOhm, circuit::MatchingForm form);

}  // namespace rx57::study
