// The physical key table against the 144-row key table.
#include <gtest/gtest.h>

#include <set>

#include "common/keys/KeyTable.h"
#include "common/keys/PhysicalKeys.h"

namespace {

TEST(PhysicalKeys, EveryKeyOfTheTableHasAPhysicalKey) {
    std::set<std::uint16_t> reached;
    for (int code = 0; code < 1024; ++code) {
        if (const std::uint16_t vk = keys::VirtualKeyOfEvdev(code); vk != 0) {
            EXPECT_NE(keys::KeyIndexOfVirtualKey(vk), 0) << "evdev " << code;
            reached.insert(vk);
        }
    }
    for (const keys::KeyRow& row : keys::KeyRows()) {
        // No key of a standard keyboard gives "255" or OEM_8; the generic
        // Shift, Ctrl and Alt come from folding their left and right forms.
        if (row.virtualKey == 0 || row.virtualKey == 0xFF || row.virtualKey == 0xDF) continue;
        const bool generic = row.virtualKey >= 0x10 && row.virtualKey <= 0x12;
        EXPECT_TRUE(generic || reached.contains(row.virtualKey)) << row.name;
    }
}

TEST(PhysicalKeys, ModifiersFoldToTheirGenericKeys) {
    const std::pair<int, std::uint16_t> cases[] = {{42, 0x10}, {54, 0x10},  {29, 0x11},  {97, 0x11},
                                                   {56, 0x12}, {100, 0x12}, {125, 0x5B}, {46, 0x43},
                                                   {-1, 0},    {0, 0},      {5000, 0}};
    for (const auto& [code, vk] : cases) {
        EXPECT_EQ(keys::GenericVirtualKeyOfEvdev(code), vk) << "evdev " << code;
    }
    EXPECT_EQ(keys::VirtualKeyOfEvdev(97), 0xA3);
}

}  // namespace
