// The byte form, the text form and the conversions between them, and the
// name field encoding.

#include <gtest/gtest.h>

#include <vector>

#include "common/macro/EventList.h"
#include "common/macro/MacroBody.h"
#include "common/macro/MacroName.h"

namespace macro {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(MacroBodyWalk, StopsAtTheEndOrAtWhatIsNoEvent) {
    struct Case {
        const char* what;
        Bytes body;
        std::optional<std::size_t> length;
        std::size_t events;
    };
    // length counts the bytes up to and including the closing 0x00; for example, FE 00 32 is a
    // three-byte pause and the 00 after it makes 4. The length is nullopt whenever the walk stops
    // before a 0x00, whether at an unknown code, a pause missing its bytes, or the buffer's end;
    // events counts only those read before stopping.
    const Case cases[] = {
        {"empty body", {0x00}, 1, 0},
        {"pause then end", {0xFE, 0x00, 0x32, 0x00}, 4, 1},
        {"byte that is no event code", {0x82, 0x04, 0x55, 0x00}, std::nullopt, 1},
        {"pause cut off by the buffer", {0xA1, 0xFE, 0x00}, std::nullopt, 1},
        {"no closing 0x00", {0xA1, 0x21}, std::nullopt, 2},
        {"nothing", {}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BodyWalk walk = WalkBody(c.body, kOrvanMacros);
        EXPECT_EQ(walk.length, c.length);
        EXPECT_EQ(walk.events.size(), c.events);
    }
    // 256 event bytes without a 0x00 never give a length.
    const Bytes full(256, 0xA1);
    EXPECT_FALSE(WalkBody(full, kOrvanMacros).length);
}

TEST(MacroBodyWalk, PellisKnowsNoMovesOrRepeats) {
    // Under Orvan the body is A1, then the three-byte move 04 01 02, then the end. Pellis has no
    // code 04, so its walk stops after A1 and finds no length.
    const Bytes body{0xA1, 0x04, 0x01, 0x02, 0x00};
    EXPECT_EQ(WalkBody(body, kOrvanMacros).length, 5u);
    const BodyWalk pellis = WalkBody(body, kPellisMacros);
    EXPECT_FALSE(pellis.length);
    EXPECT_EQ(pellis.events.size(), 1u);
    // FD and FC are the repeat start and end codes, neither known to Pellis.
    EXPECT_FALSE(KindOfCode(0xFD, kPellisMacros));
    EXPECT_FALSE(KindOfCode(0xFC, kPellisMacros));
}

TEST(MacroEventList, CtrlCIsExactlyTheseBytes) {
    // The header line comes first. Each key line is its kind, 1 for a press or 2 for a release,
    // then its name and code; the code's four hex digits are written as two bytes, such as 8101
    // giving 81 01, and a 0x00 is added at the end.
    const EventList list{"00", "1 Ctrl CODE:8101", "1 C CODE:8206", "2 C CODE:0206",
                         "2 Ctrl CODE:0101"};
    const Bytes body = MacroListToData(list, kOrvanMacros);
    EXPECT_EQ(body, (Bytes{0x81, 0x01, 0x82, 0x06, 0x02, 0x06, 0x01, 0x01, 0x00}));
    // body.size() includes the 0x00, and reading it back yields the header as well as the events.
    EXPECT_EQ(RefreshMacroList(body, body.size(), kOrvanMacros), list);
}

TEST(MacroEventList, EveryEventKindRoundTrips) {
    // A mouse button is a single byte, A1 for a press and 21 for its release, shown as CODE:00A1.
    // FD 0A starts a repeat of 10, 04 FF 05 moves by -1 and 5, FC ends the repeat, and FE 01 00 is
    // a pause of 256, high byte first.
    const Bytes body{0xA1, 0x21, 0xA2, 0x22, 0xA4, 0x24, 0xA8, 0x28, 0xB0, 0x30,
                     0x81, 0x02, 0x01, 0x02, 0x81, 0x08, 0x81, 0x80, 0xFD, 0x0A,
                     0x04, 0xFF, 0x05, 0xFC, 0xFE, 0x01, 0x00, 0x00};
    // The header is "10" because the only pause, 256, is unlike the three missing ones, which
    // count as 0.
    const EventList expected{"10",
                             "1 LeftKey CODE:00A1",
                             "2 LeftKey CODE:0021",
                             "1 RightKey CODE:00A2",
                             "2 RightKey CODE:0022",
                             "1 MiddleKey CODE:00A4",
                             "2 MiddleKey CODE:0024",
                             "1 Forward CODE:00A8",
                             "2 Forward CODE:0028",
                             "1 Backward CODE:00B0",
                             "2 Backward CODE:0030",
                             "1 Shift CODE:8102",
                             "2 Shift CODE:0102",
                             "1 Left Windows CODE:8108",
                             "1 Right Windows CODE:8180",
                             "7 FD0A",
                             "3 04FF05",
                             "8 FC",
                             "0 256"};
    const EventList list = RefreshMacroList(body, body.size(), kOrvanMacros);
    EXPECT_EQ(list, expected);
    EXPECT_EQ(MacroListToData(list, kOrvanMacros), body);
}

TEST(MacroEventList, FirstFourPausesChooseTheMode) {
    struct Case {
        std::vector<int> pauses;
        const char* header;
    };
    // Four equal non-zero first pauses give "01" followed by that delay. No pauses or all zero
    // give "00", and any difference among the first four gives "10"; a fifth pause does not
    // matter.
    const Case cases[] = {
        {{}, "00"},
        {{0, 0}, "00"},
        {{50, 50, 50, 50}, "0150"},
        {{50, 50, 50, 50, 70}, "0150"},
        {{50}, "10"},  // the missing three count as 0
        {{50, 50, 50, 60}, "10"},
    };
    for (const Case& c : cases) {
        // The list's own "00" is not kept: when the bytes are opened again the header comes from
        // the pauses.
        EventList list{"00", "1 LeftKey CODE:00A1"};
        for (const int pause : c.pauses) list.push_back(PauseLine(pause));
        const Bytes body = MacroListToData(list, kOrvanMacros);
        const EventList opened = RefreshMacroList(body, body.size(), kOrvanMacros);
        ASSERT_FALSE(opened.empty());
        EXPECT_EQ(opened[0], c.header) << testing::PrintToString(c.pauses);
    }
    // "01" with a delay reads as Default mode with that delay, and "10" as Record.
    EXPECT_EQ(ParseHeader("0150").mode, PauseMode::Default);
    EXPECT_EQ(ParseHeader("0150").delay, 50);
    EXPECT_EQ(ParseHeader("10").mode, PauseMode::Record);
}

TEST(MacroEventList, LinesTheRulesSkipOrCorrect) {
    struct Case {
        const char* line;
        Bytes bytes;
    };
    const Case cases[] = {
        {"0 abc", {0xFE, 0x00, 0x00}},    // no number counts as 0
        {"0 70000", {0xFE, 0xFF, 0xFF}},  // a pause holds 16 bits
        {"9 whatever", {}},               // unknown kind adds nothing
        {"", {}},
        {"1 A CODE:8204", {0x82, 0x04}},
    };
    for (const Case& c : cases) {
        // Each line follows a header on its own, so a skipped line leaves only the closing 0x00.
        Bytes expected = c.bytes;
        expected.push_back(0x00);
        EXPECT_EQ(MacroListToData({"00", c.line}, kOrvanMacros), expected) << c.line;
    }
}

TEST(MacroEventList, EntryTexts) {
    // Move bytes are signed, so FF is -1; MoveLine writes the same text the walk reads.
    EXPECT_EQ(EntryText("3 04FF05"), "X: -1  Y: 5");
    EXPECT_EQ(EntryText(MoveLine(-1, 5)), "X: -1  Y: 5");
    EXPECT_EQ(MoveLine(-1, 5), "3 04FF05");
    EXPECT_EQ(EntryText("0 50"), "50 ms");
    EXPECT_EQ(EntryText("7 FD0A"), "Rep-Start  10");
    EXPECT_EQ(EntryText("8 FC"), "Rep-Stop");
    // A key line's entry text is its name alone, without the kind or the code.
    EXPECT_EQ(EntryText("1 Left Windows CODE:8108"), "Left Windows");
}

TEST(MacroName, FieldBytes) {
    std::array<std::uint8_t, 16> field{};
    // 0xEE fills the field first, to show that encoding zeroes every byte the name does not use.
    field.fill(0xEE);
    // Each character takes two bytes, high byte first, so "abc" gives 00 61 00 62 00 63 followed
    // by zeros.
    EncodeName(u"abc", field);
    const std::array<std::uint8_t, 16> abc{0, 'a', 0, 'b', 0, 'c'};
    EXPECT_EQ(field, abc);

    // Ж is U+0416, giving 04 16 first; eight characters fill all sixteen bytes, so '7' ends at
    // index 15.
    EncodeName(u"Ж1234567", field);
    EXPECT_EQ(field[0], 0x04);
    EXPECT_EQ(field[1], 0x16);
    EXPECT_EQ(field[15], '7');
    EXPECT_EQ(DecodeName(field), u"Ж1234567");

    // A longer name is cut to what the field holds.
    EncodeName(u"123456789", field);
    EXPECT_EQ(DecodeName(field), u"12345678");
}

TEST(MacroName, HexText) {
    // The hex text uses four digits for each UTF-16 unit: A is 0041 and ж is 0436.
    EXPECT_EQ(StrToUnicodeHex(u"Aж"), "00410436");
    EXPECT_EQ(UnicodeHexToStr("00410436"), u"Aж");
    std::array<std::uint8_t, 16> field{};
    // Forty digits are ten characters, and the sixteen-byte field keeps the first eight.
    MacroNameStrToUnicode("0041043600410436004104360041043600410436", field);  // too long
    EXPECT_EQ(DecodeName(field), u"AжAжAжAж");
    EXPECT_EQ(Utf16OfUtf8("Aж€"), u"Aж€");
    EXPECT_EQ(Utf8OfUtf16(u"Aж€"), "Aж€");
    // A byte that is not valid UTF-8 becomes U+FFFD.
    EXPECT_EQ(Utf16OfUtf8("\xFF"), u"\uFFFD");
}

}  // namespace
}  // namespace macro
