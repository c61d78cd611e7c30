// What "Uložit data…", "Uložit zapojení…" and "Uložit SPICE…" write of a
// study, and rx57-report prints: the files describe the circuit the study
// simulates, over the sweep it plots.
#pragma once

#include <string>

#include "design_study.h"

namespace rx57::study {

// "offset_hz,s21_db" and a line per point of the sweep.
std::string CurveCsv(const DesignStudy& study);

// The simulated circuit (matched, where the study is) as the ladder CSV.
std::string LadderCsv(const DesignStudy& study);

// The simulated circuit as a SPICE netlist with an .ac card over the sweep.
std::string SpiceNetlist(const DesignStudy& study);

}  // namespace rx57::study
