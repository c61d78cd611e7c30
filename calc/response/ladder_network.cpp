#include "ladder_network.h"

#include <cmath>
#include <numbers>

namespace rx57::response::detail {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

using Complex = std::complex<double>;

}  // namespace

Complex CrystalImpedance(const CrystalModel& crystal, double offsetHz)
{
    const double fHz = crystal.fsHz + offsetHz;
    const double omega = kTwoPi * fHz;
    // w L - 1/(w Cm) = L (w - ws)(w + ws) / w with ws^2 = 1/(L Cm); taking
    // w - ws from the offset itself keeps the reactance exact to the last
    // bits a few hertz from resonance, where the two terms nearly cancel.
    const double motionalReactance =
        kTwoPi * crystal.lmH * offsetHz * (2 * crystal.fsHz + offsetHz) / fHz;
    const Complex motional{crystal.rmOhm, motionalReactance};
    return motional / (1.0 + Complex{0, omega * crystal.c0F} * motional);
}

Abcd ChainMatrix(const Ladder& ladder, double offsetHz)
{
    const double omega = kTwoPi * (ladder.crystal.fsHz + offsetHz);
    const Complex crystal = CrystalImpedance(ladder.crystal, offsetHz);
    Abcd m;
    const auto series = [&m](Complex z) { AppendSeries(m, z); };
    const auto shunt = [&m](Complex y) { AppendShunt(m, y); };
    for (const Element& element : ladder.elements) {
        switch (element.part) {
        case Part::Crystal:
            series(crystal);
            break;
        case Part::Series:
            series(Complex{0, -1 / (omega * element.farads)});
            break;
        case Part::Shunt:
            shunt(Complex{0, omega * element.farads});
            break;
        }
    }
    return m;
}

double S21Db(const Ladder& ladder, double offsetHz)
{
    const Abcd m = ChainMatrix(ladder, offsetHz);
    const double rs = ladder.sourceOhms;
    const double rl = ladder.loadOhms;
    const Complex denominator = m.a * rl + m.b + m.c * (rs * rl) + m.d * rs;
    return 20 * std::log10(2 * std::sqrt(rs * rl) / std::abs(denominator));
}

}  // namespace rx57::response::detail
