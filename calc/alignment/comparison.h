// A built filter's measured sweep beside its design: the figures a builder
// reads of each, both read on the sweep's own frequencies so that neither
// gains from a finer grid or a wider span.
#pragma once

#include <optional>
#include <string>

#include "calc/circuit/circuit.h"
#include "calc/vna/two_port_sweep.h"
#include "sweep_referral.h"

namespace rx57::alignment {

struct FilterFigures {
    std::optional<double> centreHz;  // midway between the -6 dB edges
    std::optional<double> bandwidth3Hz, bandwidth6Hz, bandwidth60Hz;
    std::optional<double> rippleDb;
    std::optional<double> insertionLossDb;
    std::optional<double> shapeFactor;  // -60 dB over -6 dB width
    // The smallest over the design's passband proper (returnLossDepthDb);
    // nothing for a sweep without S11.
    std::optional<double> worstReturnLossDb;
};

struct Comparison {
    FilterFigures designed, measured;
    // Both return losses are read where the design's S21 lies within this
    // of its peak (response::PassbandProperOf on the sweep's frequencies):
    // the band the filter is built to pass, whatever the build's curve does.
    std::optional<double> returnLossDepthDb;
    // How the sweep was referred to the design's terminations before its
    // figures were read (ReferralNotice tells the user).
    SweepReferral referral;
};

// The measured figures are read from the sweep as ReferToDesign gives it.
Comparison CompareWithDesign(const circuit::Circuit& design, const vna::TwoPortSweep& measured);

// Why the sweep is not of this design, in the language spoken: no -6 dB
// passband, or one that does not meet the design's; nothing when it may be.
std::optional<std::string> NotOfTheDesign(const Comparison& comparison);

// "Nejhorší útlum odrazu (kde S21 návrhu je nejvýše 0.10 dB pod vrcholem)":
// the caption of the return losses of `comparison`.
std::string ReturnLossCaption(const Comparison& comparison);

// "figure,designed,measured" and a row per figure: centre_hz, bw3_hz,
// bw6_hz, bw60_hz, ripple_db, loss_db, shape_factor, return_loss_db and
// return_loss_band_db (returnLossDepthDb, in both columns); a cell empty
// where the sweep does not show the figure.
std::string ComparisonCsv(const Comparison& comparison);

}  // namespace rx57::alignment
