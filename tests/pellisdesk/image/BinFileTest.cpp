/*
 * Checks BIN files. SaveBinFile appends ".bin", writes the joined data and replaces an existing
 * file without leaving temporary files or changing its permissions. LoadBinFile accepts only files
 * of exactly kPellisDataSize bytes. Each test works in its own temp folder named by process id and
 * test name; SetUp clears it first and TearDown removes it.
 */
#include "pellisdesk/image/BinFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

namespace fs = std::filesystem;

class BinFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("pellis_bin_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears leftovers of an earlier run that had the same pid and test name.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Distinct parts: each block byte equals its index, macro 0 is named "macro0" with length 6,
    // and macro 31 is filled with 0x31.
    static pellis::PellisDataParts Parts() {
        pellis::PellisDataParts parts;
        for (size_t i = 0; i < parts.block.size(); ++i) parts.block[i] = static_cast<uint8_t>(i);
        parts.macros.SetDescriptor(0, {6, u"macro0"});
        parts.macros.blocks[31].fill(0x31);
        return parts;
    }
    static std::vector<uint8_t> Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    fs::path dir;
};

}  // namespace

TEST_F(BinFileTest, SaveAppendsBinAndLoadGivesBackTheParts) {
    const auto saved = pellis::SaveBinFile(dir / "backup", Parts());
    ASSERT_TRUE(saved.ok) << saved.message;
    EXPECT_EQ(saved.path, dir / "backup.bin");
    EXPECT_EQ(Read(saved.path), pellis::JoinPellisData(Parts()));
    // The suffix is appended even when the name already ends in .bin.
    EXPECT_EQ(pellis::SaveBinFile(dir / "backup.bin", Parts()).path, dir / "backup.bin.bin");

    const auto load = pellis::LoadBinFile(saved.path);
    ASSERT_TRUE(load.result.ok);
    EXPECT_EQ(*load.parts, Parts());
    // Exactly two entries, backup.bin and backup.bin.bin, so neither save left a temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2)
        << "no temporary files left";
}

TEST_F(BinFileTest, FilesOfAnyOtherSizeAreRefused) {
    // Empty, block-only and off-by-one sizes all fail with the size message and no parts.
    for (const size_t size :
         {size_t{0}, size_t{256}, pellis::kPellisDataSize - 1, pellis::kPellisDataSize + 1}) {
        SCOPED_TRACE(size);
        const fs::path path = dir / "odd.bin";
        std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(size, '\x5A');
        const auto load = pellis::LoadBinFile(path);
        EXPECT_FALSE(load.result.ok);
        EXPECT_FALSE(load.parts);
        EXPECT_EQ(load.result.message, pellis::kBinSizeMessage);
    }
    EXPECT_FALSE(pellis::LoadBinFile(dir / "missing.bin").result.ok);
}

TEST_F(BinFileTest, ReplacingAFileKeepsItsPermissionsAndAFailedSaveLeavesNoTrace) {
    const fs::path path = dir / "keep.bin";
    std::ofstream(path) << "old";
    ::chmod(path.c_str(), 0600);
    ASSERT_TRUE(pellis::SaveBinFile(dir / "keep", Parts()).ok);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // A folder in the way: the rename fails, also for root.
    fs::create_directories(dir / "taken.bin" / "inside");
    const auto failed = pellis::SaveBinFile(dir / "taken", Parts());
    EXPECT_FALSE(failed.ok);
    EXPECT_NE(failed.message.find("taken.bin"), std::string::npos) << failed.message;
    EXPECT_TRUE(fs::is_directory(dir / "taken.bin" / "inside"));
    EXPECT_FALSE(pellis::SaveBinFile(dir / "no-such-folder" / "x", Parts()).ok);
    // keep.bin and the taken.bin folder must be the only entries left.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2)
        << "no temporary files left";
}
