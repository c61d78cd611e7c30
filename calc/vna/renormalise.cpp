#include "renormalise.h"

#include <algorithm>
#include <cmath>

namespace rx57::vna {

namespace renormalise {
namespace {

using Complex = std::complex<double>;

// The new reference's reflection in the old one: real and inside (−1, 1)
// for positive resistances, so 1 − Γ² never vanishes.
double ReferenceReflection(double newOhm, double oldOhm) { return (newOhm - oldOhm) / (newOhm + oldOhm); }

bool HoldsData(const std::vector<SweepPoint>& points, Complex SweepPoint::*s)
{
    return std::any_of(points.begin(), points.end(), [s](const SweepPoint& p) { return p.*s != 0.0; });
}

}  // namespace
}  // namespace renormalise

bool HoldsAllFour(const TwoPortSweep& sweep)
{
    using renormalise::HoldsData;
    return !sweep.onePort && HoldsData(sweep.points, &SweepPoint::s11) && HoldsData(sweep.points, &SweepPoint::s21) &&
           HoldsData(sweep.points, &SweepPoint::s12) && HoldsData(sweep.points, &SweepPoint::s22);
}

SweepPoint RenormalisedPoint(const SweepPoint& point, double fromOhm, double port1Ohm, double port2Ohm)
{
    // S' = A⁻¹ (S − Γ) (I − Γ S)⁻¹ A, Γ = diag(Γ1, Γ2), A = diag(√(1 − Γi²)),
    // written out for 2 × 2. Where S21 and S12 are tiny (the stopband) the
    // determinant is near (1 − Γ1 S11)(1 − Γ2 S22), which |Γi| < 1 and
    // |Sii| ≤ 1 of a passive filter keep away from zero.
    using renormalise::Complex;
    const double g1 = renormalise::ReferenceReflection(port1Ohm, fromOhm);
    const double g2 = renormalise::ReferenceReflection(port2Ohm, fromOhm);
    const double a1 = std::sqrt(1 - g1 * g1), a2 = std::sqrt(1 - g2 * g2);
    const Complex& s11 = point.s11;
    const Complex& s21 = point.s21;
    const Complex& s12 = point.s12;
    const Complex& s22 = point.s22;
    const Complex determinant = (1.0 - g1 * s11) * (1.0 - g2 * s22) - g1 * g2 * s12 * s21;
    SweepPoint renormalised;
    renormalised.hz = point.hz;
    renormalised.s11 = ((s11 - g1) * (1.0 - g2 * s22) + g2 * s12 * s21) / determinant;
    renormalised.s22 = ((s22 - g2) * (1.0 - g1 * s11) + g1 * s12 * s21) / determinant;
    renormalised.s21 = s21 * (a1 * a2) / determinant;
    renormalised.s12 = s12 * (a1 * a2) / determinant;
    return renormalised;
}

TwoPortSweep Renormalised(const TwoPortSweep& sweep, double port1Ohm, double port2Ohm)
{
    TwoPortSweep renormalised;
    renormalised.referenceOhm = port1Ohm;
    renormalised.onePort = sweep.onePort;
    renormalised.points.reserve(sweep.points.size());
    const double g1 = renormalise::ReferenceReflection(port1Ohm, sweep.referenceOhm);
    for (const SweepPoint& p : sweep.points) {
        if (sweep.onePort) {
            // Its zeros for the other three stay zeros; the 2 × 2 form would
            // read them as a port 2 that reflects −Γ2.
            renormalised.points.push_back({p.hz, (p.s11 - g1) / (1.0 - g1 * p.s11), 0.0, 0.0, 0.0});
        } else {
            renormalised.points.push_back(RenormalisedPoint(p, sweep.referenceOhm, port1Ohm, port2Ohm));
        }
    }
    return renormalised;
}

}  // namespace rx57::vna
