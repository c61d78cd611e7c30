// Matching a filter's odd termination (hundreds of ohms) to the 50 Ω of the
// rest of the radio: an L-section at each end, exact at the filter's centre.
#pragma once

#include <optional>
#include <string>

#include "calc/response/filter_response.h"
#include "circuit.h"

namespace rx57::circuit {

// Low-pass: series inductor, shunt capacitor. High-pass: series capacitor,
// shunt inductor. Either matches at the centre; the low-pass one also
// helps suppress harmonics, the high-pass one passes no DC.
enum class MatchingForm { LowPass, HighPass };

struct LSection {
    MatchingForm form = MatchingForm::LowPass;
    // The series element sits on the side of the lower resistance, the shunt
    // element across the higher one.
    bool shuntOnFilterSide = true;
    double seriesValue = 0;  // henries for an inductor, farads for a capacitor
    double shuntValue = 0;   // farads for a capacitor, henries for an inductor
    double inductorLossOhm = 0;  // the inductor's series loss at the centre, from its Q
};

// The L-section that makes `filterOhm` look like `systemOhm` at `hz`; no
// section (nothing) when the two are equal. `inductorQ` gives the
// inductor's loss; 0 or less means a lossless inductor.
std::optional<LSection> DesignLSection(double filterOhm, double systemOhm, double hz, MatchingForm form,
                                       double inductorQ);

struct Matching {
    double systemOhm = 50;
    double inductorQ = 100;
    MatchingForm form = MatchingForm::LowPass;
    // The sections' parts as bought (see WithChosenValues); the filter's
    // own are taken as they come.
    response::ValueChoice values = response::ValueChoice::Exact;
};

// The filter between `matching.systemOhm` terminations, an L-section at
// each end matching its own termination at `centreHz`. The sections'
// elements are named "LM1", "CM1" at the input and "LM2", "CM2" at the output.
Circuit WithMatching(const Circuit& filter, const Matching& matching, double centreHz);

}  // namespace rx57::circuit
