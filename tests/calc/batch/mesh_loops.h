// A crystal's mesh walked out from it on the complex impedances, here in
// the tests, not by the code that places and trims: each loop's resonance,
// and how far its trim raises it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "calc/circuit/circuit.h"

namespace rx57::test {

inline std::complex<double> PartImpedance(const circuit::Element& e, double hz)
{
    using Complex = std::complex<double>;
    using circuit::ElementKind;
    const double w = 2 * std::numbers::pi * hz;
    switch (e.kind) {
    case ElementKind::SeriesC:
    case ElementKind::ShuntC:
        return 1.0 / Complex{0, w * e.value};
    case ElementKind::SeriesL:
    case ElementKind::ShuntL:
        return Complex{e.lossOhm, w * e.value};
    case ElementKind::Crystal: {
        const circuit::CrystalParameters& x = e.crystal;
        const double cm = 1 / (std::pow(2 * std::numbers::pi * x.fsHz, 2) * x.lmH);
        const Complex arm = Complex{x.rmOhm, w * x.lmH} + 1.0 / Complex{0, w * cm};
        return x.c0F > 0 ? 1.0 / (1.0 / arm + Complex{0, w * x.c0F}) : arm;
    }
    case ElementKind::Termination:
        return e.value;
    }
    return 0;
}

inline bool ClosesLoop(const circuit::Element& e)
{
    using circuit::ElementKind;
    return e.kind == ElementKind::ShuntC || e.kind == ElementKind::ShuntL || e.kind == ElementKind::Termination;
}

// The loop of the crystal at `at`: out to the first shunt part or
// termination on either side, both included; without the series capacitor
// at `skip` if given (a trim taken out). Its resonance: where the loop's
// impedance turns from capacitive to inductive, found by halving a bracket
// between fs and just below the crystal's parallel resonance, where the
// loss turns the crystal's reactance back down (6 kHz above fs without a
// holder).
inline double LoopResonanceHz(const circuit::Circuit& c, std::size_t at, std::size_t skip = SIZE_MAX)
{
    std::size_t lo = at, hi = at;
    while (!ClosesLoop(c.elements[lo]))
        --lo;
    while (!ClosesLoop(c.elements[hi]))
        ++hi;
    const auto imag = [&](double hz) {
        std::complex<double> z = 0;
        for (std::size_t i = lo; i <= hi; ++i)
            if (i != skip)
                z += PartImpedance(c.elements[i], hz);
        return z.imag();
    };
    const circuit::CrystalParameters& x = c.elements[at].crystal;
    const double cm = 1 / (std::pow(2 * std::numbers::pi * x.fsHz, 2) * x.lmH);
    const double fp = x.c0F > 0 ? x.fsHz * std::sqrt(1 + cm / x.c0F) : x.fsHz + 6000;
    double a = x.fsHz, b = fp - (fp - x.fsHz) * 0.05;
    EXPECT_LT(imag(a), 0);
    EXPECT_GT(imag(b), 0);
    for (int i = 0; i < 100; ++i)
        (imag((a + b) / 2) < 0 ? a : b) = (a + b) / 2;
    return (a + b) / 2;
}

inline std::vector<std::size_t> CrystalsOf(const circuit::Circuit& c)
{
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < c.elements.size(); ++i)
        if (c.elements[i].kind == circuit::ElementKind::Crystal)
            at.push_back(i);
    return at;
}

// The most any trim raises its mesh: each loop's resonance with the series
// capacitor just before its crystal (a trim "CT…") and without it.
inline double LargestPullHz(const circuit::Circuit& c)
{
    double largest = 0;
    for (std::size_t at : CrystalsOf(c))
        if (at > 0 && c.elements[at - 1].kind == circuit::ElementKind::SeriesC &&
            c.elements[at - 1].name.rfind("CT", 0) == 0)
            largest = std::max(largest, LoopResonanceHz(c, at) - LoopResonanceHz(c, at, at - 1));
    return largest;
}

}  // namespace rx57::test
