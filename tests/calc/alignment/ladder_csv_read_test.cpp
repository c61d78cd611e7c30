// The ladder CSV read back: every circuit the writer writes comes back as
// the very same doubles, and anything it would not write is refused with
// the line and the cell at fault.
#include "calc/alignment/ladder_csv_read.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/circuit/ladder_csv.h"
#include "calc/synthesis/synthesis.h"

namespace rx57::ladder_csv_read_tests {
namespace {

using alignment::LadderCsvProblem;
using alignment::ReadLadderCsv;
using circuit::Circuit;
using circuit::Element;
using circuit::ElementKind;

Element Make(ElementKind kind, std::string name, double value, double lossOhm = 0)
{
    Element element;
    element.kind = kind;
    element.name = std::move(name);
    element.value = value;
    element.lossOhm = lossOhm;
    return element;
}

Element Crystal(std::string name, circuit::CrystalParameters parameters)
{
    Element element;
    element.kind = ElementKind::Crystal;
    element.name = std::move(name);
    element.crystal = parameters;
    return element;
}

// Every kind, names that need quoting, values whose shortest text is long,
// a lossless crystal without a holder, and CR LF line ends.
std::vector<Circuit> RoundTripCircuits()
{
    Circuit everyKind;
    everyKind.elements = {
        Make(ElementKind::Termination, "R", 975.25),
        Make(ElementKind::SeriesC, "C,S1", 0.1e-12),
        Crystal("X1", {4432190.5, 0.10212121371361625, 4e-12, 0}),
        Make(ElementKind::ShuntC, "C\"1\"", 31.7e-12),
        Make(ElementKind::SeriesL, "L\n1", 2.2e-6, 0),
        Make(ElementKind::ShuntL, "L2", 1e-11, 0.35),
        Crystal("X2", {1e7, 0.0125, 0, 2.5e-5}),
        Make(ElementKind::Termination, "RG", 1e20),
    };
    Circuit thirds;
    thirds.elements = {
        Make(ElementKind::Termination, "R1", 1000.0 / 3),
        Make(ElementKind::ShuntC, "C1", 1e-10 / 3),
        Crystal("X1", {9e6 + 1.0 / 3, 0.0175 / 3, 3.6e-12 / 7, 12.0 / 7}),
        Make(ElementKind::Termination, "R2", 200.0 / 7),
    };
    synthesis::SynthesisInputs inputs;
    inputs.fsHz = 9e6;
    inputs.lmH = 0.0175;
    inputs.c0Pf = 3.6;
    inputs.crystals = 8;
    inputs.bandwidthHz = 2400;
    return {everyKind, thirds, synthesis::SynthesizeFilter(inputs)->circuit};
}

TEST(LadderCsvRead, ReadsBackTheVeryCircuitWritten)
{
    for (const Circuit& c : RoundTripCircuits()) {
        const std::string text = circuit::LadderCsv(c);
        const alignment::LadderCsvResult read = ReadLadderCsv(text);
        ASSERT_FALSE(read.error) << alignment::LadderCsvErrorText(*read.error) << "\n" << text;
        ASSERT_TRUE(read.circuit);
        EXPECT_EQ(*read.circuit, c) << text;
    }
}

TEST(LadderCsvRead, TakesWindowsLineEnds)
{
    const alignment::LadderCsvResult read =
        ReadLadderCsv("element,name,c_pf,l_uh,r_ohm,fs_hz,lm_h,c0_pf,rm_ohm\r\ntermination,R1,,,50,,,,\r\n"
                      "shunt_c,C1,22,,,,,,\r\ntermination,R2,,,50,,,,\r\n");
    ASSERT_TRUE(read.circuit);
    EXPECT_EQ(read.circuit->elements.at(1).value, 22e-12);
    EXPECT_EQ(read.circuit->elements.at(2).name, "R2");
}

struct Refusal {
    std::string label;
    std::string body;  // after the header
    LadderCsvProblem problem;
    std::size_t line;
    std::size_t column;
    std::string text;
    bool ownHeader = false;  // `body` is the whole file
};

void PrintTo(const Refusal& r, std::ostream* out) { *out << r.label; }

const std::string kHeader = "element,name,c_pf,l_uh,r_ohm,fs_hz,lm_h,c0_pf,rm_ohm\n";
const std::string kR1 = "termination,R1,,,50,,,,\n";
const std::string kR2 = "termination,R2,,,50,,,,\n";

class LadderCsvRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(LadderCsvRefusal, NamesTheLineAndTheCell)
{
    const Refusal& r = GetParam();
    const alignment::LadderCsvResult read = ReadLadderCsv(r.ownHeader ? r.body : kHeader + r.body);
    EXPECT_FALSE(read.circuit);
    ASSERT_TRUE(read.error);
    EXPECT_EQ(read.error->problem, r.problem);
    EXPECT_EQ(read.error->line, r.line);
    EXPECT_EQ(read.error->column, r.column);
    EXPECT_EQ(read.error->text, r.text);
    const std::string words = alignment::LadderCsvErrorText(*read.error);
    EXPECT_FALSE(words.empty());
    if (r.line > 0) {
        EXPECT_NE(words.find("Řádek " + std::to_string(r.line)), std::string::npos) << words;
    }
}

INSTANTIATE_TEST_SUITE_P(
    LadderCsvRead, LadderCsvRefusal,
    testing::Values(
        Refusal{"empty", "", LadderCsvProblem::Empty, 0, 0, "", true},
        Refusal{"bad_header", "element,name,c_nf\n" + kR1 + kR2, LadderCsvProblem::BadHeader, 1, 0,
                "element,name,c_nf", true},
        Refusal{"unknown_element", kR1 + "resistor,R3,,,50,,,,\n" + kR2, LadderCsvProblem::UnknownElement, 3, 1,
                "resistor"},
        Refusal{"missing_cells", kR1 + "shunt_c,C1,22,,\n" + kR2, LadderCsvProblem::MissingCells, 3, 0, ""},
        Refusal{"extra_cells", kR1 + "shunt_c,C1,22,,,,,,,\n" + kR2, LadderCsvProblem::ExtraCells, 3, 0, ""},
        Refusal{"unclosed_quote", kR1 + "shunt_c,\"C1,22,,,,,,\n" + kR2, LadderCsvProblem::UnclosedQuote, 3, 2, ""},
        Refusal{"missing_capacitance", kR1 + "shunt_c,C1,,,,,,,\n" + kR2, LadderCsvProblem::MissingValue, 3, 3, ""},
        Refusal{"value_where_none_applies", kR1 + "shunt_c,C1,22,,5,,,,\n" + kR2, LadderCsvProblem::NotApplicable, 3,
                5, "5"},
        Refusal{"decimal_comma", kR1 + "crystal,X1,,,,9000000,\"0,0175\",3.6,10\n" + kR2, LadderCsvProblem::NotANumber,
                3, 7, "0,0175"},
        Refusal{"infinite_frequency", kR1 + "crystal,X1,,,,inf,0.0175,3.6,10\n" + kR2, LadderCsvProblem::NotANumber, 3,
                6, "inf"},
        Refusal{"zero_capacitance", kR1 + "shunt_c,C1,0,,,,,,\n" + kR2, LadderCsvProblem::NotPositive, 3, 3, "0"},
        Refusal{"negative_motional_resistance", kR1 + "crystal,X1,,,,9000000,0.0175,3.6,-1\n" + kR2,
                LadderCsvProblem::Negative, 3, 9, "-1"},
        Refusal{"below_a_normal_double", kR1 + "shunt_c,C1,1e-300,,,,,,\n" + kR2, LadderCsvProblem::OutOfRange, 3, 3,
                "1e-300"},
        Refusal{"no_termination_first", "shunt_c,C1,22,,,,,,\n" + kR2, LadderCsvProblem::NoTerminations, 2, 1, ""},
        Refusal{"no_termination_last", kR1 + "shunt_c,C1,22,,,,,,\n", LadderCsvProblem::NoTerminations, 3, 1, ""},
        Refusal{"header_alone", "", LadderCsvProblem::NoTerminations, 1, 1, ""}),
    [](const testing::TestParamInfo<Refusal>& info) { return info.param.label; });

}  // namespace
}  // namespace rx57::ladder_csv_read_tests
