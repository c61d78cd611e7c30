// What the stages around a filter see of it besides S21: its group delay
// (ringing on CW and data modes) and its input reflection S11 (the match the
// stage before it sees), and the figures of both across a band.
#pragma once

#include <complex>
#include <optional>

#include "circuit.h"

namespace rx57::circuit {

struct PortResponse {
    std::complex<double> s21;
    std::complex<double> s11;  // at the input, against the source's resistance
    double groupDelayS = 0;    // −d(arg S21)/dω
    double s21Db = 0;          // 20·log10 |S21|, to the bit as S21Db gives it
};

// At referenceHz + offsetHz (see S21Db). The delay comes from the exact
// derivative of the chain matrix, not from a difference of phases. NaNs
// when the circuit does not begin and end with a termination.
PortResponse PortResponseAt(const Circuit& circuit, double referenceHz, double offsetHz);

// The phase of S21 in degrees, (−180, 180]: std::arg gives both ends, which
// are the same phase.
double PhaseDegrees(std::complex<double> s21);

// −20·log10 |S11|: how far below the incident wave the reflected one is.
double ReturnLossDb(const PortResponse& response);

struct PassbandFigures {
    double centreDelayS = 0;
    double largestDelayS = 0;   // inside the band
    double delaySpreadS = 0;    // largest minus smallest inside the band
};

// Across the band from loOffsetHz to hiOffsetHz (the -3 dB edges), sampled
// finely enough that the delay peaks at the edges are caught to far below
// 0.1 %; the centre delay at centreOffsetHz. Nothing for an empty band or
// an unterminated circuit.
std::optional<PassbandFigures> MeasurePassband(const Circuit& circuit, double referenceHz, double loOffsetHz,
                                               double hiOffsetHz, double centreOffsetHz);

// The smallest return loss from loOffsetHz to hiOffsetHz, sampled as finely
// as MeasurePassband samples: the match is read over the passband proper
// (response::PassbandProperOf), narrower than the band the delay is read
// over. Nothing for an empty band or an unterminated circuit.
std::optional<double> WorstReturnLossDb(const Circuit& circuit, double referenceHz, double loOffsetHz,
                                        double hiOffsetHz);

}  // namespace rx57::circuit
