// Doubly terminated all-pole ladders from their transfer function: the
// shared route of the Bessel, Gaussian and linear-phase prototypes, and the
// types' own design steps for timing them without the cache.
#pragma once

#include <complex>
#include <functional>
#include <optional>
#include <vector>

namespace rx57::synthesis::allpole {

using Real = long double;
using Poly = std::vector<Real>;  // ascending powers
using ExtendedComplex = std::complex<Real>;

constexpr int kFewestElements = 2;
constexpr int kMostElements = 20;

// E(s) of the given order with E(0) = 1, in a frequency scale that changes
// smoothly with the order (the ladders of neighbouring orders predict the
// next one's); empty when the type has no such E.
using DenominatorOfOrder = std::function<Poly(int order)>;

// g0 … g(n+1) of the ladder with |S21|² = 1/|E(jω)|² between equal unit
// terminations, its -3 dB point moved to ω = 1; empty when E is not
// realisable or the synthesis does not settle.
std::vector<double> LadderPrototype(int n, const DenominatorOfOrder& denominator);

// The ω where |E(jω)|² = 2, for E whose |E(jω)|² rises monotonically from 1.
Real HalfPowerFrequency(const Poly& e);

// p(factor·x) as a polynomial in x.
Poly ScaleVariable(Poly p, Real factor);

// Roots of p (degree ≥ 1), found after scaling them to near the unit circle.
std::vector<ExtendedComplex> Roots(const Poly& p);

// Whether |E(jω)| ≥ 1 at every ω: a passive ladder between equal
// terminations passes at most all the power.
bool PassiveBetweenEqualTerminations(const Poly& e);

// Solves m·x = rhs by elimination with partial pivoting; m is row-major.
Poly SolveLinear(std::vector<Poly> m, Poly rhs);

// Each (type, n, parameter) computed once for the whole program, whichever
// thread asks first; later calls copy the stored values.
std::optional<std::vector<double>> Cached(int type, int n, double parameter,
                                          const std::function<std::optional<std::vector<double>>()>& compute);

// The types' design steps, uncached; for the benchmark.
std::vector<double> ComputeBessel(int n);
std::optional<std::vector<double>> ComputeGaussian(int n);
std::optional<std::vector<double>> ComputeTransitionalGaussian(int n, double edgeDb);
std::optional<std::vector<double>> ComputeLinearPhase(int n, double errorDegrees);

}  // namespace rx57::synthesis::allpole
