/*
 * Tests the key table, which maps Windows virtual-key codes to a key index, a display name and a
 * HID usage, and the usage names built on it. Spot cases take the first and last rows of each run,
 * so an off-by-one in a run shows up. A full scan of KeyRows checks that every virtual key belongs
 * to one row and finds its way back to it, and that no usage is listed twice except those the
 * generic and the left modifier keys share. Unlisted keys and out-of-range indices give index 0,
 * an empty name and usage 0.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "common/keys/KeyTable.h"
#include "common/keys/UsageNames.h"

namespace keys {
namespace {

// One expected row: the virtual key looked up and the index, name and usage it must give.
struct KeyCase {
    std::uint16_t virtualKey;
    int index;
    std::string_view name;
    Usage usage;
};

// The first and last row of every run, and rows whose neighbours differ.
TEST(KeyTable, VirtualKeysGiveIndexNameAndUsage) {
    // Some rows have no usage, for example 0xFF at index 2 named "255", OEM_8 and the two
    // Launch_App keys, so usage 0 is a valid expectation here.
    const KeyCase cases[] = {
        {0xFF, 2, "255", 0x00},
        {0x08, 3, "Backspace", 0x2A},
        {0x09, 4, "Tab", 0x2B},
        {0x0C, 5, "Clear", 0x9C},
        {0x10, 7, "Shift", 0xE1},
        {0x11, 8, "Ctrl", 0xE0},
        {0x12, 9, "Alt", 0xE2},
        {0x20, 13, "Space bar", 0x2C},
        {0x2C, 23, "Print Screen", 0x46},
        {0x5B, 27, "Left Windows", 0xE3},
        {0x5C, 28, "Right Windows", 0xE7},
        {0x60, 30, "0 (numeric pad)", 0x62},
        {0x61, 31, "1 (numeric pad)", 0x59},
        {0x69, 39, "9 (numeric pad)", 0x61},
        {0x6C, 42, "Separator (numeric pad)", 0x58},
        {0x6D, 43, "Subtract (numeric pad)", 0x56},
        {0x70, 46, "F1", 0x3A},
        {0x7B, 57, "F12", 0x45},
        {0x7C, 58, "F13", 0x68},
        {0x87, 69, "F24", 0x73},
        {0xA0, 72, "Left Shift", 0xE1},
        {0xA5, 77, "Right Alt", 0xE6},
        {0x41, 78, "A", 0x04},
        {0x43, 80, "C", 0x06},
        {0x5A, 103, "Z", 0x1D},
        {0x30, 104, "0", 0x27},
        {0x31, 105, "1", 0x1E},
        {0x39, 113, "9", 0x26},
        {0xBA, 114, "OEM_1", 0x33},
        {0xDF, 121, "OEM_8", 0x00},
        {0xBE, 125, "OEM_Period", 0x37},
        {0xA6, 126, "Browser_Back", 0xCA},
        {0xB3, 139, "Media_Play_Pause", 0xC3},
        {0xB5, 141, "Launch_Media_Select", 0xD1},
        {0xB6, 142, "Launch_App1", 0x00},
        {0xB7, 143, "Launch_App2", 0x00},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The index found is then fed to the name and usage lookups, so a wrong index fails all
        // three checks.
        const KeyIndex index = KeyIndexOfVirtualKey(c.virtualKey);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(KeyIndexName(index), c.name);
        EXPECT_EQ(UsageOfKeyIndex(index), c.usage);
    }
}

TEST(KeyTable, UnlistedVirtualKeysAreNoneWithoutUsage) {
    // Values above 0xFF, up to 0xFFFF, are unlisted as well and give index 0.
    for (std::uint16_t vk :
         {0x00, 0x01, 0x03, 0x0A, 0x15, 0x3A, 0x88, 0xE2, 0xFE, 0x100, 0x1FF, 0xFFFF}) {
        SCOPED_TRACE(vk);
        EXPECT_EQ(KeyIndexOfVirtualKey(vk), 0);
        EXPECT_EQ(UsageOfKeyIndex(KeyIndexOfVirtualKey(vk)), 0);
    }
    EXPECT_EQ(KeyIndexName(0), "None");
}

TEST(KeyTable, IndicesOutsideTheTableHaveNoNameOrUsage) {
    // The table's rows run from 0 to 143, so 144 and above, and negative indices, give an empty
    // name and usage 0.
    for (int index : {144, 200, 255, -1}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(KeyIndexName(index), "");
        EXPECT_EQ(UsageOfKeyIndex(index), 0);
    }
    // Row 1 is "Demo", which has a name but neither a virtual key nor a usage.
    EXPECT_EQ(KeyIndexName(1), "Demo");
    EXPECT_EQ(UsageOfKeyIndex(1), 0);
}

// A typo in a row shows as a virtual key or usage listed twice.
TEST(KeyTable, EveryVirtualKeyAndUsageBelongsToOneRow) {
    std::set<std::uint16_t> virtualKeys;
    std::map<Usage, int> usageRows;
    const auto rows = KeyRows();
    for (int i = 0; i < kKeyIndexCount; ++i) {
        // Rows with virtual key 0, which are only "None" and "Demo", are left out of the
        // uniqueness check.
        if (rows[i].virtualKey != 0) {
            EXPECT_TRUE(virtualKeys.insert(rows[i].virtualKey).second) << "row " << i;
            // The reverse lookup must land on this same row, so table order and lookup agree.
            EXPECT_EQ(KeyIndexOfVirtualKey(rows[i].virtualKey), i);
        }
        if (rows[i].usage != 0) ++usageRows[rows[i].usage];
    }
    EXPECT_EQ(virtualKeys.size(), 142u);  // all rows but "None" and "Demo"
    for (auto [usage, count] : usageRows) {
        // Ctrl, Shift and Alt usages 0xE0 to 0xE2 appear twice because the generic key and the
        // left key share one, e.g. Shift (0x10) and Left Shift (0xA0) both give 0xE1; Right Alt's
        // 0xE6 must stay unique.
        const bool sharedModifier = usage >= 0xE0 && usage <= 0xE2;
        EXPECT_EQ(count, sharedModifier ? 2 : 1) << "usage " << int(usage);
    }
}

TEST(UsageNames, ModifiersNameTheLeftKeyAndBothWindowsKeysAreWin) {
    const std::pair<Usage, std::string_view> cases[] = {
        {0xE0, "Left Ctrl"},  {0xE1, "Left Shift"},  {0xE2, "Left Alt"},  {0xE3, "Win"},
        {0xE4, "Right Ctrl"}, {0xE5, "Right Shift"}, {0xE6, "Right Alt"}, {0xE7, "Win"},
    };
    // Both Windows keys, 0xE3 and 0xE7, are named "Win", while other modifiers name their side.
    for (auto [usage, name] : cases) EXPECT_EQ(UsageName(usage), name) << int(usage);
    // The generic Shift names back through its usage as the left key.
    EXPECT_EQ(UsageName(UsageOfKeyIndex(KeyIndexOfVirtualKey(0x10))), "Left Shift");
}

TEST(UsageNames, KeyUsagesNameTheirKeyOthersAreEmpty) {
    // Usages with no key row, such as 0x64, 0x74, 0xD0 and everything from 0xE8 on, name to an
    // empty string.
    const std::pair<Usage, std::string_view> cases[] = {
        {0x04, "A"},
        {0x27, "0"},
        {0x2C, "Space bar"},
        {0x9C, "Clear"},
        {0x65, "Applications"},
        {0xC0, "Media_Next_Track"},
        {0xD1, "Launch_Media_Select"},
        {0x00, ""},
        {0x01, ""},
        {0x64, ""},
        {0x74, ""},
        {0xD0, ""},
        {0xE8, ""},
        {0xFF, ""},
    };
    for (auto [usage, name] : cases) EXPECT_EQ(UsageName(usage), name) << int(usage);
}

}  // namespace
}  // namespace keys
