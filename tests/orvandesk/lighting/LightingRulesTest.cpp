// The LED rules: effects per LED type, the options byte 42 offers, the
// step-time positions and the LED type the defaults follow.

#include <gtest/gtest.h>

#include "orvandesk/lighting/LightingRules.h"

namespace orvan::lighting {
namespace {

// Effect numbers 0 to 7 per LED type: RGB has 0 to 5, Sync has 0 to 2, and NT has 0 to 2 plus 4
// and 5 but not 3. No type has 6 or 7, and a negative number is never defined.
TEST(LightingRules, EffectsOfEachType) {
    struct Case {
        LedType type;
        std::array<bool, 8> defined;  // effect numbers 0..7
    };
    const Case cases[] = {
        {LedType::Rgb, {true, true, true, true, true, true, false, false}},
        {LedType::Sync, {true, true, true, false, false, false, false, false}},
        {LedType::Nt, {true, true, true, false, true, true, false, false}},
    };
    for (const Case& c : cases) {
        for (int e = 0; e < 8; ++e) {
            EXPECT_EQ(EffectDefined(c.type, e), c.defined[static_cast<size_t>(e)])
                << LedTypeString(c.type) << " effect " << e;
        }
        EXPECT_FALSE(EffectDefined(c.type, -1));
    }
}

// In every case, shown flag i is set exactly when bit i of byte 42 is set and the type has effect
// i. Sync with 0x3D (bits 0, 2, 3, 4 and 5) shows only 0 and 2, and NT with 0x08 shows nothing
// because NT has no effect 3.
TEST(LightingRules, OptionsOfferedByByte42) {
    struct Case {
        LedType type;
        uint8_t enable;
        std::array<bool, 6> shown;
    };
    const Case cases[] = {
        {LedType::Rgb, 0x07, {true, true, true, false, false, false}},
        {LedType::Rgb, 0xFF, {true, true, true, true, true, true}},
        // Options of effects the type lacks stay hidden whatever byte 42 says.
        {LedType::Sync, 0x3D, {true, false, true, false, false, false}},
        {LedType::Nt, 0x3F, {true, true, true, false, true, true}},
        {LedType::Nt, 0x08, {false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OptionsShown(c.type, c.enable), c.shown)
            << LedTypeString(c.type) << " " << int{c.enable};
    }
}

// The low bits of the LED mode become the option minus one, and the upper bits stay: 0x04 with
// option 6 gives 0x05, and 0xF5 with option 2 gives 0xF1.
TEST(LightingRules, OptionKeepsTypeAndCountBits) {
    EXPECT_EQ(LedModeForOption(0x04, 1), 0x00);
    EXPECT_EQ(LedModeForOption(0x04, 6), 0x05);
    EXPECT_EQ(LedModeForOption(0xF5, 2), 0xF1) << "NT with 8 LEDs";
    EXPECT_EQ(LedModeForOption(0x41, 3), 0x42);
}

// The cases fit a position of time divided by 5, rounded up and held between 1 and 10: 6 gives 2,
// 0 gives 1 and 255 gives 10.
TEST(LightingRules, StepTimePositions) {
    const std::pair<int, int> cases[] = {{0, 1},  {5, 1},  {6, 2},   {8, 2},   {10, 2},  {11, 3},
                                         {35, 7}, {45, 9}, {46, 10}, {50, 10}, {255, 10}};
    for (auto [time, position] : cases) EXPECT_EQ(StepPosition(time), position) << time;
    for (int p = 1; p <= kStepPositions; ++p) {
        EXPECT_EQ(StepTimeOfPosition(p), 5 * p);
        EXPECT_EQ(StepPosition(StepTimeOfPosition(p)), p) << "a chosen position shows itself";
    }
}

// Colour values are held to 0 to 255. The breath limit depends on its argument: 5000 stops at 4094
// under 52, 70000 stops at 65535 under 48, and 4095 passes unchanged under 54.
TEST(LightingRules, TypedValuesHeldToTheirLimits) {
    EXPECT_EQ(Clamp(300, kColourLimit), 255);
    EXPECT_EQ(Clamp(5000, BreathLimit(52)), 4094);
    EXPECT_EQ(Clamp(70000, BreathLimit(48)), 65535);
    EXPECT_EQ(Clamp(4095, BreathLimit(54)), 4095);
    EXPECT_EQ(Clamp(-1, kColourLimit), 0);
}

// One state and one context are reused across the cases, so the package checked after Forget is
// the ZUduz left by the last case, not a fresh default.
TEST(LightingRules, LedTypeStateDecidesTheDefaults) {
    LedTypeState state;
    DefaultsContext context;
    EXPECT_EQ(state.text(), "");
    struct Case {
        uint8_t ledMode;
        const char* text;
        LedType type;
        LedPackage package;
    };
    const Case cases[] = {{0x04, "RGB", LedType::Rgb, LedPackage::Rgb},
                          {0x41, "Sync", LedType::Sync, LedPackage::ZUduz},
                          {0x85, "NT", LedType::Nt, LedPackage::ZUduz},
                          {0xF5, "NT", LedType::Nt, LedPackage::ZUduz}};
    for (const Case& c : cases) {
        state.ShowFrom(c.ledMode);
        state.Fill(context);
        EXPECT_EQ(state.text(), c.text);
        EXPECT_EQ(context.ledType, c.type) << c.text;
        EXPECT_EQ(context.package, c.package) << c.text;
    }
    // A lost mouse empties the text, which counts as RGB; the package stays.
    state.Forget();
    state.Fill(context);
    EXPECT_EQ(state.text(), "");
    EXPECT_EQ(context.ledType, LedType::Rgb);
    EXPECT_EQ(context.package, LedPackage::ZUduz);
}

}  // namespace
}  // namespace orvan::lighting
