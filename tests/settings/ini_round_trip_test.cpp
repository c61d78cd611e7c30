/*
 * Writes one value, commits, and reads it back through a second IniFile, so that the result comes
 * from the disk and not from the first object's memory. Each row also fixes the stored line, which
 * shows when quotes are added and which characters are replaced. Two plain tests cover key
 * spelling and repeated commits.
 */
#include "settings/ini_file.h"
#include "tests/settings/qstring_printer.h"
#include "tests/settings/settings_fixture.h"
#include "tests/settings/temp_folder.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace rx57::settings::testing_support {
namespace {

using namespace std::string_literals;

struct RoundTripRow {
    const char* name;
    // UTF-16 units, so a row can hold a lone surrogate or a NUL.
    std::u16string value;     // as written
    std::u16string readBack;  // from a fresh IniFile after Commit
    std::string line;         // the stored line of key "1", without its ending
};

// Failure messages name the row instead of dumping its bytes.
void PrintTo(const RoundTripRow& row, std::ostream* out) { *out << row.name; }

using RoundTripTable = SettingsFileTable<RoundTripRow>;

// DATA has no key "1", so the new line goes after its last key and before [NEXT]; keys are not
// sorted.
const std::string kBefore = "[DATA]\n0=neighbour\n2=after\n[NEXT]\n3=x\n";

TEST_P(RoundTripTable, ReadsBackFromTheCommittedFile)
{
    const RoundTripRow& row = GetParam();
    WriteBytes(IniPath(), kBefore);
    IniFile ini(IniPath());
    ini.WriteString("DATA", "1", QString::fromStdU16String(row.value));
    ASSERT_FALSE(ini.Commit());

    EXPECT_EQ(ReadBytes(IniPath()), "[DATA]\n0=neighbour\n2=after\n" + row.line + "\n[NEXT]\n3=x\n");
    const IniFile fresh(IniPath());
    EXPECT_EQ(fresh.ReadString("DATA", "1", "DEFAULT"), QString::fromStdU16String(row.readBack));
    EXPECT_EQ(fresh.ReadString("DATA", "0", "DEFAULT"), "neighbour");
    EXPECT_EQ(fresh.ReadString("DATA", "2", "DEFAULT"), "after");
}

// Reading trims blanks and removes one pair of quotes, so a value that begins or ends with a
// blank, or is itself in matching quotes, is stored inside an extra pair: 'x' becomes "'x'". Other
// values stay bare, even a lone quote. A character that Windows-1250 lacks becomes one question
// mark, also when it takes two UTF-16 units. CR, LF and NUL are replaced in the same way, as a
// line break in a value would split the stored line.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundTripTable,
    testing::Values(
        RoundTripRow{"Plain", u"4432.19", u"4432.19", "1=4432.19"},
        RoundTripRow{"Empty", u"", u"", "1="},
        RoundTripRow{"LeadingBlanks", u"  x", u"  x", "1=\"  x\""},
        RoundTripRow{"TrailingBlanks", u"x  ", u"x  ", "1=\"x  \""},
        RoundTripRow{"Tabs", u"\tx\t", u"\tx\t", "1=\"\tx\t\""},
        RoundTripRow{"OnlyBlanks", u"   ", u"   ", "1=\"   \""},
        RoundTripRow{"DoubleQuoted", u"\"x\"", u"\"x\"", "1=\"\"x\"\""},
        RoundTripRow{"SingleQuoted", u"'x'", u"'x'", "1=\"'x'\""},
        RoundTripRow{"EmbeddedQuotes", u"a \"b\" c", u"a \"b\" c", "1=a \"b\" c"},
        RoundTripRow{"LoneQuote", u"\"", u"\"", "1=\""},
        RoundTripRow{"QuoteThenBlank", u"\"x ", u"\"x ", "1=\"\"x \""},
        RoundTripRow{"EqualsSign", u"a=b", u"a=b", "1=a=b"},
        RoundTripRow{"Semicolon", u";x", u";x", "1=;x"},
        RoundTripRow{"CzechLetters", u"Šířka žluťoučký kůň", u"Šířka žluťoučký kůň",
                     "1=\x8A\xED\xF8ka \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2"},
        RoundTripRow{"EuroSign", u"€", u"€", "1=\x80"},
        RoundTripRow{"SubstituteControlStays", u"a\x1A", u"a\x1A", "1=a\x1A"},
        RoundTripRow{"Unencodable", u"aāb", u"a?b", "1=a?b"},
        RoundTripRow{"UnencodableAmongCzech", u"čāř", u"č?ř", "1=\xE8?\xF8"},
        RoundTripRow{"OutsideBasicPlane", u"a😀b", u"a?b", "1=a?b"},
        RoundTripRow{"LoneSurrogate", u"a\xD800" u"b", u"a?b", "1=a?b"},
        RoundTripRow{"LineBreaksAndNul", u"a\r\nb\0c"s, u"a??b?c", "1=a??b?c"}),
    RowName());

using RoundTripTest = SettingsFileTest;

TEST_F(RoundTripTest, KeyKeepsItsStoredSpelling)
{
    WriteBytes(IniPath(), "[Data]\nFilter=1\n");
    IniFile ini(IniPath());
    // FILTER finds the stored key Filter, whose spelling stays; a new key takes the caller's
    // spelling.
    ini.WriteString("DATA", "FILTER", "2");
    ini.WriteString("DATA", "New", "3");
    ASSERT_FALSE(ini.Commit());
    EXPECT_EQ(ReadBytes(IniPath()), "[Data]\nFilter=2\nNew=3\n");
}

TEST_F(RoundTripTest, CommitAfterCommitWritesTheEditedContent)
{
    IniFile ini(IniPath());
    ini.WriteString("DATA", "1", "a");
    ASSERT_FALSE(ini.Commit());
    // The same object must keep the first edit and now replace a file that did not exist when it
    // was loaded.
    ini.WriteString("DATA", "2", "b");
    ASSERT_FALSE(ini.Commit());
    EXPECT_EQ(ReadBytes(IniPath()), "[DATA]\n1=a\n2=b\n");
}

}  // namespace
}  // namespace rx57::settings::testing_support
