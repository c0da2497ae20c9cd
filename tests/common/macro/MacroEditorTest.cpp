// The editor's operations on an event list.

#include <gtest/gtest.h>

#include "common/macro/MacroEditor.h"

namespace macro {
namespace {

// A key's press and release share the low byte of the code, 04 for A and 05 for B, and differ in
// the first byte, 82 against 02.
const std::string kPressA = "1 A CODE:8204";
const std::string kReleaseA = "2 A CODE:0204";
const std::string kPressB = "1 B CODE:8205";
const std::string kReleaseB = "2 B CODE:0205";

TEST(MacroEditorDelete, PressGoesWithItsRelease) {
    // Selection 0 is the first event after the header. Deleting A's press also removes its
    // release, the pause between them stays, and it becomes selection 0.
    const EventList list{"10", kPressA, "0 50", kReleaseA};
    const EditResult result = DeleteEvent(list, 0);
    EXPECT_EQ(result.status, EditStatus::Done);
    EXPECT_EQ(result.list, (EventList{"10", "0 50"}));
    EXPECT_EQ(result.selection, 0);

    // Seen from the release, the partner is the nearest earlier press.
    const EventList twice{"10", kPressA, kPressB, kReleaseB, kPressA, kReleaseA};
    // Selection 4 is the second release of A. Its partner is the press just before it, not the
    // first one, so only that pair goes and the selection moves back to 2, B's release.
    const EditResult fromRelease = DeleteEvent(twice, 4);
    EXPECT_EQ(fromRelease.list, (EventList{"10", kPressA, kPressB, kReleaseB}));
    EXPECT_EQ(fromRelease.selection, 2);
}

TEST(MacroEditorDelete, WithoutPartnerNothingChanges) {
    struct Case {
        const char* what;
        EventList list;
        int selected;
    };
    // In each case a key event has no partner: a release with no earlier press of its key, or a
    // press with no later release. DeleteEvent then reports ContentError and leaves the list
    // untouched.
    const Case cases[] = {
        {"orphan release", {"10", kPressB, kReleaseA}, 1},
        {"release before its press", {"10", kReleaseA, kPressA}, 0},
        {"press without release", {"10", kPressA, kReleaseB}, 0},
    };
    for (const Case& c : cases) {
        const EditResult result = DeleteEvent(c.list, c.selected);
        EXPECT_EQ(result.status, EditStatus::ContentError) << c.what;
        EXPECT_EQ(result.list, c.list) << c.what;
    }
}

TEST(MacroEditorDelete, OtherEventsGoAloneAndSelectionFollows) {
    struct Case {
        EventList list;
        int selected;
        EventList left;
        int selection;
    };
    // A repeat start, pause or move is deleted alone, without its repeat end. Deleting the last
    // event selects the new last one, and emptying the list gives -1.
    const Case cases[] = {
        {{"00", "7 FD0A", kPressA, kReleaseA, "8 FC"}, 0, {"00", kPressA, kReleaseA, "8 FC"}, 0},
        {{"00", "0 50", "3 04FF05", "8 FC"}, 2, {"00", "0 50", "3 04FF05"}, 1},
        {{"00", "0 50"}, 0, {"00"}, -1},
    };
    for (const Case& c : cases) {
        const EditResult result = DeleteEvent(c.list, c.selected);
        EXPECT_EQ(result.list, c.left);
        EXPECT_EQ(result.selection, c.selection);
    }
    // Both -1 and one past the last event are outside the list and are ignored.
    EXPECT_EQ(DeleteEvent({"00", "0 50"}, -1).status, EditStatus::Ignored);
    EXPECT_EQ(DeleteEvent({"00", "0 50"}, 1).status, EditStatus::Ignored);
}

TEST(MacroEditorEdit, ShiftEditedToCtrlIsAnOrdinaryKey) {
    const EventList list{"00", "1 Shift CODE:8102", "2 Shift CODE:0102"};
    // The dialog hands over the step text as for a key-down step.
    const EditResult press = ApplyKeyEdit(list, 0, "Ctrl CODE:82E0");
    ASSERT_EQ(press.status, EditStatus::Done);
    // The Shift press becomes a Ctrl press with the dialog's code, and the selection stays on it.
    EXPECT_EQ(press.list[1], "1 Ctrl CODE:82E0");
    EXPECT_EQ(press.selection, 0);
    // A release stays a release whatever the dialog wrote.
    const EditResult release = ApplyKeyEdit(press.list, 1, "Ctrl CODE:82E0");
    // The release line keeps kind 2, and its code's first byte is rewritten from 82 to 02.
    EXPECT_EQ(release.list[2], "2 Ctrl CODE:02E0");
    EXPECT_EQ(MacroListToData(release.list, kOrvanMacros),
              (std::vector<std::uint8_t>{0x82, 0xE0, 0x02, 0xE0, 0x00}));
    // An empty step text, as from a cleared key dialog, changes nothing.
    EXPECT_EQ(ApplyKeyEdit(list, 0, "").status, EditStatus::Ignored);
}

TEST(MacroEditorEdit, ValuesAreClampedOrIgnored) {
    const EventList list{"00", "0 50", "3 040C0C", "7 FD0A"};
    // Delays above 65535 are held to 65535; an empty text is ignored.
    EXPECT_EQ(ApplyDelayEdit(list, 0, "70000").list[1], "0 65535");
    EXPECT_EQ(ApplyDelayEdit(list, 0, "").status, EditStatus::Ignored);
    EXPECT_EQ(ApplyXYEdit(list, 1, "-1", "5").list[2], "3 04FF05");
    // x -200 is held to -128 (0x80) and y 300 to 127 (0x7F).
    EXPECT_EQ(ApplyXYEdit(list, 1, "-200", "300").list[2], "3 04807F");
    // A lone minus is refused here, although the move dialog hands it over as 0.
    EXPECT_EQ(ApplyXYEdit(list, 1, "-", "5").status, EditStatus::Ignored);
    // Counts are held to 1 .. 254: 999 gives FE and 0 gives 01.
    EXPECT_EQ(ApplyRepeatEdit(list, 2, "999").list[3], "7 FDFE");
    EXPECT_EQ(ApplyRepeatEdit(list, 2, "0").list[3], "7 FD01");
    // The edited line must be of the dialog's kind.
    EXPECT_EQ(ApplyDelayEdit(list, 1, "10").status, EditStatus::Ignored);
}

TEST(MacroEditorInsert, PlacesLinesFrontAndBack) {
    const EventList list{"00", kPressA, kReleaseA};
    const InsertValues values{.delay = 20, .x = -1, .y = 5, .repeat = 3};
    struct Case {
        InsertChoice choice;
        int selected;
        std::size_t line;
        std::string text;
        int selection;
    };
    // The Front choices and RepeatStart insert before the selected event and keep the selection
    // index, which is now the new line. The Back choices and RepeatEnd insert after it and select
    // the next index.
    const Case cases[] = {
        {InsertChoice::DelayFront, 0, 1, "0 20", 0},  // right after the header
        {InsertChoice::DelayBack, 0, 2, "0 20", 1},
        {InsertChoice::MoveFront, 1, 2, "3 04FF05", 1},
        {InsertChoice::MoveBack, 1, 3, "3 04FF05", 2},
        {InsertChoice::RepeatStart, 1, 2, "7 FD03", 1},
        {InsertChoice::RepeatEnd, 0, 2, "8 FC", 1},
    };
    for (const Case& c : cases) {
        // The last argument is the current body length in bytes, far below the limits here.
        const EditResult result = InsertEvent(list, c.selected, c.choice, values, 5);
        ASSERT_EQ(result.status, EditStatus::Done) << static_cast<int>(c.choice);
        ASSERT_EQ(result.list.size(), 4u);
        EXPECT_EQ(result.list[c.line], c.text) << static_cast<int>(c.choice);
        EXPECT_EQ(result.selection, c.selection) << static_cast<int>(c.choice);
    }
    // KeyBack reports Done but adds no line, returning the list unchanged.
    const EditResult keys = InsertEvent(list, 0, InsertChoice::KeyBack, values, 5);
    EXPECT_EQ(keys.status, EditStatus::Done);
    EXPECT_EQ(keys.list, list);
}

TEST(MacroEditorInsert, LengthLimitsAndTheirOrder) {
    const EventList list{"00", kPressA, kReleaseA};
    struct Case {
        InsertChoice choice;
        int selected;
        std::size_t length;
        EditStatus status;
    };
    // The cases show where inserting stops: a delay or move fits at 252 but a delay does not at
    // 253, a repeat start is refused at 253, and a repeat end fits at 254 but not at 255. The
    // order of checks differs: DelayBack checks the selection before the length, while MoveBack,
    // RepeatStart and RepeatEnd check the length first.
    const Case cases[] = {
        {InsertChoice::DelayFront, 0, 252, EditStatus::Done},
        {InsertChoice::DelayFront, 0, 253, EditStatus::TooLong},
        {InsertChoice::DelayBack, -1, 253, EditStatus::Ignored},  // selection first
        {InsertChoice::MoveFront, 0, 252, EditStatus::Done},
        {InsertChoice::MoveBack, -1, 253, EditStatus::TooLong},  // length first
        {InsertChoice::MoveBack, -1, 252, EditStatus::Ignored},
        {InsertChoice::RepeatStart, -1, 253, EditStatus::TooLong},
        {InsertChoice::RepeatEnd, 0, 254, EditStatus::Done},
        {InsertChoice::RepeatEnd, 0, 255, EditStatus::TooLong},
        {InsertChoice::RepeatEnd, -1, 255, EditStatus::TooLong},
    };
    for (const Case& c : cases) {
        const EditResult result = InsertEvent(list, c.selected, c.choice, {}, c.length);
        EXPECT_EQ(result.status, c.status)
            << static_cast<int>(c.choice) << " at " << c.length << " selected " << c.selected;
        // A refused or ignored insert hands back the list as it was.
        if (c.status != EditStatus::Done) {
            EXPECT_EQ(result.list, list);
        }
    }
}

}  // namespace
}  // namespace macro
