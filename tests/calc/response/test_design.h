// The default inputs' working values and a design computed from them, the
// common ground of the response tests.
#pragma once

#include "calc/calc_filter.h"
#include "calc/designs.h"
#include "tests/calc/default_working_values.h"

namespace rx57::response::test {

using rx57::test::DefaultWorkingValues;

inline DesignValues DefaultDesign(int crystals)
{
    const WorkingValues working = DefaultWorkingValues();
    return ComputeDesign(*DesignForCrystals(crystals), working.Cn, working);
}

}  // namespace rx57::response::test
