// The circuit underneath a Simulation: a chain of identical crystals and
// capacitors between a source and a load resistance. Kept apart from the
// design table so that tests can build any ladder by hand.
#pragma once

#include <complex>
#include <vector>

namespace rx57::response::detail {

struct CrystalModel {
    double fsHz = 0;   // series resonance
    double lmH = 0;    // motional inductance
    double rmOhm = 0;  // motional resistance; 0 gives a lossless crystal
    double c0F = 0;    // holder capacitance, in parallel with the motional arm
};

enum class Part { Crystal, Series, Shunt };

struct Element {
    Part part;
    double farads;  // the capacitor of a Series or Shunt element
};

struct Ladder {
    CrystalModel crystal;
    std::vector<Element> elements;  // from the source to the load
    double sourceOhms = 0;
    double loadOhms = 0;
};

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

std::complex<double> CrystalImpedance(const CrystalModel& crystal, double offsetHz);

// The chain matrix of the elements alone, without the terminations.
Abcd ChainMatrix(const Ladder& ladder, double offsetHz);

// 20 log10 |S21| between the source and load resistances.
double S21Db(const Ladder& ladder, double offsetHz);

}  // namespace rx57::response::detail
