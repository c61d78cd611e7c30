#include "crystal_through.h"

#include <cmath>

#include "calc/units.h"

namespace rx57::vna {

namespace crystal_through {
namespace {

using Complex = std::complex<double>;

// ωLm − 1/(ωCm) = Lm (ω − ωs)(ω + ωs)/ω: from the detuning itself, the
// reactance stays exact a few hertz from resonance, where the two terms of
// the usual form nearly cancel.
double DetuningFactor(double fsHz, double hz)
{
    return kTwoPi * (hz - fsHz) * (hz + fsHz) / hz;
}

Complex Motional(const CrystalCircuit& x, double hz)
{
    return {x.rmOhm, x.lmH * DetuningFactor(x.fsHz, hz)};
}

}  // namespace
}  // namespace crystal_through

double MotionalCapacitanceF(const CrystalCircuit& crystal)
{
    const double omega = kTwoPi * crystal.fsHz;
    return 1 / (omega * omega * crystal.lmH);
}

double ParallelResonanceHz(const CrystalCircuit& crystal)
{
    return crystal.fsHz * std::sqrt(1 + MotionalCapacitanceF(crystal) / crystal.c0F);
}

// Summed as admittances: with Rm > 0, Re(1/Zm) > 0, so the sum never
// vanishes and the impedance stays finite at every frequency, fp included.
std::complex<double> CrystalImpedance(const CrystalCircuit& crystal, double hz)
{
    using namespace crystal_through;
    const Complex admittance = 1.0 / Motional(crystal, hz) + Complex(0, kTwoPi * hz * crystal.c0F);
    return 1.0 / admittance;
}

std::complex<double> ThroughS21(const CrystalCircuit& crystal, double fixtureOhm, double hz)
{
    return 2 * fixtureOhm / (2 * fixtureOhm + CrystalImpedance(crystal, hz));
}

// S21 = 2R0/(2R0 + Zx) with Zx = 1/Y, Y = 1/Zm + jωC0: dS21/dY = 2R0·g²
// with g = Zx/(2R0 + Zx), and dY/dZm = −1/Zm².
ThroughS21Slopes ThroughS21WithSlopes(const CrystalCircuit& crystal, double fixtureOhm, double hz)
{
    using namespace crystal_through;
    const double omega = kTwoPi * hz;
    const Complex zm = Motional(crystal, hz);
    const Complex ym = 1.0 / zm;
    const Complex zx = 1.0 / (ym + Complex(0, omega * crystal.c0F));
    const Complex loop = 2 * fixtureOhm + zx;
    const Complex g = zx / loop;
    const Complex perY = 2 * fixtureOhm * g * g;
    const Complex perZm = -perY * ym * ym;
    ThroughS21Slopes s;
    s.s21 = 2 * fixtureOhm / loop;
    s.perRmOhm = perZm;
    s.perLmH = perZm * Complex(0, DetuningFactor(crystal.fsHz, hz));
    // d/dfs of Lm·2π(f² − fs²)/f
    s.perFsHz = perZm * Complex(0, -2 * kTwoPi * crystal.lmH * crystal.fsHz / hz);
    s.perC0F = perY * Complex(0, omega);
    return s;
}

}  // namespace rx57::vna
