/*
 * Puts obstacles in the way of a commit and checks that it reports a WriteFailure with the
 * expected message and leaves what was on disk as it was. Obstacles that bind the test process
 * itself, such as a folder at the target path, are tested directly through ExpectFailure. Those
 * that need dropped privileges or a process limit run the commit in a child, which passes back a
 * ChildResult, and the parent then compares the file bytes and the folder listing. The listing
 * also shows that no extra file was left behind.
 */
#include "settings/ini_file.h"
#include "tests/settings/child_process.h"
#include "tests/settings/qstring_printer.h"
#include "tests/settings/settings_fixture.h"
#include "tests/settings/temp_folder.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rx57::settings::testing_support {
namespace {

namespace fs = std::filesystem;

// Has a comment line and CRLF endings, so a byte comparison shows a rewrite of the file and not
// just a changed value.
const std::string kOld = "; keep me\r\n[DATA]\r\n1=old\r\n";

// Exit statuses of a commit run in a child.
enum ChildResult : int { kFailedAsExpected = 0, kCommitted = 1, kWrongMessage = 2, kSetUpFailed = 3 };

class CommitFailureTest : public SettingsFileTest {
protected:
    // The ASSERT keeps an empty optional from being dereferenced, but it leaves this helper only:
    // the calling test goes on to its own checks on the disk.
    static void ExpectFailure(IniFile& ini, const QString& message = QStringLiteral("Unable to write to RX57.INI"))
    {
        const std::optional<WriteFailure> failure = ini.Commit();
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->message, message);
    }

    // Runs in a child only: it writes a value longer than any limit used here.
    static ChildResult CommitAndJudge(const fs::path& path)
    {
        IniFile ini(path);
        ini.WriteString("DATA", "1", QString(5000, u'n'));
        const std::optional<WriteFailure> failure = ini.Commit();
        if (!failure) {
            return kCommitted;
        }
        // The message is compared here because only a number gets back to the parent.
        return failure->message == QStringLiteral("Unable to write to RX57.INI") ? kFailedAsExpected : kWrongMessage;
    }

    static int CommitInChild(const fs::path& path, bool dropRoot)
    {
        return RunInChild([&] {
            // Root is not held back by permission bits, so going on without the drop would test
            // nothing; kSetUpFailed keeps that apart from a wrong commit.
            if (dropRoot && !DropToUnprivilegedUser()) {
                return kSetUpFailed;
            }
            return CommitAndJudge(path);
        });
    }

    // A folder whose permissions bind the committing user: as root the
    // commit runs as an unprivileged user who owns the folder and the file.
    fs::path PrepareBox()
    {
        const fs::path box = Folder() / "box";
        fs::create_directory(box);
        WriteBytes(box / "RX57.INI", kOld);
        // mkdtemp makes the folder with mode 0700, so an unprivileged user could not pass through
        // it to reach the box.
        EXPECT_EQ(::chmod(Folder().c_str(), 0755), 0);
        if (::geteuid() == 0) {
            EXPECT_EQ(::chown(box.c_str(), kUnprivilegedId, kUnprivilegedId), 0);
            EXPECT_EQ(::chown((box / "RX57.INI").c_str(), kUnprivilegedId, kUnprivilegedId), 0);
        }
        return box;
    }

    static bool RunningAsRoot() { return ::geteuid() == 0; }
};

TEST_F(CommitFailureTest, TargetIsADirectory)
{
    fs::create_directory(IniPath());
    IniFile ini(IniPath());
    ini.WriteString("DATA", "1", "x");
    ExpectFailure(ini);
    EXPECT_TRUE(fs::is_directory(IniPath()));
    EXPECT_TRUE(fs::is_empty(IniPath()));
    EXPECT_EQ(ListFolder(Folder()), "RX57.INI");
}

TEST_F(CommitFailureTest, MessageNamesTheDisplayName)
{
    // The path still ends in RX57.INI, so "other.ini" in the message can only come from the second
    // constructor argument.
    fs::create_directory(IniPath());
    IniFile ini(IniPath(), QStringLiteral("other.ini"));
    ini.WriteString("DATA", "1", "x");
    ExpectFailure(ini, QStringLiteral("Unable to write to other.ini"));
}

TEST_F(CommitFailureTest, ParentFolderIsARegularFile)
{
    const fs::path file = Folder() / "config";
    WriteBytes(file, "not a folder");
    IniFile ini(file / "RX57.INI");
    ini.WriteString("DATA", "1", "x");
    ExpectFailure(ini);
    EXPECT_EQ(ReadBytes(file), "not a folder");
}

TEST_F(CommitFailureTest, PipeInPlaceIsNeitherReadNorReplaced)
{
    // Opening a pipe for reading in the ordinary way blocks until a writer comes, so a store that
    // did this would hang here instead of failing.
    ASSERT_EQ(::mkfifo(IniPath().c_str(), 0644), 0);
    IniFile ini(IniPath());
    EXPECT_EQ(ini.ReadString("DATA", "1", "DEFAULT"), "DEFAULT");
    ini.WriteString("DATA", "1", "x");
    ExpectFailure(ini);
    EXPECT_TRUE(fs::is_fifo(IniPath()));
}

TEST_F(CommitFailureTest, ReadOnlyFolder)
{
    const fs::path box = PrepareBox();
    ASSERT_EQ(::chmod((box / "RX57.INI").c_str(), 0666), 0);  // only the folder refuses
    // Without write permission on the folder no entry can be created or renamed in it, while the
    // file itself stays writable. A commit that fell back to overwriting in place would give
    // kCommitted.
    ASSERT_EQ(::chmod(box.c_str(), 0555), 0);
    if (!RunningAsRoot() && ::access(box.c_str(), W_OK) == 0) {
        GTEST_SKIP() << "this user writes into a folder of mode 0555, so chmod cannot make one read-only";
    }
    EXPECT_EQ(CommitInChild(box / "RX57.INI", RunningAsRoot()), kFailedAsExpected);
    EXPECT_EQ(ReadBytes(box / "RX57.INI"), kOld);
    EXPECT_EQ(ListFolder(box), "RX57.INI");
}

TEST_F(CommitFailureTest, ReadOnlyFile)
{
    const fs::path box = PrepareBox();
    // The reverse of ReadOnlyFolder: the folder would allow a rename over the file, so the file's
    // own mode has to make the commit fail.
    ASSERT_EQ(::chmod((box / "RX57.INI").c_str(), 0444), 0);
    if (!RunningAsRoot() && ::access((box / "RX57.INI").c_str(), W_OK) == 0) {
        GTEST_SKIP() << "this user writes to a file of mode 0444, so chmod cannot make one read-only";
    }
    EXPECT_EQ(CommitInChild(box / "RX57.INI", RunningAsRoot()), kFailedAsExpected);
    EXPECT_EQ(ReadBytes(box / "RX57.INI"), kOld);
    EXPECT_EQ(ListFolder(box), "RX57.INI");
}

TEST_F(CommitFailureTest, UnreadableFileIsNotReplaced)
{
    const fs::path box = PrepareBox();
    // Mode 0200 allows writing but not reading, so a commit that went ahead would replace content
    // it never saw.
    ASSERT_EQ(::chmod((box / "RX57.INI").c_str(), 0200), 0);
    if (!RunningAsRoot() && ::access((box / "RX57.INI").c_str(), R_OK) == 0) {
        GTEST_SKIP() << "this user reads a file of mode 0200, so chmod cannot make one unreadable";
    }
    EXPECT_EQ(CommitInChild(box / "RX57.INI", RunningAsRoot()), kFailedAsExpected);
    ASSERT_EQ(::chmod((box / "RX57.INI").c_str(), 0600), 0);  // so that this check can read it
    EXPECT_EQ(ReadBytes(box / "RX57.INI"), kOld);
    EXPECT_EQ(ListFolder(box), "RX57.INI");
}

TEST_F(CommitFailureTest, WriteFailingPartWay)
{
    WriteBytes(IniPath(), kOld);
    const int result = RunInChild([&] {
        // The file size limit makes write fail like a full disk would.
        std::signal(SIGXFSZ, SIG_IGN);
        // The 5000 characters pass 1024 bytes, so write fails with EFBIG once SIGXFSZ, which would
        // end the process, is ignored. The hard limit is lowered too, and an unprivileged process
        // cannot raise it again, hence the child.
        const rlimit limit{1024, 1024};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            return kSetUpFailed;
        }
        return CommitAndJudge(IniPath());
    });
    EXPECT_EQ(result, kFailedAsExpected);
    EXPECT_EQ(ReadBytes(IniPath()), kOld);
    EXPECT_EQ(ListFolder(Folder()), "RX57.INI");
}

}  // namespace
}  // namespace rx57::settings::testing_support
