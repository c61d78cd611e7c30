// Low-pass prototype element values g0 … g(n+1) of a doubly terminated
// ladder, the first step of every synthesized design.
#pragma once

#include <vector>

namespace rx57::synthesis {

// Band edge (ω = 1) at the -3 dB point; g0 = g(n+1) = 1.
std::vector<double> ButterworthPrototype(int n);

// Band edge at the ripple bandwidth (the response is -rippleDb there).
std::vector<double> ChebyshevPrototype(int n, double rippleDb);

// Maximally flat group delay between equal terminations (g0 = g(n+1) = 1),
// from the Bessel polynomial; scaled so that the -3 dB point is at ω = 1.
std::vector<double> BesselPrototype(int n);

// |S21|² of the prototype ladder between its terminations at the
// normalised frequency ω; an independent check of any g-value set.
double PrototypePowerGain(const std::vector<double>& g, double omega);

}  // namespace rx57::synthesis
