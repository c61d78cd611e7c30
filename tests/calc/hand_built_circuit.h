// Circuits built by hand for the tests that check them against closed
// forms: an element of any kind, a crystal, and the two terminations.
#pragma once

#include <vector>

#include "calc/circuit/circuit.h"

namespace rx57::test {

inline circuit::Element Part(circuit::ElementKind kind, double value, double lossOhm = 0)
{
    circuit::Element element;
    element.kind = kind;
    element.value = value;
    element.lossOhm = lossOhm;
    return element;
}

inline circuit::Element CrystalPart(circuit::CrystalParameters parameters)
{
    circuit::Element element;
    element.kind = circuit::ElementKind::Crystal;
    element.crystal = parameters;
    return element;
}

inline circuit::Circuit Between(double sourceOhm, std::vector<circuit::Element> inner, double loadOhm)
{
    circuit::Circuit circuit;
    circuit.elements.push_back(Part(circuit::ElementKind::Termination, sourceOhm));
    circuit.elements.insert(circuit.elements.end(), inner.begin(), inner.end());
    circuit.elements.push_back(Part(circuit::ElementKind::Termination, loadOhm));
    return circuit;
}

}  // namespace rx57::test
