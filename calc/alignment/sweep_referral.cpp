#include "sweep_referral.h"

#include <algorithm>
#include <cmath>

#include "calc/circuit/chain.h"
#include "calc/vna/renormalise.h"

namespace rx57::alignment {

namespace sweep_referral {
namespace {

// A file's reference is written with a few digits, a design's termination
// computed to the last: closer than this they are the same resistance.
bool SameResistance(double a, double b) { return std::abs(a - b) <= 1e-6 * std::max(std::abs(a), std::abs(b)); }

}  // namespace
}  // namespace sweep_referral

ReferredSweep ReferToDesign(const circuit::Circuit& design, const vna::TwoPortSweep& measured)
{
    ReferredSweep referred{measured, {}};
    SweepReferral& r = referred.referral;
    r.fileOhm = measured.referenceOhm;
    r.onePort = measured.onePort;
    if (!circuit::detail::Terminated(design)) {
        r.sourceOhm = r.loadOhm = measured.referenceOhm;
        return referred;
    }
    r.sourceOhm = design.elements.front().value;
    r.loadOhm = design.elements.back().value;
    // An .s1p is of the input alone, its output ended in the load; only
    // port 1's reference matters to it.
    const bool differs = !sweep_referral::SameResistance(r.sourceOhm, r.fileOhm) ||
                         (!measured.onePort && !sweep_referral::SameResistance(r.loadOhm, r.fileOhm));
    if (!differs)
        return referred;
    const bool convertible =
        measured.onePort ? std::any_of(measured.points.begin(), measured.points.end(),
                                       [](const vna::SweepPoint& p) { return p.s11 != 0.0; })
                         : vna::HoldsAllFour(measured);
    if (!convertible || !(r.fileOhm > 0) || !(r.sourceOhm > 0) || !(r.loadOhm > 0)) {
        r.referral = Referral::NotConvertible;
        return referred;
    }
    r.referral = Referral::Renormalised;
    referred.sweep = vna::Renormalised(measured, r.sourceOhm, r.loadOhm);
    return referred;
}

}  // namespace rx57::alignment
