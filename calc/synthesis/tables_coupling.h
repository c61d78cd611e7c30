// The main window's table design of one size read back as coupling
// coefficients and external Q, so that it can be redesigned for the holder
// capacitance while keeping its shape.
#pragma once

#include <optional>

#include "coupling.h"

namespace rx57::synthesis {

// Normalised to the bandwidth the table designs for (-6 dB). Nothing for a
// size the tables do not have.
std::optional<Coupling> TablesCoupling(int crystals);

}  // namespace rx57::synthesis
