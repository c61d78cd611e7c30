// The five values a calculation run keeps between runs. The window owns one
// set; a run writes them as it goes, so a run that stops early leaves the
// values it had already stored.
#pragma once

#include "calc/units.h"

namespace rx57 {

struct WorkingValues {
    double CnFactor = 0;  // numerator of Cn, 48400
    double B = 0;         // bandwidth at -6 dB, kHz
    double Fs = 0;        // series resonance, kHz
    double Lm = 0;        // motional inductance, H
    double Cn = 0;        // normalised capacitance, pF

    double FsHz() const { return HzOfKhz(Fs); }
    double BandwidthHz() const { return HzOfKhz(B); }
};

}  // namespace rx57
