#include "tables_coupling.h"

#include <cmath>
#include <numbers>

#include "calc/calc_filter.h"
#include "calc/crystal_model.h"
#include "calc/designs.h"

namespace rx57::synthesis {

std::optional<Coupling> TablesCoupling(int crystals)
{
    const Design* design = DesignForCrystals(crystals);
    if (!design)
        return std::nullopt;
    // Any crystal serves: the coefficients scale with fs, B and Lm, and the
    // normalised coupling does not. These are the main window's defaults.
    const WorkingValues working = WorkingValuesFor(4432.19, 0.1, 2.4);
    const DesignValues values = ComputeDesign(*design, working.Cn, working);

    const double fsHz = working.FsHz();
    const double bandwidthHz = working.BandwidthHz();
    const double cmF = 1 / (std::pow(2 * std::numbers::pi * fsHz, 2) * working.Lm);
    Coupling coupling;
    for (const LadderElement& element : design->ladder)
        if (element.part == LadderPart::Shunt)
            coupling.k.push_back(cmF * fsHz / (values[element.capacitor] * 1e-12 * bandwidthHz));
    const double externalQ = 2 * std::numbers::pi * working.Lm * bandwidthHz / values[Quantity::R];
    coupling.qIn = externalQ;
    coupling.qOut = externalQ;
    return coupling;
}

}  // namespace rx57::synthesis
