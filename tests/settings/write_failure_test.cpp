// Why a save failed, found from the folder, the file and the disk, and the
// Czech sentence that names the file. The permission cases run in the
// workbench store's tests, as an unprivileged user; here the cases that
// need no other user, and the two disk states on a small tmpfs of our own
// (skipped where mounting is not permitted).
#include "settings/write_failure.h"
#include "tests/settings/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/mount.h>

namespace rx57::settings::testing_support {
namespace {

namespace fs = std::filesystem;

QString Text(const fs::path& path) { return QString::fromStdString(path.string()); }

TEST(WriteFailure, MissingFolderIsNamedAsMissing)
{
    const TempFolder folder;
    const fs::path file = folder.Path() / "chybí" / "graf.svg";
    ASSERT_EQ(WhyNotWritten(file), WriteCause::FolderMissing);
    EXPECT_EQ(SaveFailureText(file, WriteCause::FolderMissing).toStdString(),
              QStringLiteral("Soubor %1 nelze uložit: složka %2 neexistuje.")
                  .arg(Text(file), Text(folder.Path() / "chybí"))
                  .toStdString());
}

TEST(WriteFailure, ADirectoryInThePlaceOfTheFileCannotBeOverwritten)
{
    const TempFolder folder;
    fs::create_directory(folder.Path() / "data.csv");
    EXPECT_EQ(WhyNotWritten(folder.Path() / "data.csv"), WriteCause::FileNotWritable);
}

TEST(WriteFailure, NothingWrongFoundIsADeviceError)
{
    const TempFolder folder;
    EXPECT_EQ(WhyNotWritten(folder.Path() / "data.csv"), WriteCause::WriteFailed);
    EXPECT_EQ(SaveFailureText("/x/data.csv", WriteCause::WriteFailed).toStdString(),
              "Soubor /x/data.csv nelze uložit: zápis se nezdařil (chyba zařízení).");
}

class SmallDisk : public testing::Test {
protected:
    void SetUp() override
    {
        mountPoint_ = folder_.Path() / "disk";
        fs::create_directory(mountPoint_);
        if (::mount("rx57-test", mountPoint_.c_str(), "tmpfs", 0, "size=16k,mode=0755") != 0)
            GTEST_SKIP() << "mounting a tmpfs is not permitted here";
        mounted_ = true;
    }
    void TearDown() override
    {
        if (mounted_)
            ::umount(mountPoint_.c_str());
    }

    TempFolder folder_;
    fs::path mountPoint_;
    bool mounted_ = false;
};

TEST_F(SmallDisk, FullDiskIsSaidSo)
{
    // Fill every block, whoever runs the test (root may use the reserve).
    std::string block(4096, 'x');
    for (int i = 0; i < 64; ++i) {
        try {
            WriteBytes(mountPoint_ / ("fill" + std::to_string(i)), block);
        } catch (...) {
            break;
        }
    }
    const fs::path file = mountPoint_ / "data.csv";
    ASSERT_EQ(WhyNotWritten(file), WriteCause::DiskFull);
    EXPECT_EQ(SaveFailureText(file, WriteCause::DiskFull).toStdString(),
              QStringLiteral("Soubor %1 nelze uložit: disk je plný.").arg(Text(file)).toStdString());
}

TEST_F(SmallDisk, ReadOnlyDiskIsSaidSo)
{
    ASSERT_EQ(::mount(nullptr, mountPoint_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    EXPECT_EQ(WhyNotWritten(mountPoint_ / "data.csv"), WriteCause::ReadOnlyDisk);
    EXPECT_EQ(WriteCauseText(WriteCause::ReadOnlyDisk, mountPoint_ / "data.csv").toStdString(),
              "disk je připojen jen pro čtení");
}

}  // namespace
}  // namespace rx57::settings::testing_support
