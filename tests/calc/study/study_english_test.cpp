// The study spoken in English, as the program speaks it with `--lang en`:
// every text it shows (the tabs' figure rows, the synthesis report and its
// refusals, the sheet's content) has no Czech letter left and carries the
// same numbers, in the same order, as the Czech; the files it writes are
// the same bytes in either language, so that they pass between builders.
#include <gtest/gtest.h>

#include <QTranslator>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/english_text.h"
#include "calc/circuit/port_csv.h"
#include "calc/study/design_study.h"
#include "calc/study/figure_text.h"
#include "calc/study/study_files.h"
#include "calc/synthesis/response_types.h"
#include "calc/synthesis/synthesis_report.h"
#include "calc/texts.h"
#include "settings/language.h"
#include "tests/calc/response/test_design.h"

namespace rx57::study {
namespace {

using rx57::test::HasCzechLetter;
using rx57::test::NumbersIn;

using Texts = std::vector<std::string>;

// The catalogue SpeakLanguage installs, read from its translators, so that
// a test can put it back after a run in Czech.
std::string EnglishOfStudyTexts(const char* context, const char* czech)
{
    for (const QTranslator* translator : settings::LoadedTranslators()) {
        const QString text = translator->translate(context, czech);
        if (!text.isEmpty())
            return text.toStdString();
    }
    return {};
}

class StudyEnglish : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(settings::SpeakLanguage(settings::Language::English)); }

    struct Spoken {
        Texts czech;
        Texts english;
    };

    // The same texts made without a catalogue (Czech) and with English's.
    template <typename Make>
    static Spoken InBothLanguages(Make make)
    {
        InstallTextCatalogue(nullptr);
        Spoken spoken{make(), {}};
        InstallTextCatalogue(&EnglishOfStudyTexts);
        spoken.english = make();
        return spoken;
    }
};

// Text by text: none left Czech, each with the Czech one's numbers. A text
// with nothing to translate ("fs", "2.400 kHz") reads the same in both.
void ExpectEnglishOf(const Texts& czech, const Texts& english)
{
    ASSERT_EQ(english.size(), czech.size());
    ASSERT_FALSE(czech.empty());
    EXPECT_NE(english, czech);
    for (std::size_t i = 0; i < czech.size(); ++i) {
        EXPECT_FALSE(HasCzechLetter(english[i])) << english[i];
        EXPECT_EQ(NumbersIn(english[i]), NumbersIn(czech[i])) << czech[i] << "\n" << english[i];
    }
}

void Add(Texts& texts, const FigureRows& rows)
{
    for (const auto& [caption, value] : rows) {
        texts.push_back(caption);
        texts.push_back(value);
    }
}

synthesis::SynthesisInputs Crystal(synthesis::ResponseType type, int crystals, double bandwidthHz = 2400)
{
    synthesis::SynthesisInputs in;
    in.fsHz = 4432190;
    in.lmH = 0.10212;
    in.c0Pf = 4;
    in.crystals = crystals;
    in.type = type;
    in.rippleDb = 0.5;
    in.bandwidthHz = bandwidthHz;
    return in;
}

// The sources the tabs study, with the texts each brings: a table design's
// rows, matching to Z0 in either form, a synthesis of equal and of unequal
// terminations (Bessel), standard values fitted.
struct StudiedCase {
    const char* name;
    bool synthesized;
    synthesis::ResponseType type;
    int crystals;
    double bandwidthHz;
    bool matched;
    circuit::MatchingForm form;
};

const StudiedCase kStudiedCases[] = {
    {"TableDesign", false, synthesis::ResponseType::Tables, 6, 0, false, circuit::MatchingForm::LowPass},
    {"TableDesignMatchedLowPass", false, synthesis::ResponseType::Tables, 8, 0, true, circuit::MatchingForm::LowPass},
    {"ChebyshevMatchedHighPass", true, synthesis::ResponseType::Chebyshev, 8, 2400, true,
     circuit::MatchingForm::HighPass},
    {"BesselUnequalEnds", true, synthesis::ResponseType::Bessel, 5, 500, false, circuit::MatchingForm::LowPass},
    {"GaussianTo6Db", true, synthesis::ResponseType::Gaussian6, 4, 500, false, circuit::MatchingForm::LowPass},
};

class StudiedInEnglish : public StudyEnglish, public testing::WithParamInterface<StudiedCase> {
protected:
    static DesignStudy Studied(const StudiedCase& c)
    {
        StudyOptions options;
        options.values = response::ValueChoice::E12Pair;
        options.matched = c.matched;
        options.matching.form = c.form;
        options.points = 201;
        if (!c.synthesized)
            return Study(TableDesign{response::test::DefaultDesign(c.crystals), response::test::DefaultWorkingValues()},
                         options);
        return Study(SynthesisRequest{Crystal(c.type, c.crystals, c.bandwidthHz), std::nullopt, std::nullopt}, options);
    }
};

// Everything of a study a user reads: the tab's rows, the sheet's content,
// and a synthesis's report of the circuit as fitted and as matched, whose
// sections' coils are listed with their loss.
TEST_P(StudiedInEnglish, ShowsEveryTextInEnglishWithTheSameNumbers)
{
    const StudiedCase c = GetParam();
    const Spoken spoken = InBothLanguages([&] {
        const DesignStudy study = Studied(c);
        EXPECT_TRUE(study.HasDesign()) << study.message;
        Texts shown;
        Add(shown, study.figureRows);
        Add(shown, study.passbandRows);
        shown.push_back(study.sheet.title);
        shown.push_back(study.sheet.subtitle);
        Add(shown, study.sheet.crystal);
        Add(shown, study.sheet.figures);
        shown.push_back(study.sheet.s21.title);
        shown.push_back(study.sheet.delay.title);
        if (study.synthesis.filter) {
            const synthesis::SynthesisInputs inputs = Crystal(c.type, c.crystals, c.bandwidthHz);
            for (const circuit::Circuit* listed : {&study.used, &study.simulated})
                for (std::string& line : synthesis::SynthesisReport(inputs, *study.synthesis.filter, *listed))
                    shown.push_back(std::move(line));
        }
        return shown;
    });
    ExpectEnglishOf(spoken.czech, spoken.english);
}

// A file is read back by whoever opens it, in whichever language: its
// columns, element names and netlist cards are never translated.
TEST_P(StudiedInEnglish, WritesTheSameFilesAsInCzech)
{
    const StudiedCase c = GetParam();
    const Spoken spoken = InBothLanguages([&] {
        const DesignStudy study = Studied(c);
        EXPECT_TRUE(study.HasDesign()) << study.message;
        return Texts{CurveCsv(study), LadderCsv(study), SpiceNetlist(study),
                     circuit::PortCsv(study.simulated, study.fsHz, study.loOffsetHz, study.hiOffsetHz, 51,
                                      {circuit::PortColumn::FrequencyHz, circuit::PortColumn::OffsetHz,
                                       circuit::PortColumn::S21Db, circuit::PortColumn::PhaseDeg,
                                       circuit::PortColumn::GroupDelayS, circuit::PortColumn::S11Db})};
    });
    ASSERT_EQ(spoken.english.size(), spoken.czech.size());
    for (std::size_t i = 0; i < spoken.czech.size(); ++i) {
        EXPECT_FALSE(spoken.czech[i].empty());
        EXPECT_EQ(spoken.english[i], spoken.czech[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, StudiedInEnglish, testing::ValuesIn(kStudiedCases),
                         [](const testing::TestParamInfo<StudiedCase>& info) { return std::string(info.param.name); });

// Why there is no filter, as the tab and the report tell it: a field out of
// range, a size a type has no ladder of, crystals too lossy or a band too
// wide for them; and a width short of the one asked for.
TEST_F(StudyEnglish, TellsWhyThereIsNoFilterInEnglish)
{
    using synthesis::ResponseType;
    using Spoil = void (*)(synthesis::SynthesisInputs&);
    const Spoil spoilers[] = {
        [](synthesis::SynthesisInputs& in) { in.fsHz = 0; },
        [](synthesis::SynthesisInputs& in) { in.lmH = -0.1; },
        [](synthesis::SynthesisInputs& in) { in.c0Pf = -1; },
        [](synthesis::SynthesisInputs& in) { in.q = 0; },
        [](synthesis::SynthesisInputs& in) { in.crystals = 21; },
        [](synthesis::SynthesisInputs& in) { in.rippleDb = 3.5; },
        [](synthesis::SynthesisInputs& in) { in.edgeDb = 4; },
        [](synthesis::SynthesisInputs& in) { in.bandwidthHz = 0; },
        [](synthesis::SynthesisInputs& in) { in.bandwidthHz = 2.4e6; },
        [](synthesis::SynthesisInputs& in) { in.type = ResponseType::Tables; in.crystals = 9; },
        [](synthesis::SynthesisInputs& in) { in.type = ResponseType::Qer; in.crystals = 2; },
        [](synthesis::SynthesisInputs& in) { in.type = ResponseType::LinearPhase05; in.crystals = 12; },
        // Too lossy: the filter's loss; then a band wider than C0 allows.
        [](synthesis::SynthesisInputs& in) { in.bandwidthHz = 300; in.q = 300; },
        [](synthesis::SynthesisInputs& in) {
            in.type = ResponseType::Butterworth;
            in.c0Pf = 6;
            in.bandwidthHz = 4000;
        },
    };
    const Spoken spoken = InBothLanguages([&] {
        Texts messages;
        for (const Spoil spoil : spoilers) {
            synthesis::SynthesisInputs in = Crystal(ResponseType::Chebyshev, 8);
            spoil(in);
            const DesignStudy study = Study(SynthesisRequest{in, std::nullopt, std::nullopt}, StudyOptions{});
            EXPECT_FALSE(study.HasDesign());
            messages.push_back(study.message);
        }
        messages.push_back(WidthShortfallText(1928, 2400).value_or(""));
        for (const synthesis::ResponseTypeInfo& info : synthesis::ResponseTypes()) {
            messages.push_back(synthesis::LabelOf(info));
            messages.push_back(synthesis::PurposeOf(info));
        }
        return messages;
    });
    ExpectEnglishOf(spoken.czech, spoken.english);
    // Every sentence differs; of the types' names some are the same.
    for (std::size_t i = 0; i <= std::size(spoilers) && i < spoken.czech.size(); ++i)
        EXPECT_NE(spoken.english[i], spoken.czech[i]) << "a message left in Czech: " << spoken.czech[i];
}

}  // namespace
}  // namespace rx57::study
