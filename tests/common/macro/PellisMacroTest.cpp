// pellisdesk's 32 mouse macros: the same model with its options, checked by
// the byte layouts of its descriptors, bodies and files.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/macro/MacroEditor.h"
#include "common/macro/MacroLibrary.h"
#include "common/macro/MacroName.h"

namespace macro {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The name table and macro blocks as the mouse's image holds them: names
// "macro0" .. "macro31", erased bodies.
Bytes DefaultArea() {
    // 32 descriptors of 32 bytes, then 32 bodies of 1024 bytes, make 33792 bytes. All are 0xFF
    // until each descriptor is zeroed.
    Bytes area(32 * 32 + 32 * 1024, 0xFF);
    for (int k = 0; k < 32; ++k) {
        const auto descriptor = std::span(area).subspan(static_cast<std::size_t>(k) * 32, 32);
        std::ranges::fill(descriptor, 0);
        const std::u16string name = Utf16OfUtf8("macro" + std::to_string(k));
        // Byte 3 holds the name length in bytes, 12 for "macro0". The name starts at byte 4, with
        // room for 28 bytes.
        descriptor[3] = static_cast<std::uint8_t>(name.size() * 2);
        EncodeName(name, descriptor.subspan(4));
    }
    return area;
}

class PellisMacroTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("pellis-macro-" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The area is loaded straight into memory; no library file is involved.
        macros_.setAllBytes(DefaultArea());
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
    MacroLibrary macros_{kPellisMacros};
};

TEST_F(PellisMacroTest, ThirtyTwoNamedSlotsFromTheImage) {
    EXPECT_EQ(macros_.count(), 32);
    EXPECT_EQ(macros_.name(0), u"macro0");
    EXPECT_EQ(macros_.name(31), u"macro31");
    EXPECT_EQ(macros_.allBytes(), DefaultArea());
    // An erased block opens empty, whatever length its descriptor claims.
    Bytes erased = DefaultArea();
    // Descriptor bytes 0 and 1 hold the body length, high byte first; 0xFFFF claims a length the
    // erased body does not have.
    erased[4 * 32] = 0xFF;
    erased[4 * 32 + 1] = 0xFF;
    macros_.setAllBytes(erased);
    EXPECT_TRUE(macros_.OpenMacro(4).list.empty());
    // An erased name entry (name length 0xFF) has no name.
    erased[4 * 32 + 3] = 0xFF;
    std::fill_n(erased.begin() + 4 * 32 + 4, 28, 0xFF);
    macros_.setAllBytes(erased);
    EXPECT_EQ(macros_.name(4), u"");
    // No library on the PC: nothing to add or delete.
    EXPECT_EQ(macros_.AddMacro(u"x").status, Status::Ignored);
    EXPECT_EQ(macros_.DeleteMacro(0).status, Status::Ignored);
    EXPECT_EQ(macros_.Reload().status, Status::Ignored);
    EXPECT_EQ(macros_.name(31), u"macro31");
}

TEST_F(PellisMacroTest, StoredMacroAndItsDescriptor) {
    ASSERT_TRUE(
        macros_.StoreList(2, {"00", "1 LeftKey CODE:00A1", "0 50", "2 LeftKey CODE:0021"}).ok());
    // A1, the pause FE 00 32 (0x32 = 50) and 21 make 5 bytes, or 6 with the closing 0x00. The rest
    // of the block stays 0xFF.
    EXPECT_EQ(macros_.length(2), 6u);
    const auto body = macros_.body(2);
    EXPECT_EQ(Bytes(body.begin(), body.begin() + 7),
              (Bytes{0xA1, 0xFE, 0x00, 0x32, 0x21, 0x00, 0xFF}));
    EXPECT_EQ(body.size(), 1024u);
    const auto descriptor = macros_.descriptor(2);
    // The length is 00 06, byte 3 is 0x0C (12 bytes for "macro2"), and then the name follows, high
    // byte first.
    EXPECT_EQ(Bytes(descriptor.begin(), descriptor.begin() + 6),
              (Bytes{0x00, 0x06, 0x00, 0x0C, 0x00, 'm'}));
    // The list opens with header "10" although "00" was stored.
    EXPECT_EQ(macros_.OpenMacro(2).list,
              (EventList{"10", "1 LeftKey CODE:00A1", "0 50", "2 LeftKey CODE:0021"}));

    // Pointer moves and repeats are no events here: their lines add nothing.
    ASSERT_TRUE(macros_.StoreList(3, {"00", "3 04FF05", "7 FD02", "8 FC", "1 A CODE:8204"}).ok());
    // Only the key press A adds bytes: two for it and one for the 0x00.
    EXPECT_EQ(macros_.length(3), 3u);
}

TEST_F(PellisMacroTest, RenameWritesTheNameLength) {
    ASSERT_TRUE(macros_.RenameMacro(1, u"fourteen chars").ok());
    const auto descriptor = macros_.descriptor(1);
    // 14 characters take 28 bytes, the whole name area from byte 4 to byte 31, so the last byte is
    // the low byte of 's'.
    EXPECT_EQ(descriptor[3], 28);
    EXPECT_EQ(descriptor[31], 's');
    EXPECT_EQ(macros_.name(1), u"fourteen chars");
    ASSERT_TRUE(macros_.RenameMacro(1, u"ab").ok());
    EXPECT_EQ(macros_.descriptor(1)[3], 4);
    // Byte 8 held the third character of the longer name; the shorter name clears it.
    EXPECT_EQ(macros_.descriptor(1)[8], 0);
    // Slot 1 is now "ab", so giving slot 2 the same name clashes.
    EXPECT_EQ(macros_.RenameMacro(2, u"ab").status, Status::NameExists);
}

TEST_F(PellisMacroTest, ClearEmptiesTheMacro) {
    ASSERT_TRUE(macros_.StoreList(0, {"00", "1 LeftKey CODE:00A1"}).ok());
    ASSERT_TRUE(macros_.ClearMacro(0).ok());
    // Clearing zeroes the length in the descriptor and erases the body to 0xFF, but keeps the
    // name.
    EXPECT_EQ(macros_.length(0), 0u);
    EXPECT_EQ(macros_.descriptor(0)[0], 0);
    EXPECT_EQ(macros_.descriptor(0)[1], 0);
    for (const std::uint8_t byte : macros_.body(0)) ASSERT_EQ(byte, 0xFF);
    EXPECT_EQ(macros_.name(0), u"macro0");
    EXPECT_TRUE(macros_.OpenMacro(0).list.empty());
}

TEST_F(PellisMacroTest, FilesOfOneAndOfAll) {
    ASSERT_TRUE(macros_.StoreList(5, {"00", "1 LeftKey CODE:00A1"}).ok());
    ASSERT_TRUE(macros_.ExportOne(5, dir_ / "one").ok());
    const Bytes one = ReadFile(dir_ / "one.bin");
    // A file of one macro is the slot's 32-byte descriptor and its 1024-byte block: 1056 bytes,
    // with the length 00 02 first and the body from byte 32.
    ASSERT_EQ(one.size(), 1056u);
    EXPECT_EQ(Bytes(one.begin(), one.begin() + 2), (Bytes{0x00, 0x02}));
    EXPECT_EQ(Bytes(one.begin() + 32, one.begin() + 35), (Bytes{0xA1, 0x00, 0xFF}));

    ASSERT_TRUE(macros_.ExportAll(dir_ / "all").ok());
    const Bytes all = ReadFile(dir_ / "all.bin");
    ASSERT_EQ(all.size(), 33792u);
    // Slot 5's length low byte sits at 5 * 32 + 1. Its body starts after the 1024 descriptor
    // bytes, at 1024 + 5 * 1024.
    EXPECT_EQ(all[5 * 32 + 1], 0x02);       // descriptors first
    EXPECT_EQ(all[1024 + 5 * 1024], 0xA1);  // then the bodies

    // Import One replaces the selected macro, name and all.
    ASSERT_TRUE(macros_.ImportOne(dir_ / "one.bin", 9).ok());
    // The one-macro file carries its descriptor, so slot 9 takes the name "macro5" as well as the
    // body.
    EXPECT_EQ(macros_.name(9), u"macro5");
    EXPECT_EQ(macros_.length(9), 2u);

    ASSERT_TRUE(macros_.ClearMacro(5).ok());
    ASSERT_TRUE(macros_.ImportAll(dir_ / "all.bin").ok());
    EXPECT_EQ(macros_.length(5), 2u);
    // The file of all macros was written before slot 9 was replaced, so importing it brings slot 5
    // back and returns slot 9 to "macro9".
    EXPECT_EQ(macros_.name(9), u"macro9");
}

TEST_F(PellisMacroTest, AMacroPastItsBlockIsRefusedAndTheStoredOneKept) {
    const EventList small{"00", "1 LeftKey CODE:00A1", "2 LeftKey CODE:0021"};
    ASSERT_TRUE(macros_.StoreList(7, small).ok());
    const Bytes before(macros_.body(7).begin(), macros_.body(7).end());
    // 341 pauses and the 0x00 fill the block exactly; one button more does not fit.
    EventList pauses{"10"};
    for (int i = 0; i < 341; ++i) pauses.push_back("0 50");
    EventList over = pauses;
    // A button event adds one byte: 1023 + 1 + 1 = 1025, which is over the 1024-byte block.
    over.push_back("1 LeftKey CODE:00A1");

    const Result refused = macros_.StoreList(7, over);
    EXPECT_EQ(refused.status, Status::TooLong);
    // The refused store keeps length 3, the body A1 21 00, and the block bytes unchanged.
    EXPECT_EQ(macros_.length(7), 3u);
    EXPECT_EQ(Bytes(macros_.body(7).begin(), macros_.body(7).end()), before);
    EXPECT_EQ(macros_.OpenMacro(7).list, (EventList{"00", small[1], small[2]}));

    ASSERT_TRUE(macros_.StoreList(7, pauses).ok());
    EXPECT_EQ(macros_.length(7), 1024u);
    EXPECT_EQ(macros_.body(7)[1023], 0x00);
    // 1024 is 0x0400, written high byte first.
    EXPECT_EQ(macros_.descriptor(7)[0], 0x04);
    EXPECT_EQ(macros_.descriptor(7)[1], 0x00);
}

TEST(PellisMacroEditor, InsertLimitsFollowTheBodySize) {
    const EventList list{"00", "1 A CODE:8204", "2 A CODE:0204"};
    const auto insert = [&](InsertChoice choice, std::size_t length) {
        return InsertEvent(list, 0, choice, {}, length, kPellisMacros).status;
    };
    // A pause added at length 1020 is accepted, and at 1021 it is refused.
    EXPECT_EQ(insert(InsertChoice::DelayBack, 1020), EditStatus::Done);
    EXPECT_EQ(insert(InsertChoice::DelayBack, 1021), EditStatus::TooLong);
    // Moves and repeats are no events for these macros, so inserting them is ignored.
    EXPECT_EQ(insert(InsertChoice::MoveBack, 5), EditStatus::Ignored);
    EXPECT_EQ(insert(InsertChoice::RepeatEnd, 5), EditStatus::Ignored);
}

}  // namespace
}  // namespace macro
