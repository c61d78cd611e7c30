// A complete run flags a filter that cannot be built, and says why in Czech;
// the report itself stays as computed.
#include "calc/calculation.h"
#include "calc/captions.h"
#include "calc/design_check.h"
#include "calc/notices.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// A namespace of its own: compiled in a batch with the other tests of
// its program, its helpers keep their short names.
namespace rx57::design_check_tests {
namespace {

// The five inputs as text, just as a run receives them, so a case can also hold something
// unreadable such as "x". The defaults give a filter that the check accepts, and a case therefore
// states only what it changes.
struct Fields {
    std::string fs = "4432.19";
    std::string f20 = "4433.33";
    std::string f30 = "4433.00";
    std::string b = "2.4";
    std::string deltaC = "10";
};

// Takes the whole path from texts to outcome. The working values are local, so nothing stored by
// one run can reach the next, and the callback stands for the choice of filter by returning a
// fixed index.
RunOutcome RunWith(const Fields& f, int filterIndex)
{
    WorkingValues values;
    return Calculate({f.fs, f.f20, f.f30, f.b, f.deltaC, kCaptionSeries, kCaption20p, kCaption30p},
                     [=] { return filterIndex; }, values);
}

// Changes one field, chosen by pointer to member, and keeps the other four at their defaults.
// Cases that change two or three fields build theirs in a lambda called on the spot.
Fields With(std::string Fields::*field, std::string text)
{
    Fields f;
    f.*field = std::move(text);
    return f;
}

using enum ProblemKind;
using enum LikelyCause;
using Q = Quantity;

// One run and what its check must find. Both vectors are compared element by element, so their
// order counts: problems of the inputs come first, then the capacitors, then the impedances.
struct CheckCase {
    const char* name;
    Fields fields;
    // An index, not a number of crystals: 1 is the filter with 2 crystals, 4 the one with 5, and 8
    // the one with 10. 0 chooses no design.
    int filterIndex;
    std::vector<DesignProblem> problems;
    std::vector<LikelyCause> causes;
};

class RunCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(RunCheck, FindsTheProblemsAndTheirLikelyCause)
{
    const CheckCase& c = GetParam();
    const RunOutcome outcome = RunWith(c.fields, c.filterIndex);
    // Stops here if the run ended early; an unfinished run has an empty check, and comparing that
    // would only hide the real reason for the failure.
    ASSERT_EQ(outcome.end, RunEnd::Complete);
    EXPECT_EQ(outcome.check.problems, c.problems);
    EXPECT_EQ(outcome.check.causes, c.causes);
    // Passing depends on the problems alone. The causes cannot stand in for them: a DeltaC of
    // 0.001 gives five problems and no cause.
    EXPECT_EQ(outcome.check.Passed(), c.problems.empty());
}

// What the filter with 5 crystals reports when its capacitors and impedances all come out
// negative. A negative B, a negative DeltaC and swapped load readings all lead to this list, so
// only the cause tells them apart.
std::vector<DesignProblem> NegativeFiveCrystals()
{
    return {{CapacitorNegative, Q::C1}, {CapacitorNegative, Q::C2}, {CapacitorNegative, Q::CS2},
            {CapacitorNegative, Q::CS3}, {CapacitorNegative, Q::CG}, {ImpedanceNegative, Q::R},
            {ImpedanceNegative, Q::RG}};
}

// Appends the further lists to the first from left to right, by a fold over the comma operator.
// Only the first argument may be a bare braced list, since the type of the others is deduced and a
// braced list has none.
template <typename... Lists> std::vector<DesignProblem> Joined(std::vector<DesignProblem> first, Lists... rest)
{
    (first.insert(first.end(), rest.begin(), rest.end()), ...);
    return first;
}

// Capacitors scale with 1/B, which separates a wide filter from a wrong unit. With 5 crystals and
// B = 2.4, C1 is 31.9 pF. B = 99 leaves 31.9 * 2.4 / 99 = 0.77, printed as 0.8, so nothing is
// flagged. B = 2400 leaves 0.0319, which rounds to 0 and is flagged. When a formula or the
// rounding changes, work out again which values reach zero, because the lists name exactly those.
INSTANTIATE_TEST_SUITE_P(
    Runs, RunCheck,
    testing::Values(
        CheckCase{"Defaults2Crystals", {}, 1, {}, {}},
        CheckCase{"Defaults5Crystals", {}, 4, {}, {}},
        CheckCase{"Defaults6CrystalsUnroundedCG", {}, 5, {}, {}},
        CheckCase{"Defaults10Crystals", {}, 8, {}, {}},
        CheckCase{"WideButInKhz", With(&Fields::b, "99"), 4, {}, {}},
        CheckCase{"NegativeBandwidth", With(&Fields::b, "-2.4"), 4,
                  Joined({{BandwidthNotPositive}}, NegativeFiveCrystals()), {BandwidthSign}},
        CheckCase{"NegativeBandwidth2CrystalsBandwidthFormR", With(&Fields::b, "-2.4"), 1,
                  {{BandwidthNotPositive}, {CapacitorNegative, Q::C}, {CapacitorNegative, Q::CG},
                   {ImpedanceNegative, Q::R}, {ImpedanceNegative, Q::RG}},
                  {BandwidthSign}},
        CheckCase{"NegativeDeltaC", With(&Fields::deltaC, "-10"), 4,
                  Joined({{DeltaCNotPositive}}, NegativeFiveCrystals()), {DeltaCSign}},
        // The two signs cancel in Cn: every value is positive, the inputs are not.
        CheckCase{"BothNegative", [] { Fields f; f.b = "-2.4"; f.deltaC = "-10"; return f; }(), 4,
                  {{BandwidthNotPositive}, {DeltaCNotPositive}}, {BandwidthSign, DeltaCSign}},
        // "C1 na zem = 0 pF": CS3 = 4.58 Cn still prints as 0.2.
        CheckCase{"BandwidthInHz", With(&Fields::b, "2400"), 4,
                  {{CapacitorZero, Q::C1}, {CapacitorZero, Q::C2}, {CapacitorZero, Q::CS2}, {CapacitorZero, Q::CG}},
                  {BandwidthInHz}},
        // The 6-crystal CG is printed unrounded, 0.022 pF: not zero.
        CheckCase{"BandwidthInHz6Crystals", With(&Fields::b, "2400"), 5,
                  {{CapacitorZero, Q::C1}, {CapacitorZero, Q::C2}, {CapacitorZero, Q::C3}, {CapacitorZero, Q::CS2}},
                  {BandwidthInHz}},
        CheckCase{"SwappedLoads", [] { Fields f; f.f20 = "4433.00"; f.f30 = "4433.33"; return f; }(), 4,
                  NegativeFiveCrystals(), {FrequencyOrder}},
        CheckCase{"NegativeSeries", With(&Fields::fs, "-4432.19"), 4,
                  {{ImpedanceZero, Q::R}, {ImpedanceZero, Q::RG}}, {SeriesNotPositive}},
        CheckCase{"FrequenciesInHz", [] { Fields f; f.fs = "4432190"; f.f20 = "4433330"; f.f30 = "4433000"; return f; }(), 4,
                  {{ImpedanceZero, Q::R}, {ImpedanceZero, Q::RG}}, {FrequenciesInHz}},
        CheckCase{"TinyDeltaCHasNoKnownCause", With(&Fields::deltaC, "0.001"), 4,
                  {{CapacitorZero, Q::C1}, {CapacitorZero, Q::C2}, {CapacitorZero, Q::CS2}, {CapacitorZero, Q::CS3},
                   {CapacitorZero, Q::CG}},
                  {}},
        CheckCase{"NoDesignChecksTheInputsAlone", With(&Fields::b, "-2.4"), 0, {{BandwidthNotPositive}},
                  {BandwidthSign}}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

// A run that stops early reports no problems, so Passed() means something only after the end of
// the run has been found to be Complete.
TEST(RunCheck, OnlyACompleteRunIsChecked)
{
    // Zero is not a positive bandwidth either, yet BandwidthNotPositive is absent: the division
    // ends the run before its inputs are judged.
    EXPECT_TRUE(RunWith(With(&Fields::b, "0"), 4).check.Passed()) << "division by zero";
    EXPECT_TRUE(RunWith(With(&Fields::b, "x"), 4).check.Passed()) << "unreadable";
}

// The findings travel in outcome.check only. They add no notice to the run and do not alter the
// report, whose lines keep the numbers as computed.
TEST(RunCheck, LeavesTheNoticesOfTheRunAlone)
{
    // This input is known to give four problems, so the empty list of notices below is not due to
    // a run without findings.
    const RunOutcome outcome = RunWith(With(&Fields::b, "2400"), 4);
    EXPECT_TRUE(outcome.notices.empty());
    EXPECT_EQ(outcome.report.at(7), " C1 na zem = 0 pF");
}

// The check is filled in by hand, without a calculation, so a case may combine problems that no
// single run has to produce. This tests the wording apart from the arithmetic.
struct NoticeCase {
    const char* name;
    DesignCheck check;
    std::string text;  // lines joined with "|" for LF CR
};

class ImplausibleNotice : public testing::TestWithParam<NoticeCase> {};

TEST_P(ImplausibleNotice, NamesWhatIsWrongAndWhy)
{
    const NoticeCase& c = GetParam();
    std::string expected = c.text;
    // Turns each "|" into the real line break. The search resumes at the place just replaced, so
    // it ends only as long as the break itself contains no "|".
    for (std::size_t at = expected.find('|'); at != std::string::npos; at = expected.find('|', at))
        expected.replace(at, 1, kMessageLineBreak);
    const Notice notice = ImplausibleDesignNotice(c.check);
    EXPECT_EQ(notice.kind, NoticeKind::ImplausibleDesign);
    EXPECT_EQ(notice.text, expected);
}

// The opening shared by all the notices, up to and including the blank line. It is a std::string
// because two plain literals cannot be added with +.
const std::string kHead = "Upozornění!|Vypočtený filtr pravděpodobně nemá smysl!||";

// The cases cover the Czech grammar as well as the content. One name takes the singular
// ("Kondenzátor CS3 vychází záporný"), several take the plural, with commas and "a" before the
// last: "C1, C2, CS2 a CG". Negative and zero values get separate sentences, capacitors before
// impedances. The heading of the causes also agrees in number, and without any cause the general
// advice to check values and units takes its place.
INSTANTIATE_TEST_SUITE_P(
    Texts, ImplausibleNotice,
    testing::Values(
        NoticeCase{"BandwidthInHz",
                   {{{CapacitorZero, Q::C1}, {CapacitorZero, Q::C2}, {CapacitorZero, Q::CS2}, {CapacitorZero, Q::CG}},
                    {BandwidthInHz}},
                   kHead + "Kondenzátory C1, C2, CS2 a CG vycházejí po zaokrouhlení 0 pF.||Pravděpodobná příčina:|"
                           "Šířka pásma se zadává v kHz, ne v Hz (např. 2.4, ne 2400)."},
        NoticeCase{"NegativeBandwidthTwoCrystals",
                   {{{BandwidthNotPositive}, {CapacitorNegative, Q::C}, {CapacitorNegative, Q::CG},
                     {ImpedanceNegative, Q::R}, {ImpedanceNegative, Q::RG}},
                    {BandwidthSign}},
                   kHead + "Šířka pásma B není kladná.|Kondenzátory C a CG vycházejí záporné.|"
                           "Impedance R a RG vycházejí záporné.||Pravděpodobná příčina:|"
                           "Šířka pásma je záporná, nejspíš překlep ve znaménku."},
        NoticeCase{"OneOfEachSingular",
                   {{{CapacitorNegative, Q::CS3}, {CapacitorZero, Q::CG}, {ImpedanceNegative, Q::R},
                     {ImpedanceZero, Q::RG}},
                    {FrequencyOrder}},
                   kHead + "Kondenzátor CS3 vychází záporný.|Kondenzátor CG vychází po zaokrouhlení 0 pF.|"
                           "Impedance R vychází záporná.|Impedance RG vychází po zaokrouhlení 0 ohm.||"
                           "Pravděpodobná příčina:|Frekvence nejsou v očekávaném pořadí (viz předchozí upozornění)."},
        NoticeCase{"TwoCauses",
                   {{{BandwidthNotPositive}, {DeltaCNotPositive}}, {BandwidthSign, DeltaCSign}},
                   kHead + "Šířka pásma B není kladná.|Rozdíl kapacit měření (30p - 20p) není kladný.||"
                           "Pravděpodobné příčiny:|Šířka pásma je záporná, nejspíš překlep ve znaménku.|"
                           "Rozdíl kapacit je naměřený rozdíl 30p - 20p, tedy kladné číslo (např. 10)."},
        NoticeCase{"FrequencyCauses",
                   {{{ImpedanceZero, Q::R}}, {SeriesNotPositive, FrequenciesInHz}},
                   kHead + "Impedance R vychází po zaokrouhlení 0 ohm.||Pravděpodobné příčiny:|"
                           "Frekvence sériové rezonance není kladná, nejspíš překlep ve znaménku.|"
                           "Frekvence se zadávají v kHz, ne v Hz (např. 4432.19, ne 4432190)."},
        NoticeCase{"UnknownCause",
                   {{{CapacitorZero, Q::C1}, {CapacitorZero, Q::C2}, {CapacitorZero, Q::CS2}}, {}},
                   kHead + "Kondenzátory C1, C2 a CS2 vycházejí po zaokrouhlení 0 pF.||"
                           "Zkontrolujte vstupní hodnoty a jejich jednotky (kHz, pF)."}),
    [](const testing::TestParamInfo<NoticeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace rx57::design_check_tests
