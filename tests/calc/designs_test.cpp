/*
 * Compares the lines that each filter design adds to the report with the worked example, and
 * checks the table of designs that those lines come from. The calculating tests go through
 * DesignLines, which runs CalcFilter on a fresh report, and vary their own copy of the default
 * working values. Where a test needs the number within a line, it pairs the printed line with the
 * table line at the same position and cuts off that label. The last two tests calculate nothing
 * and read the table alone: its order, its lookups and its schematics.
 */
#include "calc/calc_filter.h"
#include "calc/designs.h"
#include "tests/calc/default_working_values.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rx57 {
namespace {

using test::DefaultWorkingValues;

// Cn reaches CalcFilter both as an argument and inside the values. Taking both from the same
// object keeps them equal, so a test that varies Cn has to change it there.
std::vector<std::string> DesignLines(int filterIndex, const WorkingValues& values)
{
    Report report;
    CalcFilter(filterIndex, values.Cn, values, report);
    return report.Lines();
}

struct DesignCase {
    const char* name;
    int filterIndex;
    // Compared to the last character, so the irregular spacing, accents and missing "=" signs are
    // part of the expected text. Making them uniform here would break the match with the report.
    std::vector<std::string> lines;
};

class WorkedExample : public testing::TestWithParam<DesignCase> {};

TEST_P(WorkedExample, AppendsTheDesignLinesOfTheDefaultInputs)
{
    EXPECT_EQ(DesignLines(GetParam().filterIndex, DefaultWorkingValues()), GetParam().lines);
}

// Capacitors are multiples of Cn, normally printed to one decimal with a trailing zero dropped. CG
// is 0.494 * 44.55534210577547 = 22.0103390002531, which the 6-crystal design prints in full and
// the larger ones as 22. The last two cases sit just outside the valid indexes 1 to 8 and must
// leave the report empty.
INSTANTIATE_TEST_SUITE_P(
    DefaultInputs, WorkedExample,
    testing::Values(
        DesignCase{"Crystals2", 1,
                   {" C  = 27.3 pF", " CG na zem, nahrazuje C = 19.9 pF", " Impedance R = 727 ohm",
                    " Impedance RG při použití CG = 1807 ohm"}},
        DesignCase{"Crystals3", 2,
                   {" C1 na zem = 31.2 pF", " CS seriový = 31.2 pF",
                    " CG na zem, nahrazuje CS = 20.9 pF", " Impedance R  = 558 ohm",
                    " Impedance RG při použití CG = 1715 ohm"}},
        DesignCase{"Crystals4", 3,
                   {" C1 na zem = 31.7 pF", " C2 na zem = 36.8 pF", " CS sériový = 36.8 pF",
                    " CG na zem, nahrazuje CS = 21.9 pF", " Impedance R  = 975 ohm",
                    " Impedance RG při použití CG = 1641 ohm"}},
        DesignCase{"Crystals5", 4,
                   {" C1 na zem = 31.9 pF", " C2 na zem = 37.7 pF", " CS2 sériový = 37.7 pF",
                    " CS3 sériový = 204.1 pF", " CG na zem, nahrazuje CS2 = 22 pF",
                    " Impedance R  = 952 ohm", " Impedance RG při použití CG = 1635 ohm"}},
        DesignCase{"Crystals6", 5,
                   {" C1 na zem = 31.9 pF", " C2 na zem = 38.1 pF", " C3 na zem = 38.9 pF",
                    " CS2 sériový = 38.1 pF", " CS3 sériový 178.2 pF",
                    " CG na zem, nahrazuje CS2 = 22.0103390002531 pF", " Impedance R  = 944 ohm",
                    " Impedance RG při použití CG = 1631 ohm"}},
        DesignCase{"Crystals7", 6,
                   {" C1 na zem = 31.9 pF", " C2 na zem = 38.2 pF", " C3 na zem = 39.2 pF",
                    " CS2 sériový = 38.2 pF", " CS3 sériový 171.5 pF", " CS4 sériový 153.3 pF",
                    " CG na zem, nahrazuje CS2 = 22 pF", " Impedance R  = 940 ohm",
                    " Impedance RG při použití CG = 1631 ohm"}},
        DesignCase{"Crystals8", 7,
                   {"C1 na zem = 31.9 pF", "C2 na zem = 38.2 pF", "C3 na zem = 39.3 pF",
                    "C4 na zem = 39.6 pF", "CS2 sériový = 38.2 pF", "CS3 sériový 168.9 pF",
                    "CS4 sériový 146.1 pF", "CG na zem, nahrazuje CS2 = 22 pF",
                    " Impedance R  = 940 ohm", " Impedance RG při použití CG = 1631 ohm"}},
        DesignCase{"Crystals10", 8,
                   {"C1 na zem = 31.9 pF", "C2 na zem = 38.2 pF", "C3 na zem = 39.4 pF",
                    "C4 na zem = 39.8 pF", "C5 na zem = 39.9 pF", "CS2 sériový = 38.2 pF",
                    "CS3 sériový 167.1 pF", "CS4 sériový 142.1 pF", "CS5 sériový 136.8 pF",
                    "CG na zem, nahrazuje CS2 = 22 pF", "R  = 939 ohm",
                    "RG při použití CG = 1631 ohm"}},
        DesignCase{"IndexZeroAppendsNothing", 0, {}},
        DesignCase{"IndexNineAppendsNothing", 9, {}}),
    [](const testing::TestParamInfo<DesignCase>& info) { return info.param.name; });

// Lines "label number unit" of the same value print the same number whatever
// the inputs, because the design stores one double for both.
TEST(Designs, SeriesCapacitorsEqualTheirTwinAtAnyCn)
{
    // Covers one, the default, a larger value, one small enough for rounding to matter, and a
    // negative one.
    for (double cn : {1.0, 44.55534210577547, 123.456789, 0.0617, -44.55534210577547}) {
        WorkingValues values = DefaultWorkingValues();
        values.Cn = cn;
        // The 3-crystal design stands apart from the loop because its twins are C1 and CS; it has
        // no C2. They are its first two lines, and both labels contain "=".
        const auto c3 = DesignLines(2, values);
        EXPECT_EQ(c3[0].substr(c3[0].find('=')), c3[1].substr(c3[1].find('='))) << cn;
        for (int index = 3; index <= 8; ++index) {
            const auto lines = DesignLines(index, values);
            const Design& design = *DesignForFilterIndex(index);
            std::string c2;
            std::string cs;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                // Cuts by the length of the label, since not every label contains "=". What
                // remains is the number with its unit.
                const std::string number = lines[i].substr(design.lines[i].label.size());
                if (design.lines[i].value == Quantity::C2)
                    c2 = number;
                // The twin of C2 is called CS in the 4-crystal design and CS2 in the larger ones.
                if (design.lines[i].value == Quantity::CS || design.lines[i].value == Quantity::CS2)
                    cs = number;
            }
            EXPECT_EQ(c2, cs) << "design " << index << " at Cn " << cn;
        }
    }
}

// Lm and Cn change sign together while B and Fs stay positive. Every number in all eight designs
// must then carry the minus, impedances included.
TEST(Designs, NegativeModelGivesNegativeValuesEverywhere)
{
    WorkingValues values = DefaultWorkingValues();
    values.Lm = -values.Lm;
    values.Cn = -values.Cn;
    for (int index = 1; index <= 8; ++index) {
        const auto lines = DesignLines(index, values);
        const Design& design = *DesignForFilterIndex(index);
        // The character right after the label has to be the minus sign, so this also proves that
        // the label ends exactly where the number begins.
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].at(design.lines[i].label.size()), '-') << lines[i];
    }
}

TEST(Designs, TableRowsMatchTheSizeButtons)
{
    const auto designs = AllDesigns();
    // An assertion that stops the test, because the loop below indexes the eight expected crystal
    // counts by table position.
    ASSERT_EQ(designs.size(), 8u);
    // There is no filter with 9 crystals, so index plus one gives the count only up to index 7;
    // index 8 has 10.
    const int crystals[] = {2, 3, 4, 5, 6, 7, 8, 10};
    for (std::size_t i = 0; i < designs.size(); ++i) {
        EXPECT_EQ(designs[i].filterIndex, static_cast<int>(i) + 1);
        EXPECT_EQ(designs[i].crystals, crystals[i]);
        EXPECT_EQ(designs[i].headerLine, " Filtr " + std::string(designs[i].sizeCaption) + " ");
        // Compares addresses: the lookup must return the row of the table itself, not an equal
        // copy.
        EXPECT_EQ(DesignForCrystals(crystals[i]), &designs[i]);
    }
    EXPECT_EQ(DesignForCrystals(9), nullptr);
}

// The schematic has as many crystals as the design's name says, and names
// only capacitors that the design computes.
TEST(Designs, LaddersMatchTheirDesigns)
{
    for (const Design& design : AllDesigns()) {
        int crystals = 0;
        for (const LadderElement& element : design.ladder) {
            if (element.part == LadderPart::Crystal) {
                ++crystals;
            } else if (element.part != LadderPart::Termination) {
                // Terminations are left out above because they are not capacitors. Every other
                // part that is not a crystal must name one that the design's own list contains.
                bool computed = false;
                for (const DesignCapacitor& capacitor : design.capacitors)
                    computed = computed || capacitor.name == element.capacitor;
                EXPECT_TRUE(computed) << design.routine << " draws " << QuantityName(element.capacitor);
            }
        }
        EXPECT_EQ(crystals, design.crystals) << design.routine;
    }
}

}  // namespace
}  // namespace rx57
