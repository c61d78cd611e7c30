// A network analyser's sweep of a two-port as RX57 uses it: the four
// S-parameters at each frequency, normalised to one reference resistance.
// What Touchstone files hold once read, and what the crystal fit takes.
#pragma once

#include <complex>
#include <vector>

namespace rx57::vna {

struct SweepPoint {
    double hz = 0;
    std::complex<double> s11, s21, s12, s22;
};

struct TwoPortSweep {
    double referenceOhm = 50;        // every port's
    bool onePort = false;            // an .s1p: only s11 holds data
    std::vector<SweepPoint> points;  // by rising frequency
};

}  // namespace rx57::vna
