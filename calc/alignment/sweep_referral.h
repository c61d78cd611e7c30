// A measured sweep referred to the ports of the design it is compared
// with: the design's S-parameters are taken against its own terminations
// (the source at port 1, the load at port 2), and an analyser's file is
// referred to the analyser's resistance, most often 50 Ω.
#pragma once

#include <optional>
#include <string>

#include "calc/circuit/circuit.h"
#include "calc/vna/two_port_sweep.h"

namespace rx57::alignment {

enum class Referral {
    AsDesigned,     // the file is referred to the terminations already
    Renormalised,   // converted to the terminations from all four S-parameters
    NotConvertible, // referred to another resistance without S12 and S22: taken as it is
};

struct SweepReferral {
    Referral referral = Referral::AsDesigned;
    double fileOhm = 50;                   // the file's reference resistance
    double sourceOhm = 50, loadOhm = 50;   // the design's terminations
    bool onePort = false;                  // only the input's reflection was converted
};

struct ReferredSweep {
    // Port 1 referred to sourceOhm and port 2 to loadOhm where renormalised;
    // its referenceOhm then holds only port 1's.
    vna::TwoPortSweep sweep;
    SweepReferral referral;
};

// `measured` as the design's ports see it. A design that does not begin
// and end with a termination has no ports to refer to: the sweep as it is.
ReferredSweep ReferToDesign(const circuit::Circuit& design, const vna::TwoPortSweep& measured);

// What was done to the sweep, in the language spoken; nothing when nothing
// was needed.
std::optional<std::string> ReferralNotice(const SweepReferral& referral);

}  // namespace rx57::alignment
