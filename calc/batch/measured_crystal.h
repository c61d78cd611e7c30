// One crystal of a builder's batch as measured: either the three readings
// of the main window's oscillator (its Lm then follows from the batch's
// load difference) or fs with Lm from a network analyser, and what else
// was measured of it. What is missing takes the workbench's defaults.
#pragma once

#include <optional>
#include <string>

namespace rx57::batch {

struct MeasuredCrystal {
    std::string id;
    double fsKhz = 0;
    std::optional<double> f20Khz, f30Khz;  // both or neither
    std::optional<double> lmH;             // measured; wins over the readings
    std::optional<double> c0Pf;
    std::optional<double> rmOhm;           // wins over q
    std::optional<double> q;
};

}  // namespace rx57::batch
