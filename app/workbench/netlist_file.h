// The design as a SPICE netlist file over the sweep a tab plots: what
// "Uložit SPICE…" writes in every tab.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "calc/circuit/circuit.h"
#include "calc/response/filter_response.h"

namespace rx57::app {

// `curve`'s offsets are from `fsHz`; the failure for the user, or nothing.
std::optional<QString> SaveNetlist(const QString& path, const circuit::Circuit& circuit, double fsHz,
                                   const std::vector<response::CurvePoint>& curve);

}  // namespace rx57::app
