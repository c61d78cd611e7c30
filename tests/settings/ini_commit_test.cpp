/*
 * Checks what a successful commit does to the file system around the content: folders it creates,
 * permission bits and symbolic links. Commit returns an empty optional on success, hence
 * ASSERT_FALSE.
 */
#include "settings/ini_file.h"
#include "tests/settings/settings_fixture.h"
#include "tests/settings/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace rx57::settings::testing_support {
namespace {

namespace fs = std::filesystem;

using CommitTest = SettingsFileTest;

// Drops the file type from st_mode and keeps the permission, set-id and sticky bits. After a
// failed stat the zeroed struct gives 0.
mode_t PermissionBits(const fs::path& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

TEST_F(CommitTest, CreatesMissingFolders)
{
    const fs::path path = Folder() / "config" / "rx57" / "RX57.INI";
    IniFile ini(path);
    ini.WriteString("DATA", "1", "x");
    ASSERT_FALSE(ini.Commit());
    EXPECT_EQ(ReadBytes(path), "[DATA]\n1=x\n");
    EXPECT_EQ(ListFolder(path.parent_path()), "RX57.INI");
}

TEST_F(CommitTest, NewFileGetsReadWriteLessTheUmask)
{
    // The umask belongs to the whole process, so it is put back before an assertion can leave the
    // test. 0666 less 027 gives 0640.
    const mode_t mask = ::umask(027);
    IniFile ini(IniPath());
    ini.WriteString("DATA", "1", "x");
    const bool failed = ini.Commit().has_value();
    ::umask(mask);
    ASSERT_FALSE(failed);
    EXPECT_EQ(PermissionBits(IniPath()), 0640u);
}

TEST_F(CommitTest, ReplacedFileKeepsItsPermissions)
{
    WriteBytes(IniPath(), "[DATA]\n1=old\n");
    // A new file under the common umask 022 would get 0644, so 0604 can only come from the
    // replaced file.
    ASSERT_EQ(::chmod(IniPath().c_str(), 0604), 0);
    IniFile ini(IniPath());
    ini.WriteString("DATA", "1", "new");
    ASSERT_FALSE(ini.Commit());
    EXPECT_EQ(PermissionBits(IniPath()), 0604u);
    EXPECT_EQ(ReadBytes(IniPath()), "[DATA]\n1=new\n");
}

TEST_F(CommitTest, SymbolicLinkStaysALink)
{
    fs::create_directory(Folder() / "real");
    const fs::path real = Folder() / "real" / "RX57.INI";
    WriteBytes(real, "[DATA]\n1=old\n");
    // Renaming a new file over the link itself would leave a regular file here and the old value
    // in the real one.
    fs::create_symlink(real, IniPath());
    IniFile ini(IniPath());
    ini.WriteString("DATA", "1", "new");
    ASSERT_FALSE(ini.Commit());
    EXPECT_TRUE(fs::is_symlink(IniPath()));
    EXPECT_EQ(ReadBytes(real), "[DATA]\n1=new\n");
    EXPECT_EQ(ListFolder(Folder() / "real"), "RX57.INI");
}

}  // namespace
}  // namespace rx57::settings::testing_support
