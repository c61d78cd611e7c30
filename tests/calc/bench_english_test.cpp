// The bench's words from the core in English: a refused Touchstone file, a
// refused ladder file, a diagnosis's finding and problem, and a fit's
// complaint, each with every number the Czech gives, in the same order.
// Its own program: the catalogue it installs stays for the process.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/english_text.h"
#include "calc/alignment/comparison.h"
#include "calc/alignment/diagnosis.h"
#include "calc/alignment/ladder_csv_read.h"
#include "calc/texts.h"
#include "calc/vna/crystal_fit.h"
#include "calc/vna/touchstone.h"
#include "settings/language.h"

namespace rx57::bench_english_tests {
namespace {

using rx57::test::HasCzechLetter;
using rx57::test::NumbersIn;

// Holds a function rather than a finished string because each text is asked for twice, once with
// the English catalogue in place and once without it.
struct Case {
    std::string label;
    std::function<std::string()> text;
    std::string english;
};

// Gives "read" when the file is accepted, so a case whose file no longer fails shows up as a plain
// text mismatch instead of dereferencing an empty error.
std::string TouchstoneRefusal(std::string_view file)
{
    // A two-port point is a frequency and four complex numbers, 1 + 4 * 2 = 9 numbers, which is
    // the count the first case falls one short of.
    const vna::TouchstoneResult read = vna::ReadTouchstone(file, vna::PortsFromName::Two);
    return read.error ? vna::TouchstoneErrorText(*read.error) : "read";
}

std::string LadderRefusal(std::string_view csv)
{
    const alignment::LadderCsvResult read = alignment::ReadLadderCsv(csv);
    return read.error ? alignment::LadderCsvErrorText(*read.error) : "read";
}

// Filled in by hand, without running a diagnosis. The numbers agree with each other: 110 is 10 %
// over 100, and 100 * 100 / 110 = 90.91. With secondPf set, the text offers a pair, 82 + 8.2.
alignment::Finding CapacitorOff()
{
    alignment::Finding f;
    f.name = "C2";
    f.quantity = alignment::DiagnosedQuantity::CapacitancePf;
    f.designed = 100;
    f.estimated = 110;
    f.changePct = 10;
    f.significant = true;
    f.remedy = alignment::Remedy::ReplaceCapacitor;
    f.exactPf = 90.91;
    f.standardPf = 82;
    f.secondPf = 8.2;
    return f;
}

// The text gives the difference, 8998500 - 8998020 = 480 Hz, and not the two frequencies. secondPf
// keeps its default, and the sentence names a single capacitor.
alignment::Finding MeshLow()
{
    alignment::Finding f;
    f.name = "X3";
    f.quantity = alignment::DiagnosedQuantity::FsHz;
    f.designed = 8998500;
    f.estimated = 8998020;
    f.significant = true;
    f.remedy = alignment::Remedy::AddSeriesTrim;
    f.exactPf = 164.2;
    f.standardPf = 150;
    return f;
}

TEST(BenchEnglish, SaysWhatTheCzechSaysWithItsNumbers)
{
    const std::vector<Case> cases = {
        {"touchstone_point_short_of_numbers",
         [] { return TouchstoneRefusal("# Hz S RI R 50\n4433000 0.1 0 0.9 0 0.1 0 0.1\n"); },
         "Line 2: the point has 8 numbers instead of 9."},
        {"touchstone_frequency_falls",
         [] { return TouchstoneRefusal("# Hz S RI R 50\n4433100 1 0 1 0 1 0 1 0\n4433000 1 0 1 0 1 0 1 0\n"); },
         "Line 3: the frequency “4433000” is not above the previous point's frequency; frequencies must rise."},
        {"ladder_value_not_a_number",
         [] { return LadderRefusal("element,name,c_pf,l_uh,r_ohm,fs_hz,lm_h,c0_pf,rm_ohm\n"
                                   "termination,R1,,,50,,,,\nshunt_c,C1,abc,,,,,,\n"); },
         "Line 3, column 3 (c_pf): “abc” is not a number."},
        {"capacitor_replaced_by_a_pair", [] { return alignment::FindingText(CapacitorOff()); },
         "C2: 110 pF in the circuit instead of 100 pF (+10 %). Replace it with 82 pF + 8.2 pF in parallel "
         "(exactly 90.91 pF)."},
        {"mesh_low_gets_a_trim", [] { return alignment::FindingText(MeshLow()); },
         "X3: resonance 480 Hz lower than it should be. Wire 150 pF (exactly 164.2 pF) in series with the crystal."},
        {"diagnosis_of_too_few_points",
         [] { return alignment::DiagnosisProblemText(alignment::DiagnosisProblem::TooFewPoints); },
         "The measurement has fewer than " + std::to_string(alignment::kFewestDiagnosisPoints) +
             " points; that is not enough to analyse the filter."},
        {"crystal_fit_of_three_points",
         [] { return vna::CrystalFitErrorText({vna::CrystalFitProblem::TooFewPoints, 0, 3}); },
         "The measurement has only 3 points; fitting the crystal's equivalent circuit needs at least 10 points."},
    };
    // Must come before any text is made. It is an assertion that stops the test, since the
    // comparisons below mean nothing if English was not installed.
    ASSERT_TRUE(settings::SpeakLanguage(settings::Language::English));
    std::vector<std::string> english;
    // All English texts are collected before the catalogue is removed; the same functions called
    // afterwards answer in Czech.
    for (const Case& c : cases)
        english.push_back(c.text());
    InstallTextCatalogue(nullptr);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].label);
        const std::string czech = cases[i].text();
        EXPECT_EQ(english[i], cases[i].english);
        EXPECT_FALSE(HasCzechLetter(english[i]));
        // Guards the next check: if the catalogue were still in place, both texts would be English
        // and their numbers would agree trivially.
        EXPECT_TRUE(HasCzechLetter(czech)) << czech;
        EXPECT_EQ(NumbersIn(english[i]), NumbersIn(czech)) << english[i] << "\n" << czech;
    }
}

}  // namespace
}  // namespace rx57::bench_english_tests
