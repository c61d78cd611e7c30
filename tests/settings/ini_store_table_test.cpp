/*
 * Stores the six fields into files of many layouts and compares the whole result byte by byte.
 * Each row serves two tests: one goes from before to after, the other starts from after and
 * expects no change.
 */
#include "settings/ini_file.h"
#include "tests/settings/settings_fixture.h"
#include "tests/settings/temp_folder.h"

#include <gtest/gtest.h>
#include <ostream>
#include <optional>
#include <string>

namespace rx57::settings::testing_support {
namespace {

using namespace std::string_literals;

struct StoreRow {
    const char* name;
    std::optional<std::string> before;  // nullopt: no file at all
    std::string after;                  // the file after storing the six fields
};

// Failure messages name the row instead of dumping its bytes.
void PrintTo(const StoreRow& row, std::ostream* out) { *out << row.name; }

using StoreTable = SettingsFileTable<StoreRow>;

TEST_P(StoreTable, GivesExactlyTheExpectedBytes)
{
    const StoreRow& row = GetParam();
    // A row without content leaves the path empty, which is a different case from a file of zero
    // bytes.
    if (row.before) {
        WriteBytes(IniPath(), *row.before);
    }
    IniFile ini(IniPath());
    WriteSixFields(ini);
    ASSERT_FALSE(ini.Commit());
    EXPECT_EQ(ReadBytes(IniPath()), row.after);
    EXPECT_EQ(ListFolder(Folder()), "RX57.INI");
}

TEST_P(StoreTable, StoringTheSameAgainChangesNothing)
{
    const StoreRow& row = GetParam();
    WriteBytes(IniPath(), row.after);
    IniFile ini(IniPath());
    WriteSixFields(ini);
    ASSERT_FALSE(ini.Commit());
    EXPECT_EQ(ReadBytes(IniPath()), row.after);
}

// SixFieldLines spells the values out instead of reading kFieldKeys, so a changed default makes
// these rows fail.
const std::string kLf = SixFieldLines("\n");
const std::string kCrlf = SixFieldLines("\r\n");

// A key that exists is rewritten in place as key=value, without its old blanks or quotes but with
// its own line ending. Missing keys follow the last key line of the first DATA section, or its
// header if it has none, which is why they come before ";1=x" and before trailing blank lines.
// Without a DATA section, one is appended at the end. New lines take the ending of the file's
// first line: in ReplacedLineKeepsItsEnding that is LF, so only key "1" keeps CRLF. A last line
// without an ending gets one.
INSTANTIATE_TEST_SUITE_P(
    Layouts, StoreTable,
    testing::Values(
        StoreRow{"MissingFile", std::nullopt, "[DATA]\n" + kLf},
        StoreRow{"EmptyFile", "", "[DATA]\n" + kLf},
        StoreRow{"LfFile", "[DATA]\n1=1\n2=2\n3=3\n4=4\n5=5\n6=6\n", "[DATA]\n" + kLf},
        StoreRow{"CrlfFile", "[DATA]\r\n1=a\r\n2=b\r\n", "[DATA]\r\n" + kCrlf},
        StoreRow{"CrlfFileWithoutData", "[OTHER]\r\na=1\r\n", "[OTHER]\r\na=1\r\n[DATA]\r\n" + kCrlf},
        StoreRow{"FirstLineEndingDecides", "[OTHER]\r\na=1\n", "[OTHER]\r\na=1\n[DATA]\r\n" + kCrlf},
        StoreRow{"CommentsAndOtherSections",
                 "; RX57\n[FIRST]\nx=1\n\n[DATA]\n; fields\n1=9\n3=9\n\n; end\n[LAST]\ny=2\n",
                 "; RX57\n[FIRST]\nx=1\n\n[DATA]\n; fields\n1=4432.19\n3=4433.00\n"
                 "2=4433.33\n4=2.4\n5=10\n6=4\n\n; end\n[LAST]\ny=2\n"},
        StoreRow{"DataMissing", "[OTHER]\na=1\n", "[OTHER]\na=1\n[DATA]\n" + kLf},
        StoreRow{"KeyBeforeAnySection", "1=old\n[OTHER]\na=b\n", "1=old\n[OTHER]\na=b\n[DATA]\n" + kLf},
        StoreRow{"DuplicateKeys", "[DATA]\n1=a\n1=b\n",
                 "[DATA]\n1=4432.19\n1=b\n2=4433.33\n3=4433.00\n4=2.4\n5=10\n6=4\n"},
        StoreRow{"DuplicateSections", "[DATA]\n1=a\n[DATA]\n2=b\n", "[DATA]\n" + kLf + "[DATA]\n2=b\n"},
        StoreRow{"LowercaseSection", "[data]\n1=a\n", "[data]\n" + kLf},
        StoreRow{"BlanksAroundNames", "  [ DATA ]\t\n \t1 = a \n", "  [ DATA ]\t\n" + kLf},
        StoreRow{"QuotedValues", "[DATA]\n1=\"a\"\n2='b'\n", "[DATA]\n" + kLf},
        StoreRow{"HighBytesInOtherLines", "[\xC8\xE1st]\n\xE9=\x9A\xFF\x80\n[DATA]\n7=\x8A\x81\n",
                 "[\xC8\xE1st]\n\xE9=\x9A\xFF\x80\n[DATA]\n7=\x8A\x81\n" + kLf},
        StoreRow{"NulByte", "[DATA]\n7=a\0b\n1=x\n\0"s,
                 "[DATA]\n7=a\0b\n1=4432.19\n2=4433.33\n3=4433.00\n4=2.4\n5=10\n6=4\n\0"s},
        StoreRow{"NoFinalNewline", "[DATA]\n1=x", "[DATA]\n" + kLf},
        StoreRow{"NoFinalNewlineDataMissing", "[OTHER]\na=1", "[OTHER]\na=1\n[DATA]\n" + kLf},
        StoreRow{"HeaderIsLastLine", "[DATA]", "[DATA]\n" + kLf},
        StoreRow{"CommentedKeyIsNoKey", "[DATA]\n;1=x\n", "[DATA]\n" + kLf + ";1=x\n"},
        StoreRow{"TrailingBlankLinesStayAfterNewKeys", "[DATA]\n1=a\n\n\n[NEXT]\n",
                 "[DATA]\n" + kLf + "\n\n[NEXT]\n"},
        StoreRow{"ReplacedLineKeepsItsEnding", "[DATA]\n  1  =  a  \r\n", "[DATA]\n1=4432.19\r\n2=4433.33\n"
                                                                     "3=4433.00\n4=2.4\n5=10\n6=4\n"}),
    RowName());

}  // namespace
}  // namespace rx57::settings::testing_support
