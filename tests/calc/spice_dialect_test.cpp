// The exported netlist stays inside what every SPICE reads the same way, so
// that LTspice (not in Debian, so never run here) takes the cards ngspice
// is tested on: ASCII only, element names unique without regard to case,
// values as plain numbers with no scale suffix (SPICE reads "1M" as milli),
// every subcircuit defined before use, and no dot card beyond the few both
// document. The one card LTspice does not use, `.print`, only names what
// ngspice prints in batch mode.
#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calc/circuit/matching.h"
#include "calc/circuit/spice_netlist.h"
#include "tests/calc/hand_built_circuit.h"

namespace rx57::circuit {
namespace {

using test::Between;
using test::CrystalPart;
using test::Part;

// Splits on runs of white space, so a blank line gives no fields and a field is never empty. The
// test relies on this when it reads f[0][0] after checking only that f is not empty.
std::vector<std::string> Fields(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> fields;
    for (std::string field; in >> field;)
        fields.push_back(field);
    return fields;
}

std::string Lower(std::string text)
{
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, which a signed char can hold.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The number has to use up the whole text. For "1M" from_chars reads 1 and stops at the M, so end
// falls short and the result is false, while "2.2e-11" passes. Empty text fails through the error
// code.
bool PlainNumber(const std::string& text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

struct Case {
    const char* name;
    Circuit circuit;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// A failure then shows the case's name instead of a dump of the circuit.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const CrystalParameters kCrystal{4432190, 0.10212, 4e-12, 28.4};
const CrystalParameters kOtherCrystal{4432260, 0.0987, 3.6e-12, 31};

// Three crystals of two kinds, the first kind used twice, so the netlist must share one subcircuit
// between equal crystals to end up with two definitions.
const Circuit kLadder = Between(1800,
                                {Part(ElementKind::SeriesC, 39e-12), CrystalPart(kCrystal),
                                 Part(ElementKind::ShuntC, 22e-12), CrystalPart(kOtherCrystal),
                                 Part(ElementKind::ShuntC, 22e-12), CrystalPart(kCrystal),
                                 Part(ElementKind::SeriesC, 39e-12)},
                                2400);

class SpiceDialect : public testing::TestWithParam<Case> {};

// Reads the netlist once from top to bottom, as a small parser. What it has seen so far is kept in
// defined, namesInScope and inSubcircuit, which is how the order of the cards gets checked as well
// as their form.
TEST_P(SpiceDialect, UsesOnlyCardsEverySimulatorReads)
{
    const std::string netlist = SpiceNetlist(GetParam().circuit, {4428000, 4440000, 101}, "RX57 - filtr");
    // Without the cast, a byte beyond ASCII would be negative where char is signed and would pass
    // the comparison.
    for (char c : netlist)
        ASSERT_TRUE(static_cast<unsigned char>(c) < 0x80) << "a byte beyond ASCII";

    std::istringstream lines(netlist);
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line.rfind("*", 0), 0u) << "the first line is the title, read as a comment";

    const std::set<std::string> dotCards{".subckt", ".ends", ".ac", ".print", ".end"};
    std::set<std::string> defined;       // subcircuits, in lower case
    std::set<std::string> namesInScope;  // elements, in lower case
    std::string last;
    bool inSubcircuit = false;
    while (std::getline(lines, line)) {
        const std::vector<std::string> f = Fields(line);
        if (f.empty() || f[0][0] == '*')
            continue;
        last = Lower(f[0]);
        if (f[0][0] == '.') {
            EXPECT_TRUE(dotCards.count(last)) << line;
            if (last == ".subckt") {
                ASSERT_EQ(f.size(), 4u) << line;
                EXPECT_TRUE(defined.insert(Lower(f[1])).second) << "defined twice: " << line;
                inSubcircuit = true;
                // Element names are local to a subcircuit, so the set starts afresh at its
                // beginning and again at its end. Two crystal models may then both use the same
                // element name.
                namesInScope.clear();
            } else if (last == ".ends") {
                inSubcircuit = false;
                namesInScope.clear();
            } else if (last == ".ac") {
                // The fields are the card, the kind of sweep, the number of points and the two end
                // frequencies. The count is asserted first because the checks below index into f.
                ASSERT_EQ(f.size(), 5u) << line;
                EXPECT_EQ(f[1], "lin");
                for (std::size_t i = 2; i < f.size(); ++i)
                    EXPECT_TRUE(PlainNumber(f[i])) << line;
            }
            continue;
        }
        EXPECT_TRUE(namesInScope.insert(last).second) << "a name used twice, whatever its case: " << line;
        // The first letter of an element's name tells SPICE its kind, and with it how many fields
        // follow: name, two nodes and a value for R, L and C.
        switch (std::toupper(static_cast<unsigned char>(f[0][0]))) {
        case 'R':
        case 'L':
        case 'C':
            ASSERT_EQ(f.size(), 4u) << line;
            EXPECT_TRUE(PlainNumber(f[3])) << line;
            break;
        case 'V':
            EXPECT_FALSE(inSubcircuit) << line;
            ASSERT_EQ(f.size(), 5u) << line;
            EXPECT_EQ(Lower(f[3]), "ac");
            EXPECT_TRUE(PlainNumber(f[4])) << line;
            break;
        case 'X':
            ASSERT_EQ(f.size(), 4u) << line;
            // Since defined holds only what was read above this line, the lookup demands that the
            // definition comes earlier in the text, not merely somewhere in it.
            EXPECT_TRUE(defined.count(Lower(f[3]))) << "used before it is defined: " << line;
            break;
        default:
            ADD_FAILURE() << "an element SPICE does not share: " << line;
        }
    }
    // Element lines set last too, so any card or element after .end fails here.
    EXPECT_EQ(last, ".end");
    EXPECT_EQ(defined.size(), 2u) << "one subcircuit for each set of crystal parameters";
}

// The matched rows wrap the same ladder in matching sections, which must bring no new subcircuit:
// the count of two holds for them as well.
INSTANTIATE_TEST_SUITE_P(
    Circuits, SpiceDialect,
    testing::Values(Case{"two_kinds_of_crystal", kLadder},
                    Case{"low_pass_matched", WithMatching(kLadder, {50, 100, MatchingForm::LowPass}, 4433900)},
                    Case{"high_pass_matched", WithMatching(kLadder, {75, 60, MatchingForm::HighPass}, 4433900)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rx57::circuit
