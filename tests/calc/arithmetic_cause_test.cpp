// A run that ends in an arithmetic error names the inputs that most likely
// gave it, as data, and its Czech sentence follows from that data alone.
#include "calc/arithmetic_cause.h"
#include "calc/calculation.h"
#include "calc/captions.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace rx57::arithmetic_cause_tests {
namespace {

using enum ArithmeticCause;

// The five field texts a run starts from; the defaults calculate without an error, so a case that
// changes one of them can put its error down to that field. The order of the members matters,
// because cases that change several fields list the values by position.
struct FieldTexts {
    std::string fs = "4432.19";
    std::string f20 = "4433.33";
    std::string f30 = "4433.00";
    std::string b = "2.4";
    std::string deltaC = "10";
};

// The pointer to member lets a case name the one field it changes while the other four keep their
// defaults.
FieldTexts Changed(std::string FieldTexts::*field, std::string text)
{
    FieldTexts fields;
    fields.*field = std::move(text);
    return fields;
}

RunOutcome RunOn(const FieldTexts& f)
{
    // Dropped on return: the cases judge a run by its outcome alone.
    WorkingValues values;
    return Calculate({f.fs, f.f20, f.f30, f.b, f.deltaC, kCaptionSeries, kCaption20p, kCaption30p},
                     [] { return 5; }, values);
}

struct ErrorCase {
    const char* name;
    FieldTexts fields;
    // Empty when the run must finish without an error.
    std::optional<FpError> error;
    // Order counts, since vectors compare element by element: {ReadingsEqual, DeltaCZero} does not
    // match the same two causes swapped.
    std::vector<ArithmeticCause> causes;
    std::string text;
};

class ErrorCauses : public testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorCauses, NameTheInputsBehindTheError)
{
    const ErrorCase& c = GetParam();
    const RunOutcome outcome = RunOn(c.fields);
    EXPECT_EQ(outcome.error, c.error);
    EXPECT_EQ(outcome.errorCauses, c.causes);
    // The sentence is made from the causes the run returned, not from the expected ones, so this
    // checks the text as a user would get it from that run.
    EXPECT_EQ(ArithmeticCauseText(outcome.errorCauses), c.text);
}

// Several cases sit just beside a boundary. ΔC of 1e-310 is tiny but not zero, so the run
// overflows and no cause is named; 4433.329 differs from 4433.33 by 0.001 kHz, or 1 Hz, which is
// enough for a clean run. Two equal readings divide by zero, while three equal ones give an
// invalid operation, yet both name the same cause. With two causes the sentence turns to the
// plural and joins them with a semicolon.
INSTANTIATE_TEST_SUITE_P(
    Run, ErrorCauses,
    testing::Values(
        ErrorCase{"DefaultsHaveNoError", {}, std::nullopt, {}, ""},
        ErrorCase{"DeltaCZero", Changed(&FieldTexts::deltaC, "0"), FpError::DivisionByZero, {DeltaCZero},
                  "Pravděpodobná příčina: ΔC je 0."},
        ErrorCase{"DeltaCJustAboveZeroOverflowsWithoutACause", Changed(&FieldTexts::deltaC, "1e-310"),
                  FpError::Overflow, {}, ""},
        ErrorCase{"AllThreeReadingsEqual", {"4432.19", "4432.19", "4432.19", "2.4", "10"},
                  FpError::InvalidOperation, {ReadingsEqual},
                  "Pravděpodobná příčina: dvě čtení jsou stejná (fs, f20 a f30 se musí lišit)."},
        ErrorCase{"SeriesEqualTo20p", Changed(&FieldTexts::f20, "4432.19"), FpError::DivisionByZero,
                  {ReadingsEqual}, "Pravděpodobná příčina: dvě čtení jsou stejná (fs, f20 a f30 se musí lišit)."},
        ErrorCase{"LoadedReadingsEqual", Changed(&FieldTexts::f30, "4433.33"), FpError::DivisionByZero,
                  {ReadingsEqual}, "Pravděpodobná příčina: dvě čtení jsou stejná (fs, f20 a f30 se musí lišit)."},
        ErrorCase{"LoadedReadingsOneHertzApartHaveNoError", Changed(&FieldTexts::f30, "4433.329"), std::nullopt,
                  {}, ""},
        ErrorCase{"BandwidthZero", Changed(&FieldTexts::b, "0"), FpError::DivisionByZero, {BandwidthZero},
                  "Pravděpodobná příčina: šířka pásma B je 0."},
        ErrorCase{"SeriesZero", Changed(&FieldTexts::fs, "0"), FpError::DivisionByZero, {SeriesZero},
                  "Pravděpodobná příčina: sériová rezonance fs je 0."},
        ErrorCase{"DeltaCZeroAndReadingsEqual", {"4432.19", "4432.19", "4432.19", "2.4", "0"},
                  FpError::InvalidOperation, {ReadingsEqual, DeltaCZero},
                  "Pravděpodobné příčiny: dvě čtení jsou stejná (fs, f20 a f30 se musí lišit); ΔC je 0."}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

}  // namespace
}  // namespace rx57::arithmetic_cause_tests
