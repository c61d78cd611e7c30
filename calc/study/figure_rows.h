// The figures of a design as its tab shows them beside the plot and the
// design sheet prints them: one caption and one text each, so that the
// window, the sheet and rx57-report's sheet never differ. UTF-8, in the
// spoken language.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/circuit/port_response.h"
#include "calc/response/filter_response.h"
#include "calc/synthesis/synthesis.h"

namespace rx57::study {

using FigureRows = std::vector<std::pair<std::string, std::string>>;

// Centre, the -3, -6 and -60 dB bandwidths, the shape factor, the loss, the
// ripple and the termination of a table design: the "Průběh" tab's rows.
FigureRows TableDesignFigures(const response::Figures& figures, double terminationOhm);

// The terminations, centre, bandwidths, ripple and loss of a synthesized
// filter as the synthesis measured them: the "Návrh" tab's rows.
FigureRows SynthesisFigures(const synthesis::SynthesizedFilter& filter);

// The same rows of a synthesized filter matched to `systemOhm`, read from
// the matched circuit's own sweep (`figures`, offsets from `fsHz`).
FigureRows MatchedSynthesisFigures(const response::Figures& figures, double fsHz, double systemOhm);

// The worst return loss over the passband proper (response::PassbandProperOf)
// and how far S21 falls below its peak there.
struct PassbandMatch {
    double worstReturnLossDb = 0;
    double depthDb = 0;
};

// The delay at the centre, the largest delay and its spread across the
// -3 dB band, then the worst return loss over the passband proper, its
// caption naming that band; dashes for nothing.
FigureRows PassbandFigureRows(const std::optional<circuit::PassbandFigures>& delay,
                              const std::optional<PassbandMatch>& match);

// "Nejhorší útlum odrazu (kde S21 je nejvýše 0.10 dB pod vrcholem)"; without
// a band, the caption of a figure the design does not have.
std::string ReturnLossCaption(std::optional<double> depthDb);

// "Čebyšev", "Butterworth", …, as the "Návrh" tab offers them.
std::string ResponseTypeLabel(synthesis::ResponseType type);

}  // namespace rx57::study
