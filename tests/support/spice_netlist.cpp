#include "spice_netlist.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace rx57::test {

namespace {

// The source's open-circuit amplitude: with equal terminations the load then
// sees 1 V at full transmission.
constexpr double kSourceVolts = 2;

// Shortest round-trip form carries every bit to ngspice, and has no letters
// that ngspice would read as a scale factor.
std::string Number(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string CrystalModel(const LadderElement& crystal, const std::string& name)
{
    const double omega = 2 * std::numbers::pi * crystal.fsHz;
    const double cmFarad = 1 / (omega * omega * crystal.lmHenry);
    std::string text = ".subckt " + name + " a b\n";
    text += "Lm a m " + Number(crystal.lmHenry) + "\n";
    // ngspice turns a 0 ohm resistor into 1 milliohm, so a lossless arm has none.
    if (crystal.rmOhm > 0) {
        text += "Cm m r " + Number(cmFarad) + "\n";
        text += "Rm r b " + Number(crystal.rmOhm) + "\n";
    } else {
        text += "Cm m b " + Number(cmFarad) + "\n";
    }
    if (crystal.c0Pf > 0)
        text += "C0 a b " + Number(crystal.c0Pf * 1e-12) + "\n";
    return text + ".ends\n";
}

// A coil with its loss resistance between `from` and `to`.
std::string Coil(const LadderElement& coil, const std::string& index, const std::string& from,
                 const std::string& to)
{
    const std::string henry = Number(coil.lUh * 1e-6);
    if (coil.lossOhm == 0)
        return "L" + index + " " + from + " " + to + " " + henry + "\n";
    const std::string inner = "l" + index;
    return "L" + index + " " + from + " " + inner + " " + henry + "\n" + "R" + index + " " + inner + " " + to +
           " " + Number(coil.lossOhm) + "\n";
}

}  // namespace

std::string SpiceNetlist(const Ladder& ladder, double loHz, double hiHz, int points)
{
    std::string models;
    std::string circuit = "V1 src 0 dc 0 ac " + Number(kSourceVolts) + "\n";
    circuit += "RS src n0 " + Number(ladder.sourceOhm) + "\n";
    int node = 0;
    int index = 0;
    for (const LadderElement& element : ladder.path) {
        const std::string here = "n" + std::to_string(node);
        const std::string i = std::to_string(++index);
        circuit += "* " + element.name + "\n";
        switch (element.kind) {
        case LadderElementKind::ShuntC:
            circuit += "C" + i + " " + here + " 0 " + Number(element.cPf * 1e-12) + "\n";
            break;
        case LadderElementKind::ShuntL:
            circuit += Coil(element, i, here, "0");
            break;
        case LadderElementKind::SeriesC:
            circuit += "C" + i + " " + here + " n" + std::to_string(++node) + " " + Number(element.cPf * 1e-12) +
                       "\n";
            break;
        case LadderElementKind::SeriesL:
            circuit += Coil(element, i, here, "n" + std::to_string(++node));
            break;
        case LadderElementKind::Crystal:
            models += CrystalModel(element, "xtal" + i);
            circuit += "X" + i + " " + here + " n" + std::to_string(++node) + " xtal" + i + "\n";
            break;
        }
    }
    const std::string out = "n" + std::to_string(node);
    circuit += "RL " + out + " 0 " + Number(ladder.loadOhm) + "\n";

    // S21 = 2 V(load) / Vsource * sqrt(Rs / RL): the load's power over the
    // power available from the source.
    const double scale = 2 / kSourceVolts * std::sqrt(ladder.sourceOhm / ladder.loadOhm);
    std::string control = ".control\n";
    control += "set wr_singlescale\n";
    // wrdata writes numdgt + 1 significant digits; the default is 8.
    control += "set numdgt=15\n";
    control += "ac lin " + std::to_string(points) + " " + Number(loHz) + " " + Number(hiHz) + "\n";
    control += "let s21 = v(" + out + ") * " + Number(scale) + "\n";
    control += "wrdata " + std::string(kSpiceDataFile) + " s21\n";
    // Without it a batch run with no .print line ends with status 1.
    control += "quit 0\n";
    control += ".endc\n";

    // The circuit is linear, so the operating point is skipped: it costs time,
    // and the nodes between capacitors and crystals have no path to ground.
    return "RX57 ladder\n" + models + circuit + ".option noopac\n" + control + ".end\n";
}

}  // namespace rx57::test
