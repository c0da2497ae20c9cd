// "Fire Macro.bin": read at start-up (absent, short, long, a FIFO), the
// names of the entries that hold a code, and every change written whole and
// safely.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "orvandesk/fire/FireMacroList.h"

namespace {

namespace fs = std::filesystem;

// Tests FireMacroList against a real "Fire Macro.bin" in a fresh temporary folder for each test.
// Load reads up to ten four-byte codes: a short file is filled out with zeros, and bytes past the
// fortieth are ignored. Only entries whose code is not zero get names. Add and Remove rewrite the
// whole 40-byte file, and they return empty text on success or an error text on failure. The
// helpers go through list.path(), so the tests and the list always touch the same file.
class FireMacroListTest : public ::testing::Test {
protected:
    fs::path folder;
    orvan::FireMacroList list;

    void SetUp() override {
        // The process id and the test name give each test its own folder, and remove_all first
        // clears one left behind by a crashed run.
        folder = fs::temp_directory_path() /
                 ("fire-list-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        list.setFolder(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    void write(const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(list.path(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<std::uint8_t> onDisk() const {
        std::ifstream in(list.path(), std::ios::binary);
        // Reads the file exactly as it stands, so a test can compare the bytes that Add or Remove
        // wrote.
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(FireMacroListTest, AbsentFileMeansGunNames) {
    list.Load();
    EXPECT_FALSE(list.present());
    EXPECT_FALSE(list.forNaming());
    EXPECT_TRUE(list.names().empty());
}

TEST_F(FireMacroListTest, ReadsTenCodesAndNamesTheOnesInUse) {
    std::vector<std::uint8_t> bytes(48, 0x00);
    const std::uint8_t first[] = {0x0B, 0x10, 0x01, 0x00};
    const std::uint8_t third[] = {0x0B, 0x82, 0x00, 0x00};
    std::copy(std::begin(first), std::end(first), bytes.begin());
    // Codes sit four bytes apart, so offset 8 is entry 3, and entry 2 stays all zero.
    std::copy(std::begin(third), std::end(third), bytes.begin() + 8);
    bytes[40] = 0xEE;  // past the ten codes: ignored
    write(bytes);
    list.Load();
    ASSERT_TRUE(list.present());
    EXPECT_EQ(list.codeText(1), "0B100100");
    EXPECT_EQ(list.codeText(2), "00000000");
    EXPECT_EQ(list.codeText(3), "0B820000");
    // Entry 2 is zero, so only entries 1 and 3 are named, numbered by their slot rather than by a
    // running count.
    EXPECT_EQ(list.names(), (std::vector<std::string>{"Fire Macro1", "Fire Macro3"}));

    // A short file: what it lacks is zero.
    write({0x0B, 0x01});
    list.Load();
    EXPECT_TRUE(list.present());
    EXPECT_EQ(list.codeText(1), "0B010000");
}

TEST_F(FireMacroListTest, AFifoInItsPlaceIsNotWaitedFor) {
    // With no writer on the FIFO a blocking open would hang here, so Load must give up and report
    // the file as absent.
    ASSERT_EQ(::mkfifo(list.path().c_str(), 0600), 0);
    list.Load();
    EXPECT_FALSE(list.present());
}

TEST_F(FireMacroListTest, AddAndRemoveRewriteTheWholeFile) {
    list.Load();
    bool added = false;
    EXPECT_EQ(list.Add({0x0B, 0x10, 0x01, 0x00}, &added), "");
    EXPECT_TRUE(added);
    EXPECT_EQ(list.Add({0x0B, 0x81, 0x00, 0x00}), "");
    EXPECT_TRUE(list.present());
    std::vector<std::uint8_t> expected(40, 0x00);
    expected[0] = 0x0B, expected[1] = 0x10, expected[2] = 0x01;
    expected[4] = 0x0B, expected[5] = 0x81;
    // Two codes still give a 40-byte file, because unused slots are written as zeros.
    EXPECT_EQ(onDisk(), expected);

    EXPECT_EQ(list.Remove(1), "");
    std::vector<std::uint8_t> moved(40, 0x00);
    moved[0] = 0x0B, moved[1] = 0x81;
    // Removing entry 1 moves entry 2 up into slot 1 and zeroes the slot it left.
    EXPECT_EQ(onDisk(), moved);
    EXPECT_EQ(list.names(), std::vector<std::string>{"Fire Macro1"});

    // Ten entries: the eleventh is refused and the file stays as it was.
    for (int k = 0; k < 9; ++k) list.Add({0x0B, static_cast<std::uint8_t>(k), 0x01, 0x00});
    // The one remaining entry plus the nine added fill all ten slots, and full keeps the file as
    // it was before the eleventh Add.
    const auto full = onDisk();
    list.Add({0x0B, 0x7F, 0x01, 0x00}, &added);
    EXPECT_FALSE(added);
    EXPECT_EQ(onDisk(), full);
}

TEST_F(FireMacroListTest, AnAdditionFillsAGapInsteadOfOverwritingALaterEntry) {
    std::vector<std::uint8_t> bytes(40, 0x00);
    bytes[0] = 0x0B, bytes[1] = 0x01, bytes[2] = 0x01;     // entry 1
    bytes[12] = 0x0B, bytes[13] = 0x04, bytes[14] = 0x01;  // entry 4
    write(bytes);
    list.Load();
    list.Add({0x0B, 0x02, 0x01, 0x00});
    // The new code takes the first zero slot, slot 2, so entry 4 keeps its place.
    EXPECT_EQ(list.codeText(2), "0B020100");
    EXPECT_EQ(list.codeText(4), "0B040100");
}

TEST_F(FireMacroListTest, AFailedWriteIsReported) {
    list.setFolder(folder / "missing" / "deeper");
    // The folder does not exist, so the write fails and Add returns error text instead of "".
    EXPECT_NE(list.Add({0x0B, 0x01, 0x01, 0x00}), "");
}

}  // namespace
