/*
 * Writes a circuit as a netlist by walking its elements from source to load and numbering a new
 * node after each series part. Crystals are gathered first, so that their subcircuits stand at the
 * top and the walk can refer to them by number. One Names object serves all the top-level cards
 * except V1, which keeps their names apart. The resistors and the source at both ends come from
 * the first and last elements, which the walk itself leaves out.
 */
#include "spice_netlist.h"

#include "calc/units.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <set>
#include <vector>

namespace rx57::circuit {

namespace {


// The shortest text that reads back as the same double, "." whatever the
// locale says.
std::string Number(double value)
{
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

// Compares exactly, with no tolerance: crystals that differ in the last digit of one parameter get
// subcircuits of their own.
bool SameCrystal(const CrystalParameters& a, const CrystalParameters& b)
{
    return a.fsHz == b.fsHz && a.lmH == b.lmH && a.c0F == b.c0F && a.rmOhm == b.rmOhm;
}

// SPICE knows an element's kind by its first letter, and its names must
// differ (in any case): the builder's name where its letter is right,
// the letter put in front where not, a number after a name seen before.
class Names {
public:
    std::string For(char letter, const std::string& wanted)
    {
        // `letter` must be upper case, since only the name's first character is raised before
        // comparing. For 'C', "c1" stays as it is and "M1" becomes "C_M1".
        std::string name = !wanted.empty() && std::toupper(static_cast<unsigned char>(wanted.front())) == letter
                               ? wanted
                               : std::string(1, letter) + "_" + wanted;
        std::string unique = name;
        // Counts up until the name is free: a second "C1" becomes "C1_2" and a third "C1_3". The
        // test uses the upper-case form, so "c1" also collides with "C1".
        for (int n = 2; taken_.count(Upper(unique)) != 0; ++n)
            unique = name + "_" + std::to_string(n);
        taken_.insert(Upper(unique));
        return unique;
    }

private:
    static std::string Upper(std::string text)
    {
        // The character is taken as unsigned because std::toupper is undefined for negative
        // values, which the bytes of a UTF-8 name can have.
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return text;
    }
    std::set<std::string> taken_;
};

std::string Subcircuit(const std::string& name, const CrystalParameters& crystal)
{
    // The motional capacitance follows from resonance, Cm = 1 / (ω²·Lm). For 10 MHz and 10 mH that
    // is about 25.3 fF.
    const double cm = 1 / (std::pow(kTwoPi * crystal.fsHz, 2) * crystal.lmH);
    std::string text = "* fs = " + Number(crystal.fsHz) + " Hz\n.subckt " + name + " a b\n";
    text += "Lm a m " + Number(crystal.lmH) + "\n";
    // Without a resistance the inner node r is dropped and Cm ends on b, so no resistor of zero
    // ohms is written.
    if (crystal.rmOhm > 0) {
        text += "Cm m r " + Number(cm) + "\n";
        text += "Rm r b " + Number(crystal.rmOhm) + "\n";
    } else {
        text += "Cm m b " + Number(cm) + "\n";
    }
    if (crystal.c0F > 0)
        text += "C0 a b " + Number(crystal.c0F) + "\n";
    return text + ".ends " + name + "\n";
}

}  // namespace

std::string SpiceNetlist(const Circuit& circuit, const SpiceSweep& sweep, std::string_view title)
{
    const std::vector<Element>& elements = circuit.elements;
    std::string text = "* " + std::string(title) + "\n";
    if (elements.size() < 2)
        return text + ".end\n";
    // These two set the source's amplitude: 50 Ω and 200 Ω give 2·√0.25 = 1 V.
    const double rs = elements.front().value;
    const double rl = elements.back().value;

    std::vector<CrystalParameters> crystals;
    // Finds the crystal's place in the list or adds it at the end. The first use below fills the
    // list; the one in the walk only looks up.
    const auto crystalIndex = [&](const CrystalParameters& c) {
        const auto found = std::ranges::find_if(crystals, [&](const CrystalParameters& k) { return SameCrystal(k, c); });
        if (found != crystals.end())
            return static_cast<std::size_t>(found - crystals.begin());
        crystals.push_back(c);
        return crystals.size() - 1;
    };
    // Has to finish before the subcircuits are written, or a crystal card could name an XTAL that
    // has no definition.
    for (const Element& e : elements)
        if (e.kind == ElementKind::Crystal)
            crystalIndex(e.crystal);
    for (std::size_t i = 0; i < crystals.size(); ++i)
        text += Subcircuit("XTAL" + std::to_string(i + 1), crystals[i]);

    // The count is needed before the walk, because the node after the last series part is called
    // "out" rather than by its number.
    const std::size_t seriesCount = static_cast<std::size_t>(std::ranges::count_if(elements, [](const Element& e) {
        return e.kind == ElementKind::SeriesC || e.kind == ElementKind::SeriesL || e.kind == ElementKind::Crystal;
    }));
    std::size_t node = 0;
    const auto nodeName = [&](std::size_t n) {
        // The test for "out" comes first: without series parts node 0 is both input and output,
        // and the source's resistor and the load must meet there.
        return n == seriesCount ? std::string("out") : n == 0 ? std::string("in") : "n" + std::to_string(n);
    };
    Names names;
    int internal = 0;
    const auto lossyInductor = [&](const Element& e, const std::string& from, const std::string& to) {
        if (e.lossOhm <= 0)
            return names.For('L', e.name) + " " + from + " " + to + " " + Number(e.value) + "\n";
        // The i prefix keeps the node inside a lossy inductor apart from the n nodes. It does not
        // advance `node`, so seriesCount still holds.
        const std::string middle = "i" + std::to_string(++internal);
        return names.For('L', e.name) + " " + from + " " + middle + " " + Number(e.value) + "\n" +
               names.For('R', e.name) + " " + middle + " " + to + " " + Number(e.lossOhm) + "\n";
    };

    // S21 = 2·V(out)/Vs·√(Rs/Rl): with Vs = 2·√(Rs/Rl), V(out) is S21.
    text += "V1 src 0 AC " + Number(2 * std::sqrt(rs / rl)) + "\n";
    // RIN is claimed before the walk, so an element that bears the same name becomes RIN_2.
    text += names.For('R', "RIN") + " src " + nodeName(0) + " " + Number(rs) + "\n";
    for (std::size_t i = 1; i + 1 < elements.size(); ++i) {
        const Element& e = elements[i];
        const std::string here = nodeName(node);
        switch (e.kind) {
        case ElementKind::Termination:
            text += names.For('R', e.name) + " " + here + " 0 " + Number(e.value) + "\n";
            break;
        case ElementKind::ShuntC:
            text += names.For('C', e.name) + " " + here + " 0 " + Number(e.value) + "\n";
            break;
        case ElementKind::ShuntL:
            text += lossyInductor(e, here, "0");
            break;
        case ElementKind::SeriesC:
            // `here` was fetched before node moves on, so the part spans the old node and the new
            // one. Shunt parts leave node alone and gather on the same one.
            text += names.For('C', e.name) + " " + here + " " + nodeName(++node) + " " + Number(e.value) + "\n";
            break;
        case ElementKind::SeriesL: {
            const std::string next = nodeName(++node);
            text += lossyInductor(e, here, next);
            break;
        }
        case ElementKind::Crystal:
            text += names.For('X', e.name) + " " + here + " " + nodeName(++node) + " XTAL" +
                    std::to_string(crystalIndex(e.crystal) + 1) + "\n";
            break;
        }
    }
    text += names.For('R', "ROUT") + " " + nodeName(node) + " 0 " + Number(rl) + "\n";
    // Between series capacitors and crystals a node has no path to ground
    // at DC, and a simulator's operating point (ngspice's interactive run,
    // LTspice) fails on it. 1 TΩ gives it one and moves S21 by less than
    // 1e-8 dB.
    if (seriesCount >= 2)
        text += "* DC paths for the operating point\n";
    // Only the nodes between series parts need this; "in" and "out" already reach ground through
    // the end resistors. Three series parts give RDCn1 and RDCn2.
    for (std::size_t n = 1; n < seriesCount; ++n)
        text += names.For('R', "RDC" + nodeName(n)) + " " + nodeName(n) + " 0 1e12\n";
    // At least two points are asked for, whatever the sweep says, so that both ends of the range
    // are run.
    text += ".ac lin " + std::to_string(std::max(sweep.points, 2)) + " " + Number(sweep.startHz) + " " +
            Number(sweep.stopHz) + "\n";
    text += "* S21 in dB\n.print ac vdb(out)\n.end\n";
    return text;
}

}  // namespace rx57::circuit
