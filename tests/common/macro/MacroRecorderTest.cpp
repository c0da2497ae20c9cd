// Recording captured events into an event list: lines, pauses, budget.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/macro/EventList.h"
#include "common/macro/MacroBody.h"
#include "common/macro/MacroRecorder.h"

namespace {

using macro::EventList;
using macro::KeyState;
using macro::MacroRecorder;
using macro::MouseButton;
using macro::PauseMode;
using macro::RecorderSettings;

// Windows virtual-key codes for Ctrl, C and A.
constexpr std::uint16_t kCtrl = 0x11;
constexpr std::uint16_t kC = 0x43;
constexpr std::uint16_t kA = 0x41;

// noDelayReserve is set only for PauseMode::None.
RecorderSettings Settings(PauseMode mode, int delay = 0) {
    RecorderSettings s;
    s.pause = {mode, delay};
    s.noDelayReserve = mode == PauseMode::None;
    return s;
}

// The list is encoded as an Orvan macro body and written as hex.
std::string BodyHex(const EventList& list) {
    return macro::HexOfBytes(macro::MacroListToData(list, macro::kOrvanMacros));
}

TEST(MacroRecorder, CtrlCWithNoDelay) {
    EventList list;
    MacroRecorder r(list, Settings(PauseMode::None));
    EXPECT_EQ(list, EventList{"00"});  // the header is there from the start
    r.key(kCtrl, KeyState::FirstDown, 100);
    r.key(kCtrl, KeyState::FurtherDown, 130);  // auto-repeat of Ctrl
    r.key(kC, KeyState::FurtherDown, 150);     // a second key while Ctrl is held
    r.key(kC, KeyState::FurtherDown, 180);     // auto-repeat of C
    r.key(kC, KeyState::Up, 200);
    r.key(kCtrl, KeyState::Up, 300);
    // Repeats of a key already down are dropped, while the first FurtherDown of C counts as its
    // press. A press sets the 0x80 bit of the first code byte: 81 01 for the press against 01 01
    // for the release.
    EXPECT_EQ(list, (EventList{"00", "1 Ctrl CODE:8101", "1 C CODE:8206", "2 C CODE:0206",
                               "2 Ctrl CODE:0101"}));
    EXPECT_EQ(BodyHex(list), "810182060206010100");
    // Four key events of two bytes each give 8; length() leaves out the closing 0x00 of the 9-byte
    // body.
    EXPECT_EQ(r.length(), 8);
}

TEST(MacroRecorder, PauseLinesByMode) {
    struct Case {
        PauseMode mode;
        int delay;
        EventList expected;
    };
    // Record writes the measured gaps: 1040 - 1000 = 40 ms, and 120000 ms capped at 65535. Default
    // writes its 20 ms between events, and None writes no pauses.
    const Case cases[] = {
        // The first event is never preceded by a pause; two minutes are capped.
        {PauseMode::Record,
         0,
         {"10", "1 A CODE:8204", "0 40", "2 A CODE:0204", "0 65535", "1 RightKey CODE:00A2"}},
        {PauseMode::Default,
         20,
         {"0120", "1 A CODE:8204", "0 20", "2 A CODE:0204", "0 20", "1 RightKey CODE:00A2"}},
        {PauseMode::None, 0, {"00", "1 A CODE:8204", "2 A CODE:0204", "1 RightKey CODE:00A2"}},
    };
    for (const Case& c : cases) {
        EventList list;
        MacroRecorder r(list, Settings(c.mode, c.delay));
        r.key(kA, KeyState::FirstDown, 1000);
        r.key(kA, KeyState::Up, 1040);
        r.button(MouseButton::Right, true, 1040 + 120'000);
        EXPECT_EQ(list, c.expected) << macro::HeaderLine({c.mode, c.delay});
    }
}

TEST(MacroRecorder, RecordDelayAcrossATickWrap) {
    EventList list;
    MacroRecorder r(list, Settings(PauseMode::Record));
    // The tick count is unsigned and wraps: from 0xFFFFFFF0 to 0x10 is 0x20, the 32 ms recorded.
    r.button(MouseButton::Middle, true, 0xFFFFFFF0u);
    r.button(MouseButton::Middle, false, 0x10u);
    EXPECT_EQ(list, (EventList{"10", "1 MiddleKey CODE:00A4", "0 32", "2 MiddleKey CODE:0024"}));
}

TEST(MacroRecorder, LeftClicksOverARecordButtonAreNotRecorded) {
    EventList list;
    MacroRecorder r(list, Settings(PauseMode::None));
    r.button(MouseButton::Left, true, 1);
    r.button(MouseButton::Left, false, 2);
    // While the pointer is over a record button, left presses and releases are dropped, including
    // the release at tick 5.
    r.setOverRecordButton(true);
    r.button(MouseButton::Left, true, 3);   // the click on Stop
    r.button(MouseButton::Right, true, 4);  // other buttons still count
    r.button(MouseButton::Left, false, 5);
    EXPECT_EQ(list, (EventList{"00", "1 LeftKey CODE:00A1", "2 LeftKey CODE:0021",
                               "1 RightKey CODE:00A2"}));
}

TEST(MacroRecorder, TheBudgetStopsAtTheFirstPressThatNoLongerFits) {
    {
        EventList list;
        MacroRecorder r(list, Settings(PauseMode::None));
        int clicks = 0;
        // button() and key() return true once the recorder is full, which ends the loop. A
        // left-button event encodes to one byte, so 122 clicks give 244 bytes, and the body with
        // its 0x00 is 245.
        while (!r.button(MouseButton::Left, true, 0) && !r.button(MouseButton::Left, false, 0)) {
            ++clicks;
        }
        EXPECT_EQ(clicks, 122);
        EXPECT_EQ(r.length(), 244);
        EXPECT_TRUE(r.full());
        EXPECT_EQ(macro::MacroListToData(list, macro::kOrvanMacros).size(), 245u);
        // Nothing more once full, not even a release.
        EXPECT_TRUE(r.button(MouseButton::Left, false, 0));
        EXPECT_EQ(r.length(), 244);
    }
    {
        EventList list;
        MacroRecorder r(list, Settings(PauseMode::None));
        int keys = 0;
        while (!r.key(kA, KeyState::FirstDown, 0) && !r.key(kA, KeyState::Up, 0)) ++keys;
        // A key event takes two bytes, so 61 press-release pairs reach the same 244 bytes.
        EXPECT_EQ(keys, 61);
        EXPECT_EQ(r.length(), 244);
        // The refused press's release is dropped too.
        EXPECT_TRUE(r.key(kA, KeyState::Up, 0));
        // The header plus the 61 pairs; the refused press left no line.
        EXPECT_EQ(list.size(), 1u + 2 * 61);
    }
    {
        // With pauses the last press (at 237) still gets its release and both
        // pauses: 247 bytes, which the 256-byte body holds.
        EventList list;
        MacroRecorder r(list, Settings(PauseMode::Default, 5));
        while (!r.key(kA, KeyState::FirstDown, 0) && !r.key(kA, KeyState::Up, 0)) {
        }
        EXPECT_EQ(r.length(), 247);
        EXPECT_EQ(list.back(), "2 A CODE:0204");
        EXPECT_LE(macro::MacroListToData(list, macro::kOrvanMacros).size(),
                  macro::kOrvanMacros.bodySize);
    }
}

TEST(MacroRecorder, WithoutABudgetOnlyTheKeyLimitHolds) {
    // pellisdesk: no byte budget, at most 100 key presses and 100 releases.
    EventList list;
    RecorderSettings s = Settings(PauseMode::None);
    // With kNoBudget only keyEventLimit counts. Key presses and releases stop at 100 each, buttons
    // do not, and no call reports full.
    s.budget = RecorderSettings::kNoBudget;
    s.keyEventLimit = 100;
    MacroRecorder r(list, s);
    for (int i = 0; i < 150; ++i) {
        EXPECT_FALSE(r.key(kA, KeyState::FirstDown, 0));
        EXPECT_FALSE(r.key(kA, KeyState::Up, 0));
        EXPECT_FALSE(r.button(MouseButton::Left, true, 0));
        EXPECT_FALSE(r.button(MouseButton::Left, false, 0));
    }
    EXPECT_FALSE(r.full());
    // 100 presses and 100 releases of A at two bytes each make 400, and 150 clicks at one byte per
    // event add 300, for 700.
    EXPECT_EQ(r.length(), 100 * 2 * 2 + 150 * 2);
    EXPECT_EQ(std::count(list.begin(), list.end(), "1 A CODE:8204"), 100);
    EXPECT_EQ(std::count(list.begin(), list.end(), "2 A CODE:0204"), 100);
}

TEST(MacroRecorder, KeysWithoutARowAreIgnored) {
    EventList list;
    MacroRecorder r(list, Settings(PauseMode::Record));
    // Codes with no row are ignored without a line or a byte, and the call does not report full.
    EXPECT_FALSE(r.key(0xE2, KeyState::FirstDown, 10));
    EXPECT_FALSE(r.key(0, KeyState::FirstDown, 10));
    EXPECT_EQ(list, EventList{"10"});
    EXPECT_EQ(r.length(), 0);
}

TEST(MacroRecorder, InsertFrontAndBackKeepTheOrderOfEvents) {
    const EventList original{"00", "1 A CODE:8204", "2 A CODE:0204"};
    struct Case {
        RecorderSettings::Placement placement;
        EventList expected;
    };
    const Case cases[] = {
        // Entry 1 (the release of A) selected: in front of it, or after it.
        {RecorderSettings::Placement::InsertFront,
         {"00", "1 A CODE:8204", "1 C CODE:8206", "0 7", "2 C CODE:0206", "2 A CODE:0204"}},
        {RecorderSettings::Placement::InsertBack,
         {"00", "1 A CODE:8204", "2 A CODE:0204", "1 C CODE:8206", "0 7", "2 C CODE:0206"}},
    };
    for (const Case& c : cases) {
        EventList list = original;
        RecorderSettings s = Settings(PauseMode::Default, 7);
        s.placement = c.placement;
        // insertPos 1 is the release of A; startLength 4 is the two-byte press and release already
        // stored.
        s.insertPos = 1;
        s.startLength = 4;
        MacroRecorder r(list, s);
        r.key(kC, KeyState::FirstDown, 0);
        r.key(kC, KeyState::Up, 0);
        EXPECT_EQ(list, c.expected);
        // The 4 stored bytes, then the press of C (2), the Default pause "0 7" (3) and the release
        // (2) give 11. No pause comes before the first new event.
        EXPECT_EQ(r.length(), 4 + 2 + 3 + 2);
        // The insert position moves past the three new lines, so a later insert keeps their order.
        EXPECT_EQ(r.insertPos(), s.insertPos + 3);
    }
}

}  // namespace
