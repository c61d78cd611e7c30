// The transmission of any circuit: each crystal with its own parameters,
// capacitors and inductors as they are, between the resistances of the first
// and the last termination.
#pragma once

#include <complex>
#include <vector>

#include "calc/response/filter_response.h"
#include "circuit.h"

namespace rx57::circuit {

// S21 at `hz` (voltage ratio, with phase). A termination between the two
// ends is a resistance to ground. NaN when the circuit does not begin and
// end with a termination.
std::complex<double> S21(const Circuit& circuit, double hz);

// 20 log10 |S21| at `hz`.
double S21Db(const Circuit& circuit, double hz);

// The same at `referenceHz + offsetHz`. A crystal's detuning is taken as
// (referenceHz - fs) + offsetHz, so with the reference at a crystal's fs the
// offset reaches its motional reactance unrounded, as a Simulation's does.
double S21Db(const Circuit& circuit, double referenceHz, double offsetHz);

// `points` offsets evenly spaced from loOffsetHz to hiOffsetHz, both included.
std::vector<double> SweepOffsets(double loOffsetHz, double hiOffsetHz, int points);

// `points` offsets from referenceHz, evenly spaced from loOffsetHz to
// hiOffsetHz (both included), as response::Sweep spaces them.
std::vector<response::CurvePoint> SweepCircuit(const Circuit& circuit, double referenceHz, double loOffsetHz,
                                               double hiOffsetHz, int points);

}  // namespace rx57::circuit
