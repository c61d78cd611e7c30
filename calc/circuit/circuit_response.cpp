#include "circuit_response.h"

#include "calc/units.h"
#include "chain.h"

#include <cmath>
#include <limits>

namespace rx57::circuit {

namespace {

using Complex = std::complex<double>;

}  // namespace

namespace detail {

namespace {

// The motional arm at hz = referenceHz + offsetHz. ωL − 1/(ωCm) = L (ω −
// ωs)(ω + ωs)/ω with ωs² = 1/(L·Cm): from the detuning itself, the reactance
// stays exact a few hertz from resonance, where the two terms nearly cancel.
Complex Motional(const CrystalParameters& x, double referenceHz, double offsetHz, double hz)
{
    const double detuningHz = (referenceHz - x.fsHz) + offsetHz;
    return {x.rmOhm, kTwoPi * x.lmH * detuningHz * (2 * x.fsHz + detuningHz) / hz};
}

}  // namespace

Chain ChainOf(const Circuit& circuit, double referenceHz, double offsetHz)
{
    const double hz = referenceHz + offsetHz;
    const double omega = kTwoPi * hz;
    Chain chain;
    Abcd& m = chain.matrix;
    Abcd& dm = chain.slope;
    // The product rule, element by element: d(M·E) = dM·E + M·dE. The slope
    // first, since it needs M as it was before this element.
    const auto series = [&](Complex z, Complex dz) {
        dm.b += dm.a * z + m.a * dz;
        dm.d += dm.c * z + m.c * dz;
        AppendSeries(m, z);
    };
    const auto shunt = [&](Complex y, Complex dy) {
        dm.a += dm.b * y + m.b * dy;
        dm.c += dm.d * y + m.d * dy;
        AppendShunt(m, y);
    };
    // A ladder's crystals are mostly alike: one impedance serves a run of
    // them. The parts are tested in the order MatrixOf tests them, and why.
    const CrystalParameters* lastCrystal = nullptr;
    Complex crystal, crystalSlope;
    const std::vector<Element>& elements = circuit.elements;
    for (std::size_t i = 1; i + 1 < elements.size(); ++i) {
        const Element& e = elements[i];
        const ElementKind kind = e.kind;
        if (kind == ElementKind::Crystal) {
            const CrystalParameters& x = e.crystal;
            if (!lastCrystal || !(*lastCrystal == x)) {
                const Complex motional = Motional(x, referenceHz, offsetHz, hz);
                const Complex across = 1.0 + Complex{0, omega * x.c0F} * motional;
                // dX/dω = L + 1/(ω²Cm) = L (1 + ωs²/ω²): both terms positive.
                const Complex dMotional{0, x.lmH * (1 + (x.fsHz / hz) * (x.fsHz / hz))};
                crystalSlope = (dMotional - Complex{0, x.c0F} * motional * motional) / (across * across);
                crystal = motional / across;
                lastCrystal = &x;
            }
            series(crystal, crystalSlope);
        } else if (kind == ElementKind::ShuntC) {
            shunt(Complex{0, omega * e.value}, Complex{0, e.value});
        } else if (kind == ElementKind::SeriesC) {
            series(Complex{0, -1 / (omega * e.value)}, Complex{0, 1 / (omega * omega * e.value)});
        } else if (kind == ElementKind::SeriesL) {
            series(Complex{e.lossOhm, omega * e.value}, Complex{0, e.value});
        } else if (kind == ElementKind::ShuntL) {
            const Complex z{e.lossOhm, omega * e.value};
            shunt(1.0 / z, Complex{0, -e.value} / (z * z));
        } else {
            shunt(Complex{1 / e.value}, 0);  // a termination between the ends
        }
    }
    return chain;
}

Abcd MatrixOf(const Circuit& circuit, double referenceHz, double offsetHz)
{
    // ChainOf's matrix without the slope: S21 alone, as a synthesis sweeps
    // it thousands of times, in a loop tight enough to cost what the ladder
    // of identical crystals once did (the same products, written out where
    // a factor is real or imaginary).
    const double hz = referenceHz + offsetHz;
    const double omega = kTwoPi * hz;
    Abcd m;
    const CrystalParameters* lastCrystal = nullptr;
    Complex crystal;
    const std::vector<Element>& elements = circuit.elements;
    // Tests in the order a ladder's parts are most common, not a switch:
    // its jump through a table is mispredicted often enough along a ladder
    // to cost a third of the time.
    for (std::size_t i = 1; i + 1 < elements.size(); ++i) {
        const Element& e = elements[i];
        const ElementKind kind = e.kind;
        if (kind == ElementKind::Crystal) {
            const CrystalParameters& x = e.crystal;
            if (!lastCrystal || !(*lastCrystal == x)) {
                const Complex motional = Motional(x, referenceHz, offsetHz, hz);
                // Zm / (1 + jωC0·Zm) by the conjugate: a complex division is
                // a library call that scales against overflow, which these
                // values never come near.
                const Complex across = 1.0 + Complex{0, omega * x.c0F} * motional;
                crystal = motional * std::conj(across) / std::norm(across);
                lastCrystal = &x;
            }
            AppendSeries(m, crystal);
        } else if (kind == ElementKind::ShuntC) {
            AppendShuntSusceptance(m, omega * e.value);
        } else if (kind == ElementKind::SeriesC) {
            AppendSeriesReactance(m, -1 / (omega * e.value));
        } else if (kind == ElementKind::SeriesL) {
            AppendSeries(m, Complex{e.lossOhm, omega * e.value});
        } else if (kind == ElementKind::ShuntL) {
            AppendShunt(m, 1.0 / Complex{e.lossOhm, omega * e.value});
        } else {
            const double g = 1 / e.value;  // a termination between the ends
            m.a += m.b * g;
            m.c += m.d * g;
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

}  // namespace detail

namespace {

using detail::Terminated;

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
    const detail::Abcd m = detail::MatrixOf(circuit, referenceHz, offsetHz);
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
    // From the squared magnitude: |z| costs a hypot, which the sweeps of a
    // synthesis pay thousands of times over.
    return 10 * std::log10(t.numerator * t.numerator / std::norm(t.denominator));
}

std::vector<double> SweepOffsets(double loOffsetHz, double hiOffsetHz, int points)
{
    std::vector<double> offsets;
    if (points < 1)
        return offsets;
    offsets.reserve(static_cast<std::size_t>(points));
    const double span = hiOffsetHz - loOffsetHz;
    for (int i = 0; i < points; ++i) {
        // Each offset from the ends, not by adding steps, so no error builds
        // up and the last one is hiOffsetHz exactly.
        offsets.push_back(i == 0                ? loOffsetHz
                          : i == points - 1     ? hiOffsetHz
                                                : loOffsetHz + span * i / (points - 1));
    }
    return offsets;
}

std::vector<response::CurvePoint> SweepCircuit(const Circuit& circuit, double referenceHz, double loOffsetHz,
                                               double hiOffsetHz, int points)
{
    std::vector<response::CurvePoint> curve;
    for (double offset : SweepOffsets(loOffsetHz, hiOffsetHz, points))
        curve.push_back({offset, S21Db(circuit, referenceHz, offset)});
    return curve;
}

}  // namespace rx57::circuit
