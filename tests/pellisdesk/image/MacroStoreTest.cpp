/*
 * Checks how MacroStore reads and writes its 32-byte name-table entries. Bytes 0..1 hold the macro
 * length, high byte first, and byte 3 holds the name's byte count. The name follows as UTF-16
 * units, high byte first, up to 28 bytes.
 */
#include "pellisdesk/image/MacroStore.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(MacroStoreTest, DescriptorsReadLengthAndNameHighByteFirst) {
    pellis::MacroStore store;
    // Entry 5 starts at byte 160 and holds length 0x0106 and a name count of 10 bytes, which is
    // five units; the third unit is 0x0440.
    const std::array<uint8_t, 16> entry{0x01, 0x06, 0x00, 0x0A, 0x00, 'F', 0x00, 'i',
                                        0x04, 0x40, 0x00, 'r',  0x00, 'e', 0,    0};
    std::copy(entry.begin(), entry.end(), store.nameTable.begin() + 5 * 32);
    EXPECT_EQ(store.Descriptor(5), (pellis::MacroDescriptor{0x0106, u"Fi\u0440re"}));
}

TEST(MacroStoreTest, BadNameLengthsGiveAnEmptyOrShortenedName) {
    pellis::MacroStore store;
    store.FillErased();
    EXPECT_EQ(store.Descriptor(0), (pellis::MacroDescriptor{0xFFFF, u""})) << "an erased entry";
    // Counts over 28 give an empty name. Byte 2 still holds the erased 0xFF, yet a count of 3 in
    // byte 3 is read as 3, and its odd last byte is dropped, leaving one 0xFFFF unit.
    store.nameTable[3] = 29;  // one byte beyond the entry's 28
    EXPECT_EQ(store.Descriptor(0).name, u"");
    store.nameTable[3] = 3;  // odd: the half code unit is dropped
    EXPECT_EQ(store.Descriptor(0).name, u"\uFFFF");
    EXPECT_EQ(store.Descriptor(-1), pellis::MacroDescriptor{});
    EXPECT_EQ(store.Descriptor(32), pellis::MacroDescriptor{});
}

TEST(MacroStoreTest, SettingANameKeepsTheLengthCutsAt14AndPadsWithZeros) {
    pellis::MacroStore store;
    store.FillErased();
    store.SetDescriptor(31, {0x0033, u"macro31"});
    store.SetName(31, u"A very long macro name");
    const auto d = store.Descriptor(31);
    EXPECT_EQ(d.length, 0x0033);
    EXPECT_EQ(d.name, u"A very long ma");
    const auto* e = store.nameTable.data() + 31 * 32;
    EXPECT_EQ(e[2], 0x00);
    EXPECT_EQ(e[3], 28);
    store.SetName(31, u"ab");
    // Bytes 8..31 follow the 4-byte header and the two units of "ab", and setting the shorter name
    // zeroes them.
    EXPECT_TRUE(std::all_of(e + 8, e + 32, [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(store.Names()[31], u"ab");
    EXPECT_EQ(store.Names()[30], u"") << "other entries untouched (still erased)";
}
