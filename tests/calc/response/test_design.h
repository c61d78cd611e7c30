// The default inputs' working values and a design computed from them, the
// common ground of the response tests.
#pragma once

#include "calc/calc_filter.h"
#include "calc/designs.h"

namespace rx57::response::test {

// As the default inputs (4432.19 4433.33 4433.00 2.4 10) store them.
inline WorkingValues DefaultWorkingValues()
{
    WorkingValues values;
    values.CnFactor = 48400;
    values.B = 2.4;
    values.Fs = 4432.19;
    values.Lm = 0.10212121371361625;
    values.Cn = 44.55534210577547;
    return values;
}

inline DesignValues DefaultDesign(int crystals)
{
    const WorkingValues working = DefaultWorkingValues();
    return ComputeDesign(*DesignForCrystals(crystals), working.Cn, working);
}

}  // namespace rx57::response::test
