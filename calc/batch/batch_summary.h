// What the builder reads of a batch design, in Czech: which crystal goes
// where, its own resonance and inductance, the trim each mesh takes, how
// far the chosen set spreads and what else the batch offers. The window's
// table and rx57-report print these same texts.
#pragma once

#include <string>
#include <vector>

#include "batch_design.h"

namespace rx57::batch {

// "bez trimru", or the capacitor to one decimal: "47.3 pF".
std::string TrimText(const std::optional<double>& trimF);

struct PlacementRow {
    std::string position;  // "X1", from the input
    std::string id;
    std::string fsKhz;     // "4432.205" (to the hertz)
    std::string lmH;       // "0.102121"
    std::string trim;      // "CT1 = 47.3 pF" or "bez trimru"
};

std::vector<PlacementRow> PlacementRows(const BatchDesign& design);

// "K7, K4, K20, K10, K18: fs v rozpětí 21 Hz, Lm v rozpětí 0.41 mH" for
// the chosen set (index 0) and each alternative.
// The built ladder's capacitors to ground and its two terminations, in Czech.
std::string PartsText(const BatchDesign& design);

std::string SetText(const BatchDesign& design, std::size_t set);

// The summary rx57-report --batch prints: the chosen set, the placement
// with the trims, the common shift, and the next-best sets.
std::vector<std::string> BatchSummary(const BatchDesign& design);

}  // namespace rx57::batch
