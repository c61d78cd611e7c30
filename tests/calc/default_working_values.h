// The working values that the default inputs (4432.19 4433.33 4433.00 2.4 10)
// store, as the worked example gives them.
#pragma once

#include "calc/working_values.h"

namespace rx57::test {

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

}  // namespace rx57::test
