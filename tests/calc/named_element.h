// A circuit element with a name and a value, for the tests that build
// circuits by hand.
#pragma once

#include <string>
#include <utility>

#include "calc/circuit/circuit.h"

namespace rx57::test {

inline circuit::Element NamedElement(circuit::ElementKind kind, std::string name, double value)
{
    circuit::Element element;
    element.kind = kind;
    element.name = std::move(name);
    element.value = value;
    return element;
}

}  // namespace rx57::test
