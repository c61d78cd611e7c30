// The batch of measured crystals on disk: it reads back as saved, survives
// a write killed halfway and a write refused, and a file that is no batch
// is set aside, never written over.
#include "settings/batch_store.h"
#include "tests/settings/child_process.h"
#include "tests/settings/settings_fixture.h"
#include "tests/settings/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace rx57::settings::testing_support {
namespace {

namespace fs = std::filesystem;
using batch::MeasuredCrystal;

std::vector<MeasuredCrystal> Readings(int count, double firstKhz)
{
    std::vector<MeasuredCrystal> crystals;
    for (int i = 0; i < count; ++i) {
        MeasuredCrystal c;
        c.id = "Krystal č. " + std::to_string(i + 1);
        c.fsKhz = firstKhz + 0.01 * i;
        c.f20Khz = c.fsKhz + 1.14;
        c.f30Khz = c.fsKhz + 0.81;
        crystals.push_back(c);
    }
    return crystals;
}

std::vector<std::string> Ids(const std::vector<MeasuredCrystal>& crystals)
{
    std::vector<std::string> ids;
    for (const MeasuredCrystal& c : crystals)
        ids.push_back(c.id + "@" + std::to_string(c.fsKhz));
    return ids;
}

class BatchStoreTest : public SettingsFileTest {
protected:
    fs::path BatchPath() const { return Folder() / "rx57" / "krystaly.csv"; }
};

TEST_F(BatchStoreTest, WhatIsSavedReadsBackInANewStore)
{
    BatchStore store(BatchPath());
    EXPECT_TRUE(store.Crystals().empty());
    EXPECT_FALSE(store.LoadProblem());
    const std::vector<MeasuredCrystal> batch = Readings(20, 4432.1);
    ASSERT_EQ(store.Save(batch), std::nullopt);
    const BatchStore again(BatchPath());
    EXPECT_FALSE(again.LoadProblem());
    EXPECT_EQ(Ids(again.Crystals()), Ids(batch));
}

// The write dies on the file-size limit (SIGXFSZ) halfway through the new
// file, as it would on a crash: the old batch is what the next start reads.
TEST_F(BatchStoreTest, AWriteKilledHalfwayLeavesTheOldBatch)
{
    const std::vector<MeasuredCrystal> old = Readings(3, 4432.1);
    ASSERT_EQ(BatchStore(BatchPath()).Save(old), std::nullopt);
    const std::optional<std::string> oldBytes = ReadBytes(BatchPath());
    const int status = RunInChild([&] {
        const rlimit limit{256, 256};
        setrlimit(RLIMIT_FSIZE, &limit);
        BatchStore store(BatchPath());
        store.Save(Readings(50, 4433.1));
        return 0;
    });
    EXPECT_EQ(status, -1) << "the child was to be killed by the size limit";
    EXPECT_EQ(ReadBytes(BatchPath()), oldBytes);
    const BatchStore after(BatchPath());
    EXPECT_FALSE(after.LoadProblem());
    EXPECT_EQ(Ids(after.Crystals()), Ids(old));
}

// A read-only folder; as root the write runs as an unprivileged owner of
// the folder and the file, so that the permissions bind.
TEST_F(BatchStoreTest, ARefusedWriteKeepsTheOldFileAndSaysWhy)
{
    BatchStore store(BatchPath());
    ASSERT_EQ(store.Save(Readings(2, 4432.1)), std::nullopt);
    const std::optional<std::string> oldBytes = ReadBytes(BatchPath());
    const fs::path folder = BatchPath().parent_path();
    if (::geteuid() == 0) {
        ASSERT_EQ(::chmod(Folder().c_str(), 0755), 0);
        ASSERT_EQ(::chown(folder.c_str(), kUnprivilegedId, kUnprivilegedId), 0);
        ASSERT_EQ(::chown(BatchPath().c_str(), kUnprivilegedId, kUnprivilegedId), 0);
    }
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    const int cause = RunInChild([&] {
        if (::geteuid() == 0 && !DropToUnprivilegedUser())
            return 100;
        const std::optional<WorkbenchWriteFailure> failure = store.Save(Readings(5, 4433.1));
        return failure ? static_cast<int>(failure->cause) : 101;
    });
    EXPECT_EQ(cause, static_cast<int>(WriteCause::FolderNotWritable));
    EXPECT_EQ(ReadBytes(BatchPath()), oldBytes);
}

TEST_F(BatchStoreTest, AFileThatIsNoBatchIsSetAsideNotOverwritten)
{
    const std::string broken = "id,fs_khz,lm_h\nA,4432.19,0.1\nB,oops,0.1\n";
    fs::create_directories(BatchPath().parent_path());
    WriteBytes(BatchPath(), broken);
    BatchStore store(BatchPath());
    EXPECT_TRUE(store.Crystals().empty());
    ASSERT_TRUE(store.LoadProblem());
    const std::string problem = store.LoadProblem()->toStdString();
    EXPECT_NE(problem.find(BatchPath().string()), std::string::npos) << problem;
    EXPECT_NE(problem.find("Řádek 3, sloupec 2"), std::string::npos) << problem;

    std::vector<fs::path> aside;
    for (const fs::directory_entry& entry : fs::directory_iterator(BatchPath().parent_path()))
        if (entry.path() != BatchPath())
            aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(problem.find(aside.front().string()), std::string::npos) << problem;
    EXPECT_EQ(ReadBytes(aside.front()), broken);

    ASSERT_EQ(store.Save(Readings(1, 4432.1)), std::nullopt);
    EXPECT_EQ(ReadBytes(aside.front()), broken);
}

}  // namespace
}  // namespace rx57::settings::testing_support
