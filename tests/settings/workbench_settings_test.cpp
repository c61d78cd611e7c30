#include "settings/workbench_settings.h"
#include "tests/settings/child_process.h"
#include "tests/settings/settings_fixture.h"
#include "tests/settings/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace rx57::settings::testing_support {
namespace {

namespace fs = std::filesystem;
using Cause = WorkbenchWriteFailure::Cause;

class WorkbenchSettingsTest : public SettingsFileTest {
protected:
    fs::path StorePath() const { return Folder() / "rx57" / "workbench.ini"; }
};

TEST_F(WorkbenchSettingsTest, WhatIsWrittenReadsBackInANewStore)
{
    WorkbenchSettings store(StorePath());
    EXPECT_TRUE(store.SetNumber("design.c0Pf", 4.5));
    EXPECT_TRUE(store.SetNumber("design.q", 250000));
    EXPECT_TRUE(store.SetNumber("design.rippleDb", 0.35));
    EXPECT_TRUE(store.SetWholeNumber("design.crystals", 8));
    EXPECT_FALSE(store.SetWholeNumber("design.crystals", 8));  // unchanged: nothing new to write
    EXPECT_TRUE(store.SetWholeNumber("design.crystals", 12));
    ASSERT_EQ(store.Write(), std::nullopt);

    EXPECT_EQ(ReadBytes(StorePath()),
              "design.c0Pf=4.5\ndesign.q=250000\ndesign.rippleDb=0.35\ndesign.crystals=12\n");
    const WorkbenchSettings again(StorePath());
    EXPECT_EQ(again.Number("design.c0Pf"), 4.5);
    EXPECT_EQ(again.Number("design.q"), 250000.0);
    EXPECT_EQ(again.Number("design.rippleDb"), 0.35);
    EXPECT_EQ(again.WholeNumber("design.crystals"), 12);
    EXPECT_EQ(again.WholeNumber("response.values"), std::nullopt);
}

TEST_F(WorkbenchSettingsTest, TextsReadBackWithoutTheirOuterBlanks)
{
    WorkbenchSettings store(StorePath());
    EXPECT_TRUE(store.SetString("folder", "/home/radio/filtry ☺/8 MHz"));
    EXPECT_TRUE(store.SetString("padded", "  x = y  "));
    EXPECT_FALSE(store.SetString("folder", "/home/radio/filtry ☺/8 MHz"));  // unchanged
    EXPECT_FALSE(store.SetString("broken", "/tmp/a\nrx=1"));
    EXPECT_FALSE(store.SetString("broken", "/tmp/a\rb"));
    ASSERT_EQ(store.Write(), std::nullopt);

    EXPECT_EQ(ReadBytes(StorePath()), "folder=/home/radio/filtry ☺/8 MHz\npadded=  x = y  \n");
    const WorkbenchSettings again(StorePath());
    EXPECT_EQ(again.String("folder"), "/home/radio/filtry ☺/8 MHz");
    EXPECT_EQ(again.String("padded"), "x = y");
    EXPECT_EQ(again.String("broken"), std::nullopt);
    EXPECT_EQ(again.String("rx"), std::nullopt);
}

TEST_F(WorkbenchSettingsTest, LinesItDoesNotKnowStayAsTheyWere)
{
    fs::create_directories(StorePath().parent_path());
    WriteBytes(StorePath(), "# poznámka ☺\r\nfoo = bar\ndesign.q = 1000\r\nno equals sign\nlast=1");
    WorkbenchSettings store(StorePath());
    EXPECT_EQ(store.Number("design.q"), 1000.0);
    store.SetNumber("design.q", 20000);
    store.SetWholeNumber("design.type", 2);
    ASSERT_EQ(store.Write(), std::nullopt);
    EXPECT_EQ(ReadBytes(StorePath()),
              "# poznámka ☺\r\nfoo = bar\ndesign.q =20000\r\nno equals sign\nlast=1\ndesign.type=2\n");
}

TEST_F(WorkbenchSettingsTest, MissingOrBinaryFileGivesNothing)
{
    EXPECT_EQ(WorkbenchSettings(StorePath()).Number("design.q"), std::nullopt);
    fs::create_directories(StorePath().parent_path());
    WriteBytes(StorePath(), std::string("\x00\xff\xfe=\x01\n=\n\n\x89PNG", 13));
    const WorkbenchSettings store(StorePath());
    EXPECT_EQ(store.Number("design.q"), std::nullopt);
    EXPECT_EQ(store.WholeNumber(""), std::nullopt);
}

struct ValueRow {
    std::string name;
    std::string text;
    std::optional<double> number;
    std::optional<int> whole;
};

class StoredValueTest : public SettingsFileTable<ValueRow> {};

TEST_P(StoredValueTest, ReadsOnlyWholeFiniteNumbers)
{
    const ValueRow& row = GetParam();
    WriteBytes(IniPath(), "other=1\nkey=" + row.text + "\r\nkey=7\n");
    const WorkbenchSettings store(IniPath());
    EXPECT_EQ(store.Number("key"), row.number);
    EXPECT_EQ(store.WholeNumber("key"), row.whole);
}

INSTANTIATE_TEST_SUITE_P(
    Values, StoredValueTest,
    testing::Values(ValueRow{"decimal_point", "4.5", 4.5, std::nullopt},
                    ValueRow{"blanks_around", " \t4.5 ", 4.5, std::nullopt},
                    ValueRow{"negative", "-0.25", -0.25, std::nullopt},
                    ValueRow{"exponent", "1e3", 1000.0, std::nullopt},
                    ValueRow{"whole", "12", 12.0, 12},
                    ValueRow{"whole_at_int_max", "2147483647", 2147483647.0, 2147483647},
                    ValueRow{"whole_past_int_max", "2147483648", 2147483648.0, std::nullopt},
                    ValueRow{"decimal_comma", "4,5", std::nullopt, std::nullopt},
                    ValueRow{"trailing_letter", "4.5x", std::nullopt, std::nullopt},
                    ValueRow{"letters", "abc", std::nullopt, std::nullopt},
                    ValueRow{"empty", "", std::nullopt, std::nullopt},
                    ValueRow{"plus_sign", "+5", std::nullopt, std::nullopt},
                    ValueRow{"hexadecimal", "0x5", std::nullopt, std::nullopt},
                    ValueRow{"not_a_number", "nan", std::nullopt, std::nullopt},
                    ValueRow{"infinity", "inf", std::nullopt, std::nullopt},
                    ValueRow{"overflow", "1e999", std::nullopt, std::nullopt}),
    RowName());

class WorkbenchWriteFailureTest : public WorkbenchSettingsTest {
protected:
    static constexpr const char* kOld = "design.q=1000\n";

    // As root the write runs as an unprivileged user who owns the folder and
    // the file, so that permissions bind. The cause comes back as the exit
    // status: 100 when the write succeeded.
    int WriteInChild()
    {
        const fs::path folder = StorePath().parent_path();
        if (::geteuid() == 0) {
            EXPECT_EQ(::chmod(Folder().c_str(), 0755), 0);
            EXPECT_EQ(::chown(folder.c_str(), kUnprivilegedId, kUnprivilegedId), 0);
            EXPECT_EQ(::chown(StorePath().c_str(), kUnprivilegedId, kUnprivilegedId), 0);
        }
        return RunInChild([&] {
            if (::geteuid() == 0 && !DropToUnprivilegedUser()) {
                return 101;
            }
            WorkbenchSettings store(StorePath());
            store.SetNumber("design.q", 2000);
            const std::optional<WorkbenchWriteFailure> failure = store.Write();
            if (!failure) {
                return 100;
            }
            return failure->path == StorePath() ? static_cast<int>(failure->cause) : 102;
        });
    }

    void SetUp() override
    {
        WorkbenchSettingsTest::SetUp();
        fs::create_directories(StorePath().parent_path());
        WriteBytes(StorePath(), kOld);
    }
};

TEST_F(WorkbenchWriteFailureTest, ReadOnlyFolderKeepsTheOldFile)
{
    ASSERT_EQ(::chmod(StorePath().parent_path().c_str(), 0555), 0);
    EXPECT_EQ(WriteInChild(), static_cast<int>(Cause::FolderNotWritable));
    EXPECT_EQ(ReadBytes(StorePath()), kOld);
    EXPECT_EQ(ListFolder(StorePath().parent_path()), "workbench.ini");
}

TEST_F(WorkbenchWriteFailureTest, ReadOnlyFileKeepsTheOldFile)
{
    ASSERT_EQ(::chmod(StorePath().c_str(), 0444), 0);
    EXPECT_EQ(WriteInChild(), static_cast<int>(Cause::FileNotWritable));
    EXPECT_EQ(ReadBytes(StorePath()), kOld);
    EXPECT_EQ(ListFolder(StorePath().parent_path()), "workbench.ini");
}

TEST_F(WorkbenchWriteFailureTest, SomethingUnreadableInPlaceIsNotReplaced)
{
    fs::remove(StorePath());
    fs::create_directory(StorePath());
    WorkbenchSettings store(StorePath());
    store.SetNumber("design.q", 2000);
    const std::optional<WorkbenchWriteFailure> failure = store.Write();
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->cause, Cause::ExistingUnreadable);
    EXPECT_EQ(failure->path, StorePath());
    EXPECT_TRUE(fs::is_directory(StorePath()));
}

}  // namespace
}  // namespace rx57::settings::testing_support
