// The chain matrix of a circuit between its two end terminations, and with
// it, where asked, its derivative by the angular frequency: what S21, S11 and
// the group delay are all made of.
#pragma once

#include "calc/response/ladder_network.h"
#include "circuit.h"

namespace rx57::circuit::detail {

struct Chain {
    response::detail::Abcd matrix;
    response::detail::Abcd slope{0, 0, 0, 0};  // d/dω of each entry, with `withSlope`
};

// At referenceHz + offsetHz, a crystal's detuning taken as (referenceHz −
// fs) + offsetHz (see S21Db).
Chain ChainOf(const Circuit& circuit, double referenceHz, double offsetHz, bool withSlope);

// A circuit that begins and ends with a termination.
bool Terminated(const Circuit& circuit);

}  // namespace rx57::circuit::detail
