// The state two pages share, loaded from an image.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "orvandesk/image/ImageLayout.h"
#include "orvandesk/image/Settings.h"
#include "orvandesk/state/DpiLevels.h"
#include "orvandesk/state/FireKeys.h"
#include "orvandesk/state/ProfileSettings.h"

namespace {

// The step byte 3 is read back as count() 4 and the current byte 1 as shownLevel() 2 and
// currentItem() 1, so count and shown level sit one above the stored bytes here, while value(1) 2
// is the low nibble of the level byte.
TEST(DpiLevelsTest, TakesTheImageButKeepsWhatItCannotRead) {
    orvan::DataBuf data{};
    orvan::DpiLevels dpi;
    data[orvan::field::CpiSteps] = 3;
    data[orvan::field::CpiLevels] = 0xF2;  // level 1 index 2, level 2 empty
    data[orvan::field::CurrentCpi] = 1;
    data[orvan::field::Option0] = 0x30;  // 1000 Hz
    dpi.LoadFromImage(data);
    EXPECT_EQ(dpi.count(), 4);
    EXPECT_EQ(dpi.value(1), 2);
    EXPECT_EQ(dpi.shownLevel(), 2);
    EXPECT_EQ(dpi.currentItem(), 1);
    EXPECT_EQ(dpi.rememberedRate(), 1000);

    // Out of range: the count and current item stay, no level is marked.
    data[orvan::field::CpiSteps] = 9;
    data[orvan::field::CurrentCpi] = 8;
    data[orvan::field::CpiLevels] = 0xFF;
    // With steps 9, current 8 and a level byte of 0xFF, the loaded count 4, value(1) 2 and
    // currentItem 1 all survive from the first load; only shownLevel() drops to 0, meaning no
    // level is marked.
    dpi.LoadFromImage(data);
    EXPECT_EQ(dpi.count(), 4);
    EXPECT_EQ(dpi.value(1), 2);
    EXPECT_EQ(dpi.currentItem(), 1);
    EXPECT_EQ(dpi.shownLevel(), 0);
}

// With 500 Hz loaded, choice 3 returns false because it matches that rate, and choice 4 returns
// true. Repeating 4 returns false because 4 is now the remembered rate. After forgetReportRate()
// even choice 4 returns true again.
TEST(DpiLevelsTest, OnlyANewReportRateNeedsARestartAndALostMouseForgetsIt) {
    orvan::DataBuf data{};
    data[orvan::field::Option0] = 0x20;  // 500 Hz
    orvan::DpiLevels dpi;
    dpi.LoadFromImage(data);
    EXPECT_FALSE(dpi.chooseReportRate(3));
    EXPECT_TRUE(dpi.chooseReportRate(4));
    EXPECT_FALSE(dpi.chooseReportRate(4));
    dpi.forgetReportRate();
    EXPECT_TRUE(dpi.chooseReportRate(4));
}

TEST(DpiLevelsTest, TheMouseMovingTheLevelTellsThePages) {
    orvan::DpiLevels dpi;
    int told = 0;
    // The subscriber writes the level it is told into a local, so the assertion below sees exactly
    // what moveTo() passed on.
    dpi.currentLevelChanged.subscribe([&told](int level) { told = level; });
    dpi.moveTo(5);
    EXPECT_EQ(told, 5);
    EXPECT_EQ(dpi.shownLevel(), 5);
}

// Select 0x31 gives colour 3, and 0xF0 gives kFixedColourItem. Flash bytes 0 and 4 give effect 0,
// while 1, 5 and 9 give effect 1, whatever the colour.
TEST(ProfileSettingsTest, ColourAndEffectChoicesFromTheUserSection) {
    struct Case {
        uint8_t select, flash;
        int colour, effect;
    } cases[] = {{0x31, 0, 3, 0},
                 {0xF0, 1, orvan::kFixedColourItem, 1},
                 {0xC2, 5, 9, 1},
                 {0x00, 4, 0, 0},
                 {0x00, 9, 0, 1}};
    for (const Case& c : cases) {
        orvan::DataBuf data{};
        data[orvan::field::ProfileSelect] = c.select;
        data[orvan::field::ButtonFlash] = c.flash;
        orvan::ProfileSettings p;
        p.LoadFromImage(data);
        EXPECT_EQ(p.colourItem(), c.colour) << int(c.select);
        EXPECT_EQ(p.effectItem(), c.effect) << int(c.flash);
    }
    // KeySetColourNibble maps the fixed-colour item back to 15 and passes an ordinary item such as
    // 4 through unchanged.
    EXPECT_EQ(orvan::KeySetColourNibble(orvan::kFixedColourItem), 15);
    EXPECT_EQ(orvan::KeySetColourNibble(4), 4);
}

TEST(FireKeysTest, CountAndIntervalRoundTripThroughTheReserveBlockAndHoldStays) {
    orvan::DataBuf data{};
    orvan::FireKeys keys;
    // Key 2 starts from the defaults: count 4, interval 120, hold off.
    EXPECT_EQ(keys.key(2), (orvan::FireKey{4, 120, false}));
    keys.setKey(1, {15, 4094, true});
    keys.StoreToImage(data);
    const std::size_t at = orvan::FireKeyOffset(1);
    // The count is stored one lower, so 15 becomes 14, and the interval 4094 follows as two
    // big-endian bytes, 0x0F then 0xFE.
    EXPECT_EQ(data[at], 14);
    EXPECT_EQ(data[at + 1], 0x0F);
    EXPECT_EQ(data[at + 2], 0xFE);
    orvan::FireKeys read;
    // read first gets different count and interval values, so the assertion only passes if
    // LoadFromImage replaces them. Its hold flag is already true and is expected to stay true.
    read.setKey(1, {2, 60, true});
    read.LoadFromImage(data);
    EXPECT_EQ(read.key(1), (orvan::FireKey{15, 4094, true}));
}

TEST(SettingsTest, LiveSettingsLieInTheWorkingCopyAndAreNamedOnce) {
    std::set<std::string> names;
    for (const orvan::Setting& s : orvan::setting::kAll) {
        // insert().second is false for a name seen before, so a duplicate setting name fails with
        // that name in the message.
        EXPECT_TRUE(names.insert(s.name).second) << s.name;
        if (s.write == orvan::WriteKind::Live || s.write == orvan::WriteKind::LiveRestart) {
            // Live and LiveRestart settings must end at or before kLiveWritable, so that their
            // last byte is still in the working copy.
            EXPECT_LE(s.offset + s.length, orvan::kLiveWritable) << s.name;
        }
    }
    for (int level = 1; level <= 8; ++level)
        EXPECT_LE(orvan::setting::DpiColour(level).offset + 3, orvan::kLiveWritable);
    // Level pair 8 lies three bytes past the first pair, which puts two levels in each pair byte.
    EXPECT_EQ(orvan::setting::DpiLevelPair(8).offset, orvan::field::CpiLevels + 3);
    // Combo slot 9 is four bytes long and ends exactly where the vendor check byte begins.
    EXPECT_EQ(orvan::setting::ComboSlot(9).offset + 4, orvan::field::VendorCheck);
}

}  // namespace
