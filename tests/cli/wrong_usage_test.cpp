// Wrong command lines of every mode, as a script or a user types them: each
// is refused with status 2 and two lines of Czech on standard error.
#include "tests/cli/wrong_usage.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rx57::wrong_usage_tests {
namespace {

// Unlike the lists passed through WithFields in the tolerance tests, `arguments` gets nothing
// added when the case runs, so a case that needs the five fields must build them in with
// AroundFields.
struct WrongLine {
    const char* name;
    std::vector<std::string> arguments;  // the whole command line
    std::string problem;                 // the first line, after "rx57-report: "
};

// The five field texts of a right report, between the options before and
// the arguments after them.
std::vector<std::string> AroundFields(std::vector<std::string> before, const std::vector<std::string>& after = {})
{
    // These are valid field texts, so the refusal can only come from what a case puts around them.
    for (const char* field : {"4432.19", "4433.33", "4433.00", "2.4", "10"})
        before.emplace_back(field);
    // An option placed in `after` ends the command line and so has no value. {"--synthesize"} with
    // {"--edge"} leaves --edge last; in `before` it would be followed by "4432.19", which could be
    // taken as its value. A bare "1" here makes a sixth field.
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

// One message for four cases: 0, no value at all, "fifty" and 1000001. Zero is outside the range,
// while 1000000 is its last allowed value.
const std::string kFixtureWanted = "--fixture-r potřebuje odpor přípravku v ohmech, větší než 0 a nejvýše 1000000";

class WrongUsage : public testing::TestWithParam<WrongLine> {};

TEST_P(WrongUsage, IsRefusedWithStatus2AndTwoLines)
{
    const WrongLine& c = GetParam();
    // Runs the real program. The file names in the cases are plain text: the expected answer
    // concerns the command line, so it must come before any complaint about a file that cannot be
    // opened.
    test::ExpectWrongUsage(test::RunProcess(RX57_REPORT_PATH, c.arguments), c.problem);
}

// The cases sit close to the limits: 4 and 6 fields around the required 5, 9 crystals in the gap
// between 8 and 10, and 1000001 points for a most of 1000000. An unknown option is quoted whole,
// as in "--colour=red", but a known flag given a value is named without it, so "--ladder=yes" is
// reported as --ladder. ThreeOutputs types its options in another order than the message lists
// them, which shows that the wording does not follow the command line.
INSTANTIATE_TEST_SUITE_P(
    Lines, WrongUsage,
    testing::Values(
        WrongLine{"UnknownOption", AroundFields({"--builds"}), "neznámá volba --builds"},
        WrongLine{"UnknownOptionWithAValue", AroundFields({"--colour=red"}), "neznámá volba --colour=red"},
        WrongLine{"FlagGivenAValue", AroundFields({"--ladder=yes"}), "--ladder nebere žádnou hodnotu"},
        WrongLine{"NothingAtAll", {}, "potřebuje pět hodnot FS F20 F30 B DELTAC, zadáno: 0"},
        WrongLine{"FourFields", {"4432.19", "4433.33", "4433.00", "2.4"},
                  "potřebuje pět hodnot FS F20 F30 B DELTAC, zadáno: 4"},
        WrongLine{"SixFields", AroundFields({}, {"1"}), "potřebuje pět hodnot FS F20 F30 B DELTAC, zadáno: 6"},
        WrongLine{"NineCrystals", AroundFields({"--crystals", "9"}), "--crystals musí být 2, 3, 4, 5, 6, 7, 8 nebo 10"},
        WrongLine{"CrystalsWithoutAValue", AroundFields({}, {"--crystals"}),
                  "--crystals musí být 2, 3, 4, 5, 6, 7, 8 nebo 10"},
        WrongLine{"PointsOverTheMost", AroundFields({"--response", "--points=1000001"}),
                  "--points musí být celé číslo od 2 do 1000000"},
        WrongLine{"QWithoutAValue", AroundFields({"--response"}, {"--q"}),
                  "--q potřebuje činitel jakosti krystalu, větší než 0"},
        WrongLine{"UnknownVariant", AroundFields({"--ladder", "--variant", "rg"}), "--variant musí být r nebo cg"},
        WrongLine{"ThreeOutputs", AroundFields({"--spice", "--ladder", "--response"}),
                  "--response, --ladder a --spice nelze použít spolu"},
        WrongLine{"EdgeWithoutAValue", AroundFields({"--synthesize"}, {"--edge"}), "--edge musí být 3 nebo 6"},
        WrongLine{"BatchWithoutAFile", {"--batch"}, "--batch potřebuje název souboru CSV"},
        WrongLine{"BatchWithoutBandwidth", {"--batch", "krystaly.csv"},
                  "--batch potřebuje --bandwidth B, šířku pásma v kHz"},
        WrongLine{"CapacitorToleranceOverTheWidest", AroundFields({"--tolerance", "--tol-c", "50.5"}),
                  "--tol-c potřebuje toleranci kondenzátorů v %, od 0 do 50"},
        WrongLine{"CrystalWithoutFiles", {"--crystal"}, "--crystal potřebuje aspoň jeden soubor Touchstone (.s2p)"},
        WrongLine{"FixtureOfNoOhms", {"--crystal", "a.s2p", "--fixture-r", "0"}, kFixtureWanted},
        WrongLine{"FixtureWithoutAValue", {"--crystal", "a.s2p", "--fixture-r"}, kFixtureWanted},
        WrongLine{"FixtureNotANumber", {"--crystal", "a.s2p", "--fixture-r", "fifty"}, kFixtureWanted},
        WrongLine{"FixtureOverAMegohm", {"--crystal", "a.s2p", "--fixture-r=1000001"}, kFixtureWanted},
        WrongLine{"AsBatchGivenAValue", {"--crystal", "a.s2p", "--as-batch=yes"}, "--as-batch nebere žádnou hodnotu"},
        WrongLine{"CrystalWithACurve", {"--crystal", "a.s2p", "--response"}, "--response nelze použít s --crystal"},
        WrongLine{"DiagnoseWithoutADesign", {"--diagnose", "filtr.s2p"},
                  "--diagnose potřebuje --design LADDER.csv, zapojení návrhu, podle kterého byl filtr postaven"},
        WrongLine{"DesignWithoutAValue", {"--diagnose", "filtr.s2p", "--design"},
                  "--design potřebuje název souboru CSV se zapojením návrhu"},
        WrongLine{"DiagnoseAndCompare", {"--diagnose", "a.s2p", "--compare", "b.s2p", "--design", "navrh.csv"},
                  "--diagnose a --compare nelze použít spolu ani opakovaně"},
        WrongLine{"SecondSweep", {"--diagnose", "a.s2p", "b.s2p", "--design", "navrh.csv"},
                  "--diagnose a --compare neberou další argumenty, navíc je zadáno „b.s2p“"},
        WrongLine{"CompareWithValues", {"--compare", "filtr.s2p", "--design", "navrh.csv", "--values", "e24"},
                  "--values funguje jen s --diagnose"}),
    [](const testing::TestParamInfo<WrongLine>& info) { return info.param.name; });

}  // namespace
}  // namespace rx57::wrong_usage_tests
