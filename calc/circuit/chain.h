// The chain matrix of a circuit between its two end terminations, and with
// it, where asked, its derivative by the angular frequency: what S21, S11 and
// the group delay are all made of.
#pragma once

#include <complex>

#include "circuit.h"

namespace rx57::circuit::detail {

struct Abcd {
    std::complex<double> a{1}, b{0}, c{0}, d{1};
};

// The chain multiplied on the right by a series impedance [[1 Z][0 1]] or a
// shunt admittance [[1 0][Y 1]]: each touches only half of the matrix, which
// keeps a long sweep cheap.
inline void AppendSeries(Abcd& m, std::complex<double> z)
{
    m.b += m.a * z;
    m.d += m.c * z;
}

inline void AppendShunt(Abcd& m, std::complex<double> y)
{
    m.a += m.b * y;
    m.c += m.d * y;
}

// The same for a lossless capacitor: Z = jX, Y = jB. Multiplying by a
// purely imaginary number takes two products, not four and a check for
// NaN; a synthesis spends most of its time in this loop.
inline void AppendSeriesReactance(Abcd& m, double x)
{
    m.b += std::complex<double>{-m.a.imag() * x, m.a.real() * x};
    m.d += std::complex<double>{-m.c.imag() * x, m.c.real() * x};
}

inline void AppendShuntSusceptance(Abcd& m, double b)
{
    m.a += std::complex<double>{-m.b.imag() * b, m.b.real() * b};
    m.c += std::complex<double>{-m.d.imag() * b, m.d.real() * b};
}

struct Chain {
    Abcd matrix;
    Abcd slope{0, 0, 0, 0};  // d/dω of each entry
};

// At referenceHz + offsetHz, a crystal's detuning taken as (referenceHz −
// fs) + offsetHz (see S21Db).
Chain ChainOf(const Circuit& circuit, double referenceHz, double offsetHz);

// The same matrix alone, as cheaply as it can be had.
Abcd MatrixOf(const Circuit& circuit, double referenceHz, double offsetHz);

// A circuit that begins and ends with a termination.
bool Terminated(const Circuit& circuit);

}  // namespace rx57::circuit::detail
