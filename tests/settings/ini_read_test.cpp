/*
 * Checks what ReadString gives for stored, missing and oddly written values. ReadTable looks up
 * one section and key per row in the same file content, LengthTable writes a single value per row
 * to test the cut at 2047 characters, and the plain tests cover a missing file, a folder in its
 * place and a value not yet committed.
 */
#include "settings/ini_file.h"
#include "tests/settings/qstring_printer.h"
#include "tests/settings/settings_fixture.h"
#include "tests/settings/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace rx57::settings::testing_support {
namespace {

// Occurs nowhere in kFile, so getting it back means the lookup found nothing; a key that is found
// with no value gives an empty string instead.
const QString kDefault = QStringLiteral("DEFAULT");

// Holds a key before the first header, a repeated key and a second DATA section, so rows can tell
// which of several candidates is used. The czech line is in Windows-1250.
const std::string kFile =
    "1=outside\n"
    "[DATA]\n"
    "empty=\n"
    "blanks= \t \n"
    "double=\"quoted\"\n"
    "single='quoted'\n"
    "padded= \t padded value \t \n"
    "keptPadding=\"  inner  \"\n"
    "emptyQuotes=\"\"\n"
    "lone=\"\n"
    "mismatched=\"x'\n"
    "twoPairs=\"\"x\"\"\n"
    "Mixed=case\n"
    ";comment=x\n"
    "equals=a=b\n"
    "crlf=value\r\n"
    "czech=\x8A\xED\xF8ka\n"
    "first=one\n"
    "first=two\n"
    "[Other]\n"
    "key=other\n"
    "[DATA]\n"
    "later=ignored\n";

struct ReadRow {
    // RowName makes this part of the test name, so it must be unique in its table and use only
    // letters and digits.
    const char* name;
    QString section;
    QString key;
    QString expected;
};

// Failure messages name the row instead of dumping its bytes.
void PrintTo(const ReadRow& row, std::ostream* out) { *out << row.name; }

using ReadTable = SettingsFileTable<ReadRow>;

TEST_P(ReadTable, GivesTheStoredValueOrTheDefault)
{
    WriteBytes(IniPath(), kFile);
    const ReadRow& row = GetParam();
    EXPECT_EQ(IniFile(IniPath()).ReadString(row.section, row.key, kDefault), row.expected);
}

// Blanks are trimmed first, then one matching pair of quotes is removed, so keptPadding keeps its
// inner blanks and twoPairs, stored as ""x"", gives "x" with one pair left. A lone quote or a
// mismatched pair stays. Section and key names match without regard to case or surrounding blanks.
// The first key and the first section of a name win: "later" stands only in the second DATA
// section and gives the default.
INSTANTIATE_TEST_SUITE_P(
    Values, ReadTable,
    testing::Values(ReadRow{"KeyOutsideAnySection", "DATA", "1", kDefault},
                    ReadRow{"MissingKey", "DATA", "nothing", kDefault},
                    ReadRow{"MissingSection", "NONE", "key", kDefault},
                    ReadRow{"EmptyValue", "DATA", "empty", ""},
                    ReadRow{"OnlyBlanks", "DATA", "blanks", ""},
                    ReadRow{"DoubleQuotesStripped", "DATA", "double", "quoted"},
                    ReadRow{"SingleQuotesStripped", "DATA", "single", "quoted"},
                    ReadRow{"BlanksTrimmed", "DATA", "padded", "padded value"},
                    ReadRow{"QuotesKeepBlanks", "DATA", "keptPadding", "  inner  "},
                    ReadRow{"EmptyQuotes", "DATA", "emptyQuotes", ""},
                    ReadRow{"LoneQuoteStays", "DATA", "lone", "\""},
                    ReadRow{"MismatchedQuotesStay", "DATA", "mismatched", "\"x'"},
                    ReadRow{"OnePairStripped", "DATA", "twoPairs", "\"x\""},
                    ReadRow{"KeyCaseIgnored", "data", "MIXED", "case"},
                    ReadRow{"SectionCaseIgnored", "OTHER", "KEY", "other"},
                    ReadRow{"BlanksAroundAskedNames", " DATA\t", " empty ", ""},
                    ReadRow{"CommentIsNoKey", "DATA", ";comment", kDefault},
                    ReadRow{"EqualsSignInValue", "DATA", "equals", "a=b"},
                    ReadRow{"CrlfEnding", "DATA", "crlf", "value"},
                    ReadRow{"Windows1250Letters", "DATA", "czech", QStringLiteral("Šířka")},
                    ReadRow{"FirstDuplicateKeyWins", "DATA", "first", "one"},
                    ReadRow{"LaterSectionOfSameNameIgnored", "DATA", "later", kDefault}),
    RowName());

struct LengthRow {
    const char* name;
    std::string stored;    // the raw value on the line
    QString expected;
};

void PrintTo(const LengthRow& row, std::ostream* out) { *out << row.name; }

using LengthTable = SettingsFileTable<LengthRow>;

TEST_P(LengthTable, GivesAtMost2047Characters)
{
    const LengthRow& row = GetParam();
    WriteBytes(IniPath(), "[DATA]\n1=" + row.stored + "\n");
    EXPECT_EQ(IniFile(IniPath()).ReadString("DATA", "1", kDefault), row.expected);
}

std::string Bytes(std::size_t count, char byte) { return std::string(count, byte); }
QString Chars(qsizetype count, QChar c) { return QString(count, c); }

// The cut comes after trimming and removing quotes: 2047 letters in quotes take 2049 bytes and
// still come back whole. Byte 0x9A is U+0161 in Windows-1250, one character per byte, so 3000 of
// them also give 2047 characters.
INSTANTIATE_TEST_SUITE_P(
    Limit, LengthTable,
    testing::Values(LengthRow{"Below", Bytes(2046, 'a'), Chars(2046, u'a')},
                    LengthRow{"AtLimit", Bytes(2047, 'a'), Chars(2047, u'a')},
                    LengthRow{"OneOver", Bytes(2048, 'a'), Chars(2047, u'a')},
                    LengthRow{"FarOver", Bytes(100000, 'a'), Chars(2047, u'a')},
                    LengthRow{"QuotesStrippedFirst", '"' + Bytes(2047, 'a') + '"', Chars(2047, u'a')},
                    LengthRow{"QuotedOver", '"' + Bytes(3000, 'a') + '"', Chars(2047, u'a')},
                    LengthRow{"BlanksTrimmedFirst", "   " + Bytes(2047, 'a') + "   ", Chars(2047, u'a')},
                    LengthRow{"BytesAreCharacters", Bytes(3000, '\x9A'), Chars(2047, QChar(0x0161))}),
    RowName());

using ReadFileTest = SettingsFileTest;

TEST_F(ReadFileTest, MissingFileGivesDefaultsAndCreatesNothing)
{
    // The parent folder is missing too, and the empty listing shows that neither loading nor
    // reading creates it.
    const std::filesystem::path path = Folder() / "missing" / "RX57.INI";
    const IniFile ini(path);
    EXPECT_EQ(ini.ReadString("DATA", "1", kDefault), kDefault);
    EXPECT_EQ(ini.ReadString("", "", kDefault), kDefault);
    EXPECT_EQ(ListFolder(Folder()), "");
}

TEST_F(ReadFileTest, DirectoryInPlaceGivesDefaults)
{
    std::filesystem::create_directory(IniPath());
    EXPECT_EQ(IniFile(IniPath()).ReadString("DATA", "1", kDefault), kDefault);
}

TEST_F(ReadFileTest, WrittenValueReadsBackBeforeCommit)
{
    IniFile ini(IniPath());
    // The outer blanks survive in memory as well, before any file exists; only Commit puts one on
    // disk.
    ini.WriteString("DATA", "1", "  kept  ");
    EXPECT_EQ(ini.ReadString("data", "1", kDefault), "  kept  ");
    EXPECT_FALSE(std::filesystem::exists(IniPath()));
}

}  // namespace
}  // namespace rx57::settings::testing_support
