// Parts as the tests know them, in picofarads and microhenries, put into
// the circuit's farads and henries the way the program puts a builder's
// values: through their decimal text, so that 47 pF is exactly 47e-12.
#pragma once

#include "calc/circuit/unit_scale.h"

namespace rx57::test {

inline double Pf(double pf) { return circuit::FaradsFromPf(pf); }
inline double Uh(double uh) { return circuit::HenriesFromUh(uh); }

}  // namespace rx57::test
