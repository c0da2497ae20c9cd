#pragma once
// The macro editor's operations on an event list: delete an event, the
// apply steps of the four edit dialogs and the insert panel's OK. Each takes
// the list and the selected entry (entry i is line i + 1; -1 for none) and
// returns the new list or a refusal; the page only moves widgets, then stores
// the list in the library (MacroLibrary::StoreList) when it changed.

#include <cstddef>
#include <string_view>

#include "common/macro/EventList.h"
#include "common/macro/MacroOptions.h"

namespace macro {

enum class EditStatus {
    Done,          // `list` is the new list
    Ignored,       // nothing to do (no selection, no value given)
    ContentError,  // "Macro Content Error": a press or release without its partner
    TooLong,       // "Macro bin length out of range" (Str103)
};

struct EditResult {
    EditStatus status = EditStatus::Ignored;
    EventList list;      // the new list; the old one unless Done
    int selection = -1;  // entry to select afterwards
};

// Btn_DelClick: a press goes with the first later release of the same key
// name, a release with the first earlier press; pauses, moves and repeat
// markers go alone. On ContentError the list stays as it was; the page shows
// the message and stores the list as after any delete.
EditResult DeleteEvent(const EventList& list, int selected);

// ApplyKeyEdit: `stepText` is the dialog's "C CODE:8206"; the line keeps its
// press or release kind and becomes an ordinary key event (a modifier typed
// in the dialog is written with its usage, Ctrl 0xE0). Empty: Ignored.
EditResult ApplyKeyEdit(const EventList& list, int editIndex, std::string_view stepText);
// ApplyDelayEdit: "0 " + the value, 1..65535; empty or no number: Ignored.
EditResult ApplyDelayEdit(const EventList& list, int editIndex, std::string_view delay);
// ApplyXYEdit: "3 04" + X + Y, each -128..127; a value that is no number
// (a lone "-"): Ignored.
EditResult ApplyXYEdit(const EventList& list, int editIndex, std::string_view x,
                       std::string_view y);
// ApplyRepeatEdit: "7 FD" + count, 1..254; empty or no number: Ignored.
EditResult ApplyRepeatEdit(const EventList& list, int editIndex, std::string_view count);

// CB_Insert's eight choices, in the box's order.
enum class InsertChoice {
    DelayFront = 0,
    DelayBack = 1,
    KeyFront = 2,
    KeyBack = 3,
    MoveFront = 4,
    MoveBack = 5,
    RepeatStart = 6,
    RepeatEnd = 7,
};

// The insert panel's field values, as the fields hold them.
struct InsertValues {
    int delay = 50;   // Edt_InsertDelay, 1..65535
    int x = 12;       // edt_XAxisValue, -128..127
    int y = 12;       // edt_YAxisValue
    int repeat = 10;  // edt_Repeat, 1..254
};

// Btn_OKClick: inserts the choice's line before ("Front") or after ("Back")
// the selected entry. `storedLength` is the macro's stored length with its
// 0x00. Pause, move and repeat start need a length below the body size - 3
// (253 for orvandesk), repeat end below the body size - 1 (255), TooLong
// otherwise; moves and repeats test the length before the selection, so they
// report TooLong even without one, and are Ignored where the options know no
// such events. The key choices return the list as it is (Done): insert
// recording has already put its lines in.
EditResult InsertEvent(const EventList& list, int selected, InsertChoice choice,
                       const InsertValues& values, std::size_t storedLength,
                       const MacroOptions& options = kOrvanMacros);

}  // namespace macro
