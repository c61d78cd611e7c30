#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/ladder_csv.h"

namespace rx57::test {
namespace {

constexpr const char* kHeader = "element,name,c_pf,l_uh,r_ohm,fs_hz,lm_h,c0_pf,rm_ohm\n";

TEST(SpiceLadderCsv, ReadsEveryKindOfElementInOrder)
{
    const std::string text = std::string(kHeader) +
                             "termination,RS,,,975,,,,\r\n"
                             "shunt_c,C1,31.7,,,,,,\r\n"
                             "crystal,X1,,,,4432190.5,0.0862,4.1,0\r\n"
                             "series_c,CS,1.5e-05,,,,,,\r\n"
                             "crystal,X2,,,,4432201,0.0863,0,12.5\r\n"
                             "series_l,L1,,22,,,,,\r\n"
                             "shunt_l,L2,,4.7,0.25,,,,\r\n"
                             "termination,RL,,,1641,,,,\r\n";
    LadderCsvFault fault;
    const auto ladder = ParseLadderCsv(text, &fault);
    ASSERT_TRUE(ladder) << "line " << fault.line << ": " << fault.reason;
    EXPECT_EQ(ladder->sourceOhm, 975);
    EXPECT_EQ(ladder->loadOhm, 1641);
    ASSERT_EQ(ladder->path.size(), 6u);

    const LadderElement& shunt = ladder->path[0];
    EXPECT_EQ(shunt.kind, LadderElementKind::ShuntC);
    EXPECT_EQ(shunt.name, "C1");
    EXPECT_EQ(shunt.cPf, 31.7);

    const LadderElement& first = ladder->path[1];
    EXPECT_EQ(first.kind, LadderElementKind::Crystal);
    EXPECT_EQ(first.fsHz, 4432190.5);
    EXPECT_EQ(first.lmHenry, 0.0862);
    EXPECT_EQ(first.c0Pf, 4.1);
    EXPECT_EQ(first.rmOhm, 0);

    EXPECT_EQ(ladder->path[2].kind, LadderElementKind::SeriesC);
    EXPECT_EQ(ladder->path[2].cPf, 1.5e-05);
    EXPECT_EQ(ladder->path[3].c0Pf, 0);
    EXPECT_EQ(ladder->path[3].rmOhm, 12.5);

    EXPECT_EQ(ladder->path[4].kind, LadderElementKind::SeriesL);
    EXPECT_EQ(ladder->path[4].lUh, 22);
    EXPECT_EQ(ladder->path[4].lossOhm, 0);
    EXPECT_EQ(ladder->path[5].kind, LadderElementKind::ShuntL);
    EXPECT_EQ(ladder->path[5].lUh, 4.7);
    EXPECT_EQ(ladder->path[5].lossOhm, 0.25);
}

TEST(SpiceLadderCsv, TerminationsAloneAreAnEmptyPath)
{
    const auto ladder = ParseLadderCsv(std::string(kHeader) + "termination,RS,,,50,,,,\ntermination,RL,,,75,,,,");
    ASSERT_TRUE(ladder);
    EXPECT_TRUE(ladder->path.empty());
    EXPECT_EQ(ladder->loadOhm, 75);
}

struct Malformed {
    const char* name;
    std::string rows;  // after the header, unless the header is the case
    std::size_t line;
    const char* reason;
};

void PrintTo(const Malformed& row, std::ostream* out) { *out << row.name; }

class MalformedLadderCsv : public testing::TestWithParam<Malformed> {};

TEST_P(MalformedLadderCsv, IsRefusedAtItsLine)
{
    const Malformed& c = GetParam();
    const std::string text = c.line == 1 ? c.rows : kHeader + c.rows;
    LadderCsvFault fault;
    EXPECT_FALSE(ParseLadderCsv(text, &fault));
    EXPECT_EQ(fault.line, c.line);
    EXPECT_NE(fault.reason.find(c.reason), std::string::npos) << fault.reason;
}

const std::string kStart = "termination,RS,,,50,,,,\n";
const std::string kEnd = "termination,RL,,,50,,,,\n";

INSTANTIATE_TEST_SUITE_P(
    SpiceLadderCsv, MalformedLadderCsv,
    testing::Values(
        Malformed{"EmptyText", "", 1, "header"},
        Malformed{"ColumnsSwapped", "element,name,l_uh,c_pf,r_ohm,fs_hz,lm_h,c0_pf,rm_ohm\n" + kStart + kEnd, 1,
                  "header"},
        Malformed{"HeaderOnly", "", 2, "termination is missing"},
        Malformed{"OneTermination", kStart, 3, "termination is missing"},
        Malformed{"PathBeforeTermination", "shunt_c,C1,10,,,,,,\n" + kStart + kEnd, 2, "first and last"},
        Malformed{"TerminationInsidePath", kStart + kStart + kEnd, 3, "inside the path"},
        Malformed{"PathWithoutLoad", kStart + "shunt_c,C1,10,,,,,,\n", 3, "first and last"},
        Malformed{"EightCells", kStart + "shunt_c,C1,10,,,,,\n" + kEnd, 3, "8 cells"},
        Malformed{"TenCells", kStart + "shunt_c,C1,10,,,,,,,\n" + kEnd, 3, "10 cells"},
        Malformed{"UnknownElement", kStart + "series_r,R1,,,10,,,,\n" + kEnd, 3, "unknown element: series_r"},
        Malformed{"CapacitanceNotANumber", kStart + "shunt_c,C1,ten,,,,,,\n" + kEnd, 3, "c_pf is not a number"},
        Malformed{"TrailingJunk", kStart + "shunt_c,C1,1.5e-05x,,,,,,\n" + kEnd, 3, "c_pf is not a number"},
        Malformed{"BlankAroundNumber", kStart + "shunt_c,C1, 10,,,,,,\n" + kEnd, 3, "c_pf is not a number"},
        Malformed{"InfiniteFrequency", kStart + "crystal,X1,,,,inf,0.08,4,0\n" + kEnd, 3, "fs_hz is not a number"},
        Malformed{"NegativeCapacitance", kStart + "series_c,C1,-5,,,,,,\n" + kEnd, 3, "c_pf is out of range"},
        Malformed{"ZeroCapacitance", kStart + "series_c,C1,0,,,,,,\n" + kEnd, 3, "c_pf is out of range"},
        Malformed{"ZeroSourceResistance", "termination,RS,,,0,,,,\n" + kEnd, 2, "r_ohm is out of range"},
        Malformed{"NegativeMotionalLoss", kStart + "crystal,X1,,,,4e6,0.08,4,-1\n" + kEnd, 3,
                  "rm_ohm is out of range"},
        Malformed{"CrystalWithoutLoss", kStart + "crystal,X1,,,,4e6,0.08,4,\n" + kEnd, 3, "rm_ohm is empty"},
        Malformed{"CoilWithoutInductance", kStart + "series_l,L1,,,1,,,,\n" + kEnd, 3, "l_uh is empty"},
        Malformed{"LoadWithoutResistance", kStart + "termination,RL,,,,,,,\n", 3, "r_ohm is empty"},
        Malformed{"ResistanceOnACapacitor", kStart + "shunt_c,C1,10,,1,,,,\n" + kEnd, 3,
                  "r_ohm does not apply to shunt_c"},
        Malformed{"CapacitanceOnACrystal", kStart + "crystal,X1,4,,,4e6,0.08,4,0\n" + kEnd, 3,
                  "c_pf does not apply to crystal"}),
    [](const testing::TestParamInfo<Malformed>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rx57::test
