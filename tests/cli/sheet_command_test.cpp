// rx57-report --sheet: the design sheet as a one-page PDF with no display
// at all, holding the capacitors of the design; a path it cannot write is
// a Czech message naming it.
#include "tests/cli/csv_rows.h"
#include "tests/cli/invoke_report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace rx57 {
namespace {

using test::CsvRow;
using test::ProcessResult;

// Neither a platform nor a display: a script on a server.
ProcessResult InvokeWithoutDisplay(std::vector<std::string> options)
{
    std::vector<std::string> arguments{"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM",
                                       RX57_REPORT_PATH};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.insert(arguments.end(), test::kDefaultFields.begin(), test::kDefaultFields.end());
    return test::RunProcess("/usr/bin/env", arguments);
}

class SheetCommand : public testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() /
                  ("rx57-sheet-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path folder_;
};

struct SheetCase {
    const char* name;
    std::vector<std::string> design;  // the options of --ladder too
};

class SheetOfDesign : public SheetCommand, public testing::WithParamInterface<SheetCase> {};

TEST_P(SheetOfDesign, IsOnePageWithEveryCapacitor)
{
    const SheetCase& c = GetParam();
    const std::string pdf = (folder_ / "návrh.pdf").string();
    std::vector<std::string> sheet{"--sheet", pdf};
    sheet.insert(sheet.end(), c.design.begin(), c.design.end());
    const ProcessResult written = InvokeWithoutDisplay(sheet);
    ASSERT_EQ(written.exitStatus, 0) << written.err;
    EXPECT_EQ(written.out, "");
    EXPECT_EQ(written.err, "");

    const ProcessResult info = test::RunProcess("/usr/bin/env", {"pdfinfo", pdf});
    ASSERT_EQ(info.exitStatus, 0) << info.err;
    EXPECT_NE(info.out.find("\nPages:           1\n"), std::string::npos) << info.out;
    const ProcessResult text = test::RunProcess("/usr/bin/env", {"pdftotext", "-layout", pdf, "-"});
    ASSERT_EQ(text.exitStatus, 0) << text.err;
    // Every word within the sheet's right margin of 15 mm: a value too long
    // for its column was once cut off there, though pdftotext still reads
    // the words the cut hides.
    const ProcessResult words = test::RunProcess("/usr/bin/env", {"pdftotext", "-bbox", pdf, "-"});
    ASSERT_EQ(words.exitStatus, 0) << words.err;
    std::smatch page;
    ASSERT_TRUE(std::regex_search(words.out, page, std::regex(R"re(<page width="([0-9.]+)")re")));
    const double rightEdge = std::stod(page[1]) - 15 / 25.4 * 72 + 1;
    const std::regex word(R"re(<word xMin="[0-9.]+" yMin="[0-9.]+" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re");
    int wordsSeen = 0;
    for (auto it = std::sregex_iterator(words.out.begin(), words.out.end(), word); it != std::sregex_iterator();
         ++it, ++wordsSeen)
        EXPECT_LT(std::stod((*it)[1]), rightEdge) << "past the margin: " << (*it)[2];
    EXPECT_GT(wordsSeen, 50);

    std::vector<std::string> ladder{"--ladder"};
    ladder.insert(ladder.end(), c.design.begin(), c.design.end());
    for (std::size_t i = 0; i + 1 < ladder.size(); ++i)
        if (ladder[i] == "--sheet" || ladder[i] == "--span")
            ladder.erase(ladder.begin() + static_cast<long>(i), ladder.begin() + static_cast<long>(i) + 2);
    const ProcessResult elements = test::InvokeReport(ladder);
    ASSERT_EQ(elements.exitStatus, 0) << elements.err;
    int capacitors = 0;
    for (const CsvRow& row : test::CsvRows(elements.out)) {
        // The matching's capacitors are figures, not rows of the table.
        if ((row[0] != "series_c" && row[0] != "shunt_c") || row[1].starts_with("CM"))
            continue;
        // Without --values the ladder gives the value computed, the one the
        // table shows to two decimals.
        char value[32];
        std::snprintf(value, sizeof value, "%.2f pF", std::stod(row[2]));
        EXPECT_NE(text.out.find(value), std::string::npos) << "capacitor " << row[1];
        ++capacitors;
    }
    EXPECT_GT(capacitors, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Sheet, SheetOfDesign,
    testing::Values(SheetCase{"TableDesignOfEightWithOwnC0", {"--crystals", "8", "--c0", "3.5", "--variant", "cg"}},
                    SheetCase{"TableDesignMatchedTo50", {"--match", "50", "--span", "-2:5"}},
                    SheetCase{"TableDesignMatchedTo50InEnglish", {"--lang", "en", "--match", "50"}},
                    SheetCase{"SynthesizedChebyshevOfFour", {"--synthesize", "--crystals", "4", "--c0", "3"}}),
    [](const testing::TestParamInfo<SheetCase>& info) { return info.param.name; });

TEST_F(SheetCommand, UnwritablePathIsACzechMessageNamingIt)
{
    const std::string pdf = (folder_ / "chybí" / "návrh.pdf").string();
    const ProcessResult result = InvokeWithoutDisplay({"--sheet", pdf});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(pdf), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("nelze uložit"), std::string::npos) << result.err;
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace
}  // namespace rx57
