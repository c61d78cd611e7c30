/*
 * Feeds typed texts through Calculate and checks how the run ends, which notices it raises, what
 * the report says and which numbers stay in WorkingValues. Fields holds a valid set of inputs; a
 * test changes only what it is about and passes it to RunWith. The table covers the endings:
 * complete, stopped by a notice, or broken off by an arithmetic error with the report written so
 * far. The tests after it pin down exact texts, stored values and how often the filter index is
 * asked for.
 */
#include "calc/calculation.h"
#include "calc/captions.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace rx57 {
namespace {

// Texts, not numbers, because reading them is part of what is tested. The defaults are in the
// expected order: fs lowest, f20 highest, f30 between them.
struct Fields {
    std::string fs = "4432.19";
    std::string f20 = "4433.33";
    std::string f30 = "4433.00";
    std::string b = "2.4";
    std::string deltaC = "10";
};

// Calculate takes the index as a function and may call it more than once; this one gives the same
// answer each time. The values belong to the caller, who can look at them after a failed run too.
RunOutcome RunWith(const Fields& f, int filterIndex, WorkingValues& values)
{
    const RunInput input{f.fs, f.f20, f.f30, f.b, f.deltaC, kCaptionSeries, kCaption20p, kCaption30p};
    return Calculate(input, [=] { return filterIndex; }, values);
}

// Starts from fresh working values, so nothing carries over from an earlier run. Index 4 is the
// design with 5 crystals.
RunOutcome RunWith(const Fields& f, int filterIndex = 4)
{
    WorkingValues values;
    return RunWith(f, filterIndex, values);
}

// Keeps order and repeats, so comparing with a case's list also catches a notice that is doubled
// or out of place.
std::vector<NoticeKind> Kinds(const RunOutcome& outcome)
{
    std::vector<NoticeKind> kinds;
    for (const Notice& notice : outcome.notices)
        kinds.push_back(notice.kind);
    return kinds;
}

struct RunCase {
    const char* name;
    Fields fields;
    int filterIndex;
    RunEnd end;
    std::vector<NoticeKind> notices;
    std::size_t reportLines;  // of the new report; 0 when the old one stays
    std::optional<FpError> error;
    std::string lastLine;     // checked when not empty
};

class RunTable : public testing::TestWithParam<RunCase> {};

TEST_P(RunTable, EndsAsExpected)
{
    const RunCase& c = GetParam();
    const RunOutcome outcome = RunWith(c.fields, c.filterIndex);
    EXPECT_EQ(outcome.end, c.end);
    EXPECT_EQ(Kinds(outcome), c.notices);
    EXPECT_EQ(outcome.error, c.error);
    // A run that ends in an arithmetic error also comes through here: its report holds the lines
    // written before the failure.
    if (outcome.ReplacesReport()) {
        EXPECT_EQ(outcome.report.size(), c.reportLines);
        // The size check above does not stop the test, so an empty report has to be ruled out
        // before back().
        if (!c.lastLine.empty() && !outcome.report.empty()) {
            EXPECT_EQ(outcome.report.back(), c.lastLine);
        }
    } else {
        // Checks the table itself: a case that expects lines must not pass when the run leaves the
        // old report alone.
        EXPECT_EQ(c.reportLines, 0u);
    }
}

using enum NoticeKind;
using enum RunEnd;

// The pointer to member picks the one field to replace; the others keep their valid defaults.
Fields With(std::string Fields::*field, std::string text)
{
    Fields f;
    f.*field = std::move(text);
    return f;
}

Fields Frequencies(std::string fs, std::string f20, std::string f30)
{
    Fields f;
    f.fs = std::move(fs);
    f.f20 = std::move(f20);
    f.f30 = std::move(f30);
    return f;
}

// The line counts add up from the parts of a report. Header, echoed inputs and a blank line make
// 7, so an error with 7 lines struck before the first design line. The B and CN lines bring an
// index without a design to 9, and the designs add 4, 7 or 12 lines for 2, 5 or 10 crystals. CN
// follows the inputs: doubling deltaC takes 44.56 to 89.11, shown as 89, and a bandwidth of 3
// gives 44.56 * 2.4 / 3 = 35.64, shown as 36.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RunTable,
    testing::Values(
        RunCase{"Defaults2Crystals", {}, 1, Complete, {}, 13, {}, " CN  = 45 pF"},
        RunCase{"Defaults5Crystals", {}, 4, Complete, {}, 16, {}, " CN  = 45 pF"},
        RunCase{"Defaults10Crystals", {}, 8, Complete, {}, 21, {}, " CN  = 45 pF"},
        RunCase{"IndexOutsideDesignsAppendsNoDesign", {}, 0, Complete, {}, 9, {}, " CN  = 45 pF"},
        RunCase{"DoubleDeltaCHalvesLm", With(&Fields::deltaC, "20"), 4, Complete, {}, 16, {}, " CN  = 89 pF"},
        RunCase{"WiderBandwidth", With(&Fields::b, "3"), 4, Complete, {}, 16, {}, " CN  = 36 pF"},
        RunCase{"EmptyBandwidth", With(&Fields::b, ""), 4, StoppedByNotice, {MissingInput}, 0, {}, ""},
        RunCase{"EmptySeries", With(&Fields::fs, ""), 4, StoppedByNotice, {MissingInput}, 0, {}, ""},
        RunCase{"EmptyDeltaCIsUnreadable", With(&Fields::deltaC, ""), 4, StoppedByNotice, {InvalidInput}, 0, {}, ""},
        RunCase{"BlanksAreNotEmpty", With(&Fields::f20, "  "), 4, StoppedByNotice, {InvalidInput}, 0, {}, ""},
        RunCase{"DecimalComma", With(&Fields::fs, "4432,19"), 4, StoppedByNotice, {InvalidInput}, 0, {}, ""},
        RunCase{"TooLargeForADouble", With(&Fields::b, "1E400"), 4, StoppedByNotice, {InvalidInput}, 0, {}, ""},
        RunCase{"SwappedLoadsWarnAndGoOn", Frequencies("4432.19", "4433.00", "4433.33"), 4, Complete,
                {FrequencyOrder}, 16, {}, " CN  = -45 pF"},
        RunCase{"SeparatorAloneAsDeltaC", With(&Fields::deltaC, "."), 4, ArithmeticError, {}, 7,
                FpError::DivisionByZero, ""},
        RunCase{"ZeroBandwidth", With(&Fields::b, "0"), 4, ArithmeticError, {}, 7, FpError::DivisionByZero, ""},
        RunCase{"F20EqualsFs", Frequencies("4432.19", "4432.19", "4433.00"), 4, ArithmeticError,
                {FrequencyOrder}, 7, FpError::DivisionByZero, ""},
        RunCase{"AllFrequenciesEqual", Frequencies("4432.19", "4432.19", "4432.19"), 4, ArithmeticError,
                {FrequencyOrder}, 7, FpError::InvalidOperation, ""},
        RunCase{"F20EqualsF30MakesLmZero", Frequencies("4432.19", "4433.00", "4433.00"), 4, ArithmeticError,
                {FrequencyOrder}, 7, FpError::DivisionByZero, ""},
        RunCase{"LmBeyondTheDoubleRange", With(&Fields::deltaC, "1e-310"), 4, ArithmeticError, {}, 7,
                FpError::Overflow, ""},
        RunCase{"SeriesCapacitorBeyondTheDoubleRange", With(&Fields::b, "1e-306"), 4, ArithmeticError, {},
                7, FpError::Overflow, ""},
        // C1, C2 and CS2 still round; CS3 = 4.58 Cn is beyond the tenth's integer range.
        RunCase{"RoundingFailsMidDesign", With(&Fields::b, "2e-16"), 4, ArithmeticError, {}, 10,
                FpError::InvalidOperation, " CS2 sériový = 4.52860497163102E17 pF"}),
    [](const testing::TestParamInfo<RunCase>& info) { return info.param.name; });

// The blanks around fs and before b reach the report unchanged, yet both fields still convert,
// since the run completes. The untouched f20 and f30 show that the report puts no blank of its own
// after "=" in those lines.
TEST(Run, EchoesFieldTextsExactlyAsTyped)
{
    Fields f;
    f.fs = " 4432.19 ";
    f.b = " 2.4";
    const RunOutcome outcome = RunWith(f, 1);
    ASSERT_EQ(outcome.end, Complete);
    const std::vector<std::string> expected{
        std::string(46, '*'),
        " Filtr 2 krystaly ",
        std::string(46, '*'),
        "1 - Serie ( min kHz ) = 4432.19  kHz",
        "2 - 20p ( max kHz) ) =4433.33 kHz",
        "3 - 30p =4433.00 kHz",
        "",
        " C  = 27.3 pF",
        " CG na zem, nahrazuje C = 19.9 pF",
        " Impedance R = 727 ohm",
        " Impedance RG při použití CG = 1807 ohm",
        " B  =  2.4 kHz",
        " CN  = 45 pF",
    };
    EXPECT_EQ(outcome.report, expected);
}

// Compares doubles exactly, so even a reordered calculation that changes the last digit fails
// here. The numbers fit together: 48400 / (4432.19 * 2.4 * 0.102121) = 44.5553. The three runs
// share one set of values, and each must overwrite what the last one left.
TEST(Run, StoresTheModelOfTheDefaultInputs)
{
    WorkingValues values;
    ASSERT_EQ(RunWith(Fields{}, 4, values).end, Complete);
    EXPECT_EQ(values.CnFactor, 48400);
    EXPECT_EQ(values.Fs, 4432.19);
    EXPECT_EQ(values.B, 2.4);
    EXPECT_EQ(values.Lm, 0.10212121371361625);
    EXPECT_EQ(values.Cn, 44.55534210577547);

    ASSERT_EQ(RunWith(With(&Fields::deltaC, "20"), 4, values).end, Complete);
    EXPECT_EQ(values.Lm, 0.051060606856808126);

    // Swapping the two loaded frequencies turns the sign of Lm and Cn and leaves their size as it
    // was.
    ASSERT_EQ(RunWith(Frequencies("4432.19", "4433.00", "4433.33"), 4, values).end, Complete);
    EXPECT_EQ(values.Lm, -0.10212121371361625);
    EXPECT_EQ(values.Cn, -44.55534210577547);
}

// Fs and B are stored as they convert and are not put back when deltaC then fails. The 7 is a
// marker that a run of the model would overwrite.
TEST(Run, KeepsTheValuesConvertedBeforeAFailedConversion)
{
    WorkingValues values;
    values.Lm = 7;
    Fields f;
    f.fs = "4000";
    f.b = "3.5";
    f.deltaC = "x";
    ASSERT_EQ(RunWith(f, 4, values).end, StoppedByNotice);
    EXPECT_EQ(values.Fs, 4000);
    EXPECT_EQ(values.B, 3.5);
    EXPECT_EQ(values.Lm, 7) << "the model did not run";
}

// Two different answers tell the two questions apart: 3 gives the header of 4 crystals, 8 the
// design of 10. A third question would make at() throw instead of reading past the end.
TEST(Run, AsksForTheFilterIndexForTheHeaderAndAgainForTheDesign)
{
    std::vector<int> answers{3, 8};
    std::size_t asked = 0;
    WorkingValues values;
    const RunOutcome outcome = Calculate(
        RunInput{"4432.19", "4433.33", "4433.00", "2.4", "10", kCaptionSeries, kCaption20p, kCaption30p},
        [&] { return answers.at(asked++); }, values);
    EXPECT_EQ(asked, 2u);
    EXPECT_EQ(outcome.report.at(1), " Filtr 4 krystaly ");
    EXPECT_EQ(outcome.report.at(7), "C1 na zem = 31.9 pF") << "the 10-crystal design";
}

// With no design to name, the middle line, which otherwise holds the title, is asterisks as well.
TEST(Run, HeaderOfAnIndexOutsideTheDesignsIsThreeAsteriskLines)
{
    const RunOutcome outcome = RunWith(Fields{}, 0);
    ASSERT_GE(outcome.report.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(outcome.report[i], std::string(46, '*'));
}

// All three frequencies are out of place here, and still there is a single notice. Its lines are
// parted by "\n\r", in that order, with none after the last.
TEST(Run, OrderWarningNamesTheCaptionsInSevenLines)
{
    const RunOutcome outcome = RunWith(Frequencies("4433.33", "4433.00", "4432.19"));
    ASSERT_EQ(outcome.notices.size(), 1u);
    EXPECT_EQ(outcome.notices[0].text,
              "Upozornění!\n\r"
              "Vstupní hodnoty frekvencí pravděpodobně nejsou zadány správně!\n\r"
              "\n\r"
              "Očekávané hodnoty:\n\r"
              "1. Hodnota \"1 - Serie ( min kHz )\" má být nejnižší.\n\r"
              "2. Hodnota \"2 - 20p ( max kHz) )\" má být nejvyšší.\n\r"
              "3. Hodnota \"3 - 30p\" má být střední.");
}

// An empty field and an unreadable one get different texts. If no notice came, at(0) throws and
// the test fails.
TEST(Run, StopNoticeTexts)
{
    EXPECT_EQ(RunWith(With(&Fields::f30, "")).notices.at(0).text, "Nejsou vyplněny všechny vstupní hodnoty!");
    EXPECT_EQ(RunWith(With(&Fields::f30, "a")).notices.at(0).text, "Chyba v zadání vstupních hodnot!");
}

}  // namespace
}  // namespace rx57
