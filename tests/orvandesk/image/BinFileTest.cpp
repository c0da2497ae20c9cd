/*
 * Tests SaveBinFile and LoadBinFile on files in a fresh temporary folder. Saving always appends
 * ".bin" to the given path. It writes through an existing symlink and keeps the target's mode,
 * leaves no temporary file behind and never follows links planted at temporary names. Loading
 * accepts only a regular file long enough to reach offset 495 and carrying the marker value there.
 * It copies at most kImageSize bytes and leaves the image past a short file as it was. Any failure
 * leaves the image untouched and names the path in its message.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "orvandesk/image/BinFile.h"

namespace orvan {
namespace {

namespace fs = std::filesystem;

class OrvanBinFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The seed and the test name keep each test in its own folder, and removing first clears
        // one left by an earlier crash.
        dir_ = fs::temp_directory_path() /
               ("orvan-bin-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Write(const std::string& name, const std::vector<Byte>& bytes) {
        const fs::path path = dir_ / name;
        // The stream is a temporary, so the file is flushed and closed before Write returns.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    static std::vector<Byte> Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static WorkingImage Image() {
        WorkingImage image;
        // i ^ (i >> 8) gives byte i and byte i + 256 different values, so bytes shifted by a page
        // or written to the wrong place show up in comparisons.
        for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<Byte>(i ^ (i >> 8));
        // Without the marker the saved image would not load back, and LoadReadsBackWhatWasSaved
        // depends on that round trip.
        image[field::MemoryKindMarker] = kMemoryKindI2c;
        return image;
    }

    fs::path dir_;
};

TEST_F(OrvanBinFileTest, SaveAlwaysAppendsBin) {
    EXPECT_EQ(BinSavePath(dir_ / "backup"), dir_ / "backup.bin");
    // The extension is appended even when the path already ends in ".bin".
    EXPECT_EQ(BinSavePath(dir_ / "backup.bin"), dir_ / "backup.bin.bin");

    const WorkingImage image = Image();
    const BinFileResult saved = SaveBinFile(dir_ / "backup.bin", image);
    ASSERT_TRUE(saved.ok) << saved.message;
    EXPECT_EQ(saved.path, dir_ / "backup.bin.bin");
    EXPECT_EQ(Read(saved.path), std::vector<Byte>(image.begin(), image.end()));
}

TEST_F(OrvanBinFileTest, SaveReplacesAnExistingFileAndLeavesNoTemporary) {
    Write("backup.bin", std::vector<Byte>(5000, 0x11));
    const WorkingImage image = Image();
    ASSERT_TRUE(SaveBinFile(dir_ / "backup", image).ok);
    EXPECT_EQ(Read(dir_ / "backup.bin"), std::vector<Byte>(image.begin(), image.end()));
    // Only the replaced file remains in the folder, so the save left no temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(OrvanBinFileTest, SaveFailureIsReported) {
    const BinFileResult result = SaveBinFile(dir_ / "missing" / "backup", Image());
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find("backup.bin"), std::string::npos);
    // A save into a missing folder fails instead of creating the folder, and the message names the
    // file.
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

TEST_F(OrvanBinFileTest, SaveKeepsModeAndLinksAndNeverFollowsALinkPlantedBesideIt) {
    const WorkingImage image = Image();
    const std::vector<Byte> bytes(image.begin(), image.end());
    // A private backup reached through a link, and a dangling link planted at
    // the temporary names a save might use.
    fs::create_directories(dir_ / "real");
    Write("real/backup.bin", std::vector<Byte>(2048, 0x11));
    ::chmod((dir_ / "real" / "backup.bin").c_str(), 0600);
    // The link target is relative, so it resolves against dir_.
    fs::create_symlink("real/backup.bin", dir_ / "backup.bin");
    // Each planted link dangles toward "victim", so a save that opened one of them would create
    // that file.
    for (const char* planted : {"backup.bin.part", "backup.bin.tmp", ".backup.bin.part"})
        fs::create_symlink(dir_ / "victim", dir_ / planted);

    ASSERT_TRUE(SaveBinFile(dir_ / "backup", image).ok);
    EXPECT_TRUE(fs::is_symlink(dir_ / "backup.bin"));
    EXPECT_EQ(Read(dir_ / "real" / "backup.bin"), bytes);
    // The 0600 mode set above must survive the rewrite.
    EXPECT_EQ(fs::status(dir_ / "real" / "backup.bin").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir_ / "victim")));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 5)
        << "the link, the folder, the three planted links: no temporary file";
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "real"), fs::directory_iterator()), 1);
}

TEST_F(OrvanBinFileTest, LoadReadsBackWhatWasSaved) {
    const WorkingImage image = Image();
    ASSERT_TRUE(SaveBinFile(dir_ / "backup", image).ok);
    WorkingImage loaded{};
    const BinFileResult result = LoadBinFile(dir_ / "backup.bin", loaded);
    ASSERT_TRUE(result.ok) << result.message;
    // A full image reads exactly kImageSize bytes.
    EXPECT_EQ(result.bytes, kImageSize);
    EXPECT_EQ(loaded, image);
}

TEST_F(OrvanBinFileTest, LoadRefusesFilesWithoutTheMarker) {
    std::vector<Byte> unmarked(2048, 0x00);
    unmarked[495] = 0xFF;
    std::vector<Byte> shortMarked(300, 0xE0);  // marker position not in the file
    struct Case {
        const char* name;
        std::vector<Byte> bytes;
    };
    // The 495-byte file ends just before the marker position and the 300-byte file well before it,
    // so both are refused like the unmarked and empty files.
    for (const Case& c :
         {Case{"unmarked.bin", unmarked}, Case{"short.bin", shortMarked}, Case{"empty.bin", {}},
          Case{"just-short.bin", std::vector<Byte>(495, 0xE0)}}) {
        SCOPED_TRACE(c.name);
        WorkingImage image = Image();
        const WorkingImage before = image;
        const BinFileResult result = LoadBinFile(Write(c.name, c.bytes), image);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, "Loading .bin is error!");
        // A refused file leaves every byte of the image as it was.
        EXPECT_EQ(image, before);
    }
}

TEST_F(OrvanBinFileTest, LoadOfAMissingFileSaysSo) {
    WorkingImage image = Image();
    const BinFileResult result = LoadBinFile(dir_ / "nothing.bin", image);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find("nothing.bin"), std::string::npos);
    // Image() is deterministic, so a fresh one stands for the untouched image.
    EXPECT_EQ(image, Image());
}

TEST_F(OrvanBinFileTest, LoadRefusesWhatIsNotARegularFileWithoutBlocking) {
    // A FIFO with no writer: a plain open would wait for ever.
    ASSERT_EQ(::mkfifo((dir_ / "pipe.bin").c_str(), 0600), 0);
    // A FIFO, a directory and a character device all fail as NotRegularFile, before any read that
    // could block or never end.
    for (const fs::path& path : {dir_ / "pipe.bin", dir_, fs::path("/dev/zero")}) {
        SCOPED_TRACE(path.string());
        WorkingImage image = Image();
        const BinFileResult result = LoadBinFile(path, image);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, BinFileError::NotRegularFile);
        EXPECT_NE(result.message.find(path.string()), std::string::npos);
        EXPECT_EQ(image, Image());
    }
}

TEST_F(OrvanBinFileTest, ShortAndLongFiles) {
    // 496 bytes with the marker: read as far as the file goes.
    std::vector<Byte> shortFile(496, 0x22);
    shortFile[495] = 0xE0;
    WorkingImage image = Image();
    const WorkingImage before = image;
    BinFileResult result = LoadBinFile(Write("short.bin", shortFile), image);
    ASSERT_TRUE(result.ok);
    // bytes reports how many were read, 496 here, and the image past that point keeps its old
    // contents.
    EXPECT_EQ(result.bytes, 496u);
    EXPECT_TRUE(std::equal(shortFile.begin(), shortFile.end(), image.begin()));
    EXPECT_TRUE(std::equal(image.begin() + 496, image.end(), before.begin() + 496));

    // Bytes past 2048 are not part of the image.
    std::vector<Byte> longFile(3000, 0x33);
    longFile[495] = 0xE0;
    result = LoadBinFile(Write("long.bin", longFile), image);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.bytes, kImageSize);
    // Only the first kImageSize bytes are copied: the last image byte gets 0x33, and bytes from
    // 2048 onward are dropped.
    EXPECT_EQ(image[2047], 0x33);
}

}  // namespace
}  // namespace orvan
