// What --tolerance prints of an analysis: the spread of each figure and the
// yield, or the envelope of the curves, as CSV for scripts.
#pragma once

#include <string>

#include "calc/tolerance/tolerance.h"

namespace rx57::cli {

// "figure,p5,p50,p95", then bw6_hz, ripple_db, centre_hz and loss_db with
// their percentiles (empty where no build could be measured), then
// "yield,LOW,FRACTION,HIGH" with the interval's ends about the fraction.
std::string ToleranceFiguresCsv(const tolerance::Analysis& analysis);

// "offset_hz,p5_db,p50_db,p95_db" and one row per point of the sweep.
std::string ToleranceEnvelopeCsv(const tolerance::Analysis& analysis);

}  // namespace rx57::cli
