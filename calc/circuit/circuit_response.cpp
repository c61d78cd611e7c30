#include "circuit_response.h"

#include "calc/response/ladder_network.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace rx57::circuit {

namespace {

using Complex = std::complex<double>;

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kPicofarad = 1e-12;
constexpr double kMicrohenry = 1e-6;

using response::detail::Abcd;

Complex CrystalImpedance(const CrystalParameters& crystal, double hz, double detuningHz)
{
    // w L - 1/(w Cm) = L (w - ws)(w + ws) / w with ws^2 = 1/(L Cm): from the
    // detuning itself, the reactance stays exact a few hertz from resonance,
    // where the two terms nearly cancel.
    const double motionalReactance = kTwoPi * crystal.lmH * detuningHz * (2 * crystal.fsHz + detuningHz) / hz;
    const Complex motional{crystal.rmOhm, motionalReactance};
    return motional / (1.0 + Complex{0, kTwoPi * hz * crystal.c0Pf * kPicofarad} * motional);
}

// The chain matrix of everything between the two end terminations.
Abcd ChainMatrix(const Circuit& circuit, double referenceHz, double offsetHz)
{
    const double hz = referenceHz + offsetHz;
    const double omega = kTwoPi * hz;
    Abcd m;
    const auto series = [&m](Complex z) { response::detail::AppendSeries(m, z); };
    const auto shunt = [&m](Complex y) { response::detail::AppendShunt(m, y); };
    const std::vector<Element>& elements = circuit.elements;
    for (std::size_t i = 1; i + 1 < elements.size(); ++i) {
        const Element& e = elements[i];
        switch (e.kind) {
        case ElementKind::Termination:
            shunt(Complex{1 / e.value});
            break;
        case ElementKind::SeriesC:
            series(Complex{0, -1 / (omega * e.value * kPicofarad)});
            break;
        case ElementKind::ShuntC:
            shunt(Complex{0, omega * e.value * kPicofarad});
            break;
        case ElementKind::Crystal:
            series(CrystalImpedance(e.crystal, hz, (referenceHz - e.crystal.fsHz) + offsetHz));
            break;
        case ElementKind::SeriesL:
            series(Complex{e.lossOhm, omega * e.value * kMicrohenry});
            break;
        case ElementKind::ShuntL:
            shunt(1.0 / Complex{e.lossOhm, omega * e.value * kMicrohenry});
            break;
        }
    }
    return m;
}

bool Terminated(const Circuit& circuit)
{
    const std::vector<Element>& elements = circuit.elements;
    return elements.size() >= 2 && elements.front().kind == ElementKind::Termination
        && elements.back().kind == ElementKind::Termination;
}

// 2 sqrt(Rs Rl) / (A Rl + B + C Rs Rl + D Rs), written as the parts that
// S21 and its magnitude in dB both need.
struct Transfer {
    double numerator;
    Complex denominator;
};

Transfer TransferAt(const Circuit& circuit, double referenceHz, double offsetHz)
{
    const double rs = circuit.elements.front().value;
    const double rl = circuit.elements.back().value;
    const Abcd m = ChainMatrix(circuit, referenceHz, offsetHz);
    return {2 * std::sqrt(rs * rl), m.a * rl + m.b + m.c * (rs * rl) + m.d * rs};
}

}  // namespace

std::complex<double> S21(const Circuit& circuit, double hz)
{
    if (!Terminated(circuit))
        return {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
    const Transfer t = TransferAt(circuit, hz, 0);
    return t.numerator / t.denominator;
}

double S21Db(const Circuit& circuit, double hz) { return S21Db(circuit, hz, 0); }

double S21Db(const Circuit& circuit, double referenceHz, double offsetHz)
{
    if (!Terminated(circuit))
        return std::numeric_limits<double>::quiet_NaN();
    const Transfer t = TransferAt(circuit, referenceHz, offsetHz);
    return 20 * std::log10(t.numerator / std::abs(t.denominator));
}

std::vector<response::CurvePoint> SweepCircuit(const Circuit& circuit, double referenceHz, double loOffsetHz,
                                               double hiOffsetHz, int points)
{
    std::vector<response::CurvePoint> curve;
    if (points < 1)
        return curve;
    curve.reserve(static_cast<std::size_t>(points));
    const double span = hiOffsetHz - loOffsetHz;
    for (int i = 0; i < points; ++i) {
        // Each offset from the ends, not by adding steps, so no error builds
        // up and the last one is hiOffsetHz exactly.
        const double offset = i == 0                ? loOffsetHz
                            : i == points - 1       ? hiOffsetHz
                                                    : loOffsetHz + span * i / (points - 1);
        curve.push_back({offset, S21Db(circuit, referenceHz, offset)});
    }
    return curve;
}

}  // namespace rx57::circuit
