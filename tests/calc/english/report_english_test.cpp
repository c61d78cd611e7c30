// The English report mirrors the Czech line for line: the same lines, the
// same numbers written the same way, and no Czech left. The Czech runs come
// first; the process then speaks English for good, as `--lang en` does.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/support/english_text.h"
#include "calc/calculation.h"
#include "calc/captions.h"
#include "settings/language.h"

namespace rx57 {
namespace {

using rx57::test::HasCzechLetter;
using rx57::test::NumbersIn;

struct Readings {
    const char* name;
    const char *fs, *f20, *f30, *b, *deltaC;
};

// A plain crystal, one read out of order (a notice before the report), one
// that makes capacitors negative (the implausible-design notice), one that
// ends in an arithmetic error, and one with an empty field.
const Readings kReadings[] = {
    {"Plain", "4432.19", "4433.33", "4433.00", "2.4", "10"},
    {"OutOfOrder", "4433.33", "4432.19", "4433.00", "2.4", "10"},
    {"NegativeBandwidth", "4432.19", "4433.33", "4433.00", "-2.4", "10"},
    {"DeltaCZero", "4432.19", "4433.33", "4433.00", "2.4", "0"},
    {"Empty", "4432.19", "", "4433.00", "2.4", "10"},
};

struct ReportRun {
    std::vector<std::string> lines;  // the report, then each notice's text
};

ReportRun RunOf(const Readings& readings, int filterIndex)
{
    const std::string series = CaptionText(kCaptionSeries), load20 = CaptionText(kCaption20p),
                      load30 = CaptionText(kCaption30p);
    WorkingValues values;
    const RunOutcome outcome =
        Calculate(RunInput{readings.fs, readings.f20, readings.f30, readings.b, readings.deltaC, series, load20, load30},
                  [=] { return filterIndex; }, values);
    ReportRun run{outcome.report};
    for (const Notice& notice : outcome.notices)
        run.lines.push_back(notice.text);
    if (outcome.end == RunEnd::Complete)
        run.lines.push_back(ImplausibleDesignNotice(outcome.check).text);
    if (outcome.end == RunEnd::ArithmeticError)
        run.lines.push_back(ArithmeticCauseText(outcome.errorCauses));
    return run;
}

class ReportEnglish : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        for (const Readings& readings : kReadings)
            for (int index = kFirstFilterIndex; index <= kLastFilterIndex; ++index)
                czech_.push_back(RunOf(readings, index));
        ASSERT_TRUE(settings::SpeakLanguage(settings::Language::English));
    }
    static std::vector<ReportRun> czech_;
};

std::vector<ReportRun> ReportEnglish::czech_;

TEST_F(ReportEnglish, MirrorsTheCzechLineForLineWithTheSameNumbers)
{
    std::size_t run = 0;
    for (const Readings& readings : kReadings) {
        for (int index = kFirstFilterIndex; index <= kLastFilterIndex; ++index, ++run) {
            SCOPED_TRACE(std::string(readings.name) + ", filter index " + std::to_string(index));
            const ReportRun english = RunOf(readings, index);
            const ReportRun& czech = czech_[run];
            ASSERT_EQ(english.lines.size(), czech.lines.size());
            for (std::size_t i = 0; i < english.lines.size(); ++i) {
                EXPECT_EQ(NumbersIn(english.lines[i]), NumbersIn(czech.lines[i]))
                    << english.lines[i] << " | " << czech.lines[i];
                EXPECT_FALSE(HasCzechLetter(english.lines[i])) << english.lines[i];
                EXPECT_EQ(english.lines[i].empty(), czech.lines[i].empty());
            }
        }
    }
}

TEST_F(ReportEnglish, ReadsAsABuilderExpects)
{
    const ReportRun plain = RunOf(kReadings[0], 4);
    ASSERT_GE(plain.lines.size(), 8u);
    EXPECT_EQ(plain.lines[1], " Filter 5 crystals ");
    EXPECT_EQ(plain.lines[3], "1 - Series ( min kHz ) =4432.19 kHz");
    EXPECT_EQ(plain.lines[7], " C1 to ground = 31.9 pF");
    const ReportRun outOfOrder = RunOf(kReadings[1], 4);
    const auto says = [&outOfOrder](const std::string& sentence) {
        for (const std::string& line : outOfOrder.lines)
            if (line.find(sentence) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(says("1. The value \"1 - Series ( min kHz )\" should be the lowest."));
}

}  // namespace
}  // namespace rx57
