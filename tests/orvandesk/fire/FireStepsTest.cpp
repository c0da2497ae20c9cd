// The step list of a fire macro: its length, what a stage column reads from
// it, patching in place, the editor's lines both ways, and the corrections
// of the gun page's stage fields.

#include <gtest/gtest.h>

#include <vector>

#include "orvandesk/fire/FireKeyRules.h"
#include "orvandesk/fire/FireSteps.h"
#include "orvandesk/fire/GunPresets.h"

namespace {

namespace fire = orvan::fire;

// Tests the fire-macro step helpers on fixed 32-byte lists built by Steps, which copies the given
// bytes to the front and leaves the rest zero. ScanStage finds the list's length, its move, delay
// and repeat values, and the index of each. The Patch functions rewrite only those bytes.
// StepLines and CompileStepLines turn a list into editor lines and back, and the Correct functions
// clamp typed field text. Because of the zero fill, each list ends in a 0x00 unless all 32 bytes
// are given.
orvan::FireMacroSteps Steps(std::initializer_list<orvan::Byte> bytes) {
    orvan::FireMacroSteps s{};
    std::copy(bytes.begin(), bytes.end(), s.begin());
    return s;
}

TEST(FireSteps, AStageReadsMoveDelayAndRepeatAndRemembersWhere) {
    const auto s = Steps({0x04, 0x05, 0xFB, 0xFE, 0x00, 0x32, 0x00, 0x00, 0x00});
    const fire::StageScan scan = fire::ScanStage(s);
    // The length counts through the closing 0x00: three move bytes, three delay bytes and one zero
    // make 7.
    EXPECT_EQ(scan.length, 7u);
    EXPECT_EQ(scan.x, 5);
    // 0xFB read as a signed byte is -5, and the delay bytes 0x00 0x32 are big-endian, so 50 ms.
    EXPECT_EQ(scan.y, -5);
    EXPECT_EQ(scan.timeMs, 50);
    // xAt is the byte after the 0x04 and timeAt the byte after the 0xFE; there is no repeat step,
    // so countAt is empty.
    EXPECT_EQ(scan.xAt, 1u);
    EXPECT_EQ(scan.timeAt, 4u);
    EXPECT_FALSE(scan.countAt);

    // A whole burst: press, repeat 10 times a move and a delay, release.
    const auto burst = Steps({0xA1, 0xFD, 0x0A, 0x04, 0x00, 0x03, 0xFE, 0x00, 0x64, 0xFC, 0x21});
    const fire::StageScan b = fire::ScanStage(burst);
    // Steps of 1, 2, 3, 3, 1 and 1 bytes plus the closing zero give 12, and the repeat count 0x0A
    // sits at index 2.
    EXPECT_EQ(b.length, 12u);
    EXPECT_EQ(b.count, 10);
    EXPECT_EQ(b.countAt, 2u);
    EXPECT_EQ(b.y, 3);
    EXPECT_EQ(b.timeMs, 100);
}

TEST(FireSteps, ZeroMovesAndDelaysAreStepsAndStrangeBytesEndTheList) {
    struct Case {
        const char* what;
        orvan::FireMacroSteps steps;
        std::size_t length;
        int timeMs;
    };
    // The delay-first case counts 3 + 1 + the closing zero = 5 but reads no time. The unknown-byte
    // case stops at 0x77 and counts it, giving 2. The cut-off step runs over all 32 bytes, and the
    // empty list is only its closing zero, 1.
    const Case cases[] = {
        {"a move of (0, 0) then a delay", Steps({0x04, 0x00, 0x00, 0xFE, 0x00, 0x0A}), 7, 10},
        {"a delay with no move before it is skipped", Steps({0xFE, 0x00, 0x0A, 0xA1}), 5, 0},
        {"an unknown byte ends the list", Steps({0xA1, 0x77, 0x04, 0x01, 0x01}), 2, 0},
        {"a step cut off by the end",
         [] {
             orvan::FireMacroSteps s{};
             s.fill(0xA1);
             // A delay needs three bytes but starts on the last one, so the scan must stop at the
             // end of the list instead of reading past it.
             s[31] = 0xFE;
             return s;
         }(),
         32, 0},
        {"an empty list", Steps({}), 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fire::StageScan scan = fire::ScanStage(c.steps);
        EXPECT_EQ(scan.length, c.length);
        EXPECT_EQ(scan.timeMs, c.timeMs);
    }
}

TEST(FireSteps, PatchingChangesOnlyTheFoundBytes) {
    auto s = Steps({0xA1, 0xFD, 0x0A, 0x04, 0x00, 0x03, 0xFE, 0x00, 0x64, 0xFC, 0x21});
    const fire::StageScan scan = fire::ScanStage(s);
    // Each patch clamps its value: 300 becomes 0xFF, x -2 becomes 0xFE, y 200 becomes 0x7F (127),
    // and 1000 ms is written big-endian as 0x03 0xE8.
    EXPECT_TRUE(fire::PatchCount(s, scan, 300));
    EXPECT_TRUE(fire::PatchX(s, scan, -2));
    EXPECT_TRUE(fire::PatchY(s, scan, 200));
    EXPECT_TRUE(fire::PatchTime(s, scan, 1000));
    EXPECT_EQ(s, Steps({0xA1, 0xFD, 0xFF, 0x04, 0xFE, 0x7F, 0xFE, 0x03, 0xE8, 0xFC, 0x21}));

    // No repeat, no delay after a move: those edits change nothing.
    auto plain = Steps({0xA1, 0x21});
    const auto before = plain;
    const fire::StageScan none = fire::ScanStage(plain);
    EXPECT_FALSE(fire::PatchCount(plain, none, 3));
    EXPECT_FALSE(fire::PatchX(plain, none, 3));
    EXPECT_FALSE(fire::PatchTime(plain, none, 3));
    // With no position found, each patch returns false and leaves every byte as it was.
    EXPECT_EQ(plain, before);
}

TEST(FireSteps, LinesShowEveryStepAndCompileBack) {
    const auto s = Steps({0xA1, 0xFD, 0x0A, 0x04, 0x05, 0xFB, 0xFE, 0x00, 0x32, 0xFC, 0x21});
    const std::vector<std::string> lines = fire::StepLines(s);
    // The first line is "00", then one line per step, led by a kind number; the rest is the step's
    // bytes in hex, or decimal milliseconds for a delay.
    EXPECT_EQ(lines, (std::vector<std::string>{"00", "1 LeftKey CODE:00A1", "7 FD0A", "3 0405FB",
                                               "0 50", "8 FC", "2 LeftKey CODE:0021"}));
    // Eleven step bytes plus the closing zero.
    EXPECT_EQ(fire::CompiledSize(lines), 12u);
    EXPECT_EQ(fire::CompileStepLines(lines), s);
}

TEST(FireSteps, CompilingRefusesWhatWouldNotFitWithItsClosingByte) {
    std::vector<std::string> lines{"00"};
    for (int i = 0; i < 10; ++i) lines.push_back(fire::DelayLine(i));
    // The "00" line adds no bytes, so ten three-byte delays plus the closing zero make 31.
    EXPECT_EQ(fire::CompiledSize(lines), 31u);
    const auto fits = fire::CompileStepLines(lines);
    ASSERT_TRUE(fits);
    // The closing zero follows the last delay at index 30.
    EXPECT_EQ((*fits)[30], 0x00);
    lines.push_back(fire::LeftDownLine());
    EXPECT_EQ(fire::CompiledSize(lines), 32u);
    // Exactly 32 bytes fill the list and still compile.
    EXPECT_TRUE(fire::CompileStepLines(lines));
    lines.push_back(fire::LeftUpLine());
    // A 33rd byte cannot fit, so nothing is returned.
    EXPECT_FALSE(fire::CompileStepLines(lines));
}

TEST(FireSteps, StageFieldsCorrectThemselves) {
    struct Case {
        const char* typed;
        int other;
        const char* axis;
    };
    const Case axis[] = {
        {"50", 100, "27"},         {"-", 0, "-"},       {"", 0, "0"},
        {"128", 0, "127"},         {"-129", 0, "-128"}, {"-100", -50, "-78"},
        {"99999999999", 0, "127"}, {"20", 100, "20"},
    };
    for (const Case& c : axis) {
        SCOPED_TRACE(c.typed);
        // The typed axis is cut so that it plus the other axis stays within -128..127: 50 with 100
        // becomes 127 - 100 = 27, and -100 with -50 becomes -128 + 50 = -78. A lone "-" is kept
        // for further typing, and empty text becomes "0".
        EXPECT_EQ(fire::CorrectStageAxis(c.typed, c.other), c.axis);
    }
    EXPECT_EQ(fire::CorrectStageCount(""), "0");
    EXPECT_EQ(fire::CorrectStageCount("-3"), "0");
    EXPECT_EQ(fire::CorrectStageCount("256"), "255");
    EXPECT_EQ(fire::CorrectStageTime(""), "0");
    // Counts clamp to 0..255 and times to 0..65535, and empty text reads as 0.
    EXPECT_EQ(fire::CorrectStageTime("70000"), "65535");
}

TEST(FireKeyRules, CountAndIntervalFieldsCorrectThemselves) {
    // While typing, the count is capped at 15 and empty text becomes 2; only on leaving the field
    // are values below 2 raised to 2.
    EXPECT_EQ(fire::CorrectCountTyping(""), "2");
    EXPECT_EQ(fire::CorrectCountTyping("16"), "15");
    EXPECT_EQ(fire::CorrectCountTyping("1"), "1") << "corrected only on leaving";
    EXPECT_EQ(fire::CorrectCountLeaving("1"), "2");
    EXPECT_EQ(fire::CorrectCountLeaving("0"), "2");
    EXPECT_EQ(fire::CorrectCountLeaving("7"), "7");
    EXPECT_EQ(fire::CorrectInterval(""), "1");
    EXPECT_EQ(fire::CorrectInterval("0"), "1");
    // Intervals stay within 1..4094, and both empty text and 0 become 1.
    EXPECT_EQ(fire::CorrectInterval("4095"), "4094");
    EXPECT_EQ(fire::CorrectInterval("60"), "60");
}

TEST(GunPresets, TheCodeCarriesGunLeftClickStageAndMask) {
    // Each case compares the whole four-byte text, so a field landing in the wrong byte fails.
    EXPECT_EQ(keys::FunctionCodeText(fire::GunPresetCode(7, true, 2, 3, 0)), "0B170300");
    EXPECT_EQ(keys::FunctionCodeText(fire::GunPresetCode(1, false, 2, 3, 0x08)), "0B000108");
    EXPECT_EQ(keys::FunctionCodeText(fire::GunPresetCode(6, false, 0, 3, 0)), "0B050100")
        << "a stage setting below 1 becomes 1";
    EXPECT_EQ(keys::FunctionCodeText(fire::GunPresetCode(6, false, 5, 3, 0)), "0B050200");
}

}  // namespace
