// What the builder reads of a batch design, in the language spoken: which
// crystal goes where, its own resonance and inductance, the trim each mesh
// takes, how far the chosen set spreads and what else the batch offers. The
// window's table and rx57-report print these same texts.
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

// The built ladder's capacitors to ground and its two terminations.
std::string PartsText(const BatchDesign& design);

// "K7, K4, K20, K10, K18: fs v rozpětí 21 Hz, Lm v rozpětí 0.41 mH" for
// the chosen set (index 0) and each alternative.
std::string SetText(const BatchDesign& design, std::size_t set);

// One row of the table of sets, the chosen first: its crystals, spreads
// and what it builds.
struct SetRow {
    std::string ids;          // "K7, K10, K4, K20, K14"
    std::string fsSpread;     // "25 Hz"
    std::string lmSpread;     // "0.87 mH"
    std::string bandwidth6;   // "1.927 kHz", or "—" without a passband
    std::string ripple;       // "0.69 dB"
    std::string loss;         // "1.16 dB"
    std::string largestPull;  // "9.9 Hz", or "bez trimrů"
};

std::vector<SetRow> SetRows(const BatchDesign& design);

// "-6 dB šířka 2.398 kHz, zvlnění 0.12 dB, útlum 1.83 dB".
std::string FiguresText(const BuiltFigures& figures);

// What the set's filter gives built of its own crystals, and the most any
// of its trims raises a mesh.
std::string BuildText(const BatchDesign& design, std::size_t set);

// The same design of identical crystals, to compare with.
std::string IdealText(const BatchDesign& design);

// Empty, or which crystal of the chosen set no trim brings up to the
// others and by how much, and that the set shown is the nearest there is.
std::string ReachText(const BatchDesign& design);

// The summary rx57-report --batch prints: the chosen set and what it
// builds, the placement with the trims, the common shift, and the next-best
// sets with what each builds.
std::vector<std::string> BatchSummary(const BatchDesign& design);

}  // namespace rx57::batch
