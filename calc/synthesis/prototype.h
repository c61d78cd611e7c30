// Low-pass prototype element values g0 … g(n+1) of a doubly terminated
// ladder, the first step of every synthesized design.
#pragma once

#include <optional>
#include <vector>

namespace rx57::synthesis {

// Band edge (ω = 1) at the -3 dB point; g0 = g(n+1) = 1.
std::vector<double> ButterworthPrototype(int n);

// Band edge at the ripple bandwidth (the response is -rippleDb there).
std::vector<double> ChebyshevPrototype(int n, double rippleDb);

// Maximally flat group delay between equal terminations (g0 = g(n+1) = 1),
// from the Bessel polynomial; scaled so that the -3 dB point is at ω = 1.
std::vector<double> BesselPrototype(int n);

// Cohn's equal-element ladder: every g 1, so every coupling and both end
// Qs are 1 and, around identical crystals, every capacitor is one value.
std::vector<double> CohnPrototype(int n);

// The prototypes below are all-pole ladders like Bessel's: equal
// terminations g0 = g(n+1) = 1, the -3 dB point at ω = 1, n from 2 to 20.
// Each is computed once per program and then copied from a cache. None
// when the type has no realisable ladder of that order.

// Gaussian: |S21|⁻² is exp(a ω²) to its n-th term, Σ (a ω²)^k / k!.
std::optional<std::vector<double>> GaussianPrototype(int n);

// Transitional Gaussian: attenuation proportional to ω², as the Gaussian's,
// down to edgeDb (6 or 12 usually; up to 20), then falling faster than the
// Gaussian of the same order. |S21|⁻² is the polynomial in ω² of degree n,
// 1 at ω = 0 and 2 at ω = 1, with the least largest relative departure
// from exp(ln 2 · ω²) up to that level (where that departure is below
// 1e-13, the Chebyshev series of the exponential there, as close as
// rounding can tell).
std::optional<std::vector<double>> TransitionalGaussianPrototype(int n, double edgeDb);

// Linear phase with equiripple error: the phase of S21 within
// ±errorDegrees (0.05 or 0.5 usually; up to 1) of a straight line over the
// widest band the order allows, touching the limits alternately n times.
// 0.5° has no ladder at the even orders from 12 on, 1° from 6 on: |S21|
// would exceed 1.
std::optional<std::vector<double>> LinearPhasePrototype(int n, double errorDegrees);

// |S21|² of the prototype ladder between its terminations at the
// normalised frequency ω; an independent check of any g-value set.
double PrototypePowerGain(const std::vector<double>& g, double omega);

}  // namespace rx57::synthesis
