#pragma once
// Turns captured key and mouse button events into event list lines under the
// pause mode and byte budget of a recording. Plain C++ and single-threaded:
// the input capture hands every event to the thread that owns the list, in
// the order the events happened, so nothing polls and lines keep their order.

#include <cstdint>

#include "common/macro/EventList.h"

namespace macro {

// State of a key event as the keyboard reports it.
enum class KeyState {
    FirstDown = 0,    // first key-down after a key-up
    Up = 1,           // key-up
    FurtherDown = 2,  // a further key-down before the next key-up (auto-repeat or a second key)
};

enum class MouseButton { Left, Right, Middle, Forward, Backward };

struct RecorderSettings {
    // Pause lines (and the header of an empty list) follow this mode.
    PauseHeader pause;
    // "No Delay" chosen in either pause group: the smaller reserves.
    bool noDelayReserve = false;
    // Bytes the events may take, without the closing 0x00; kNoBudget for
    // none (pellisdesk), and then the recording never stops by itself.
    static constexpr int kNoBudget = -1;
    int budget = 245;
    // Most key presses, and apart from them most key releases, taken; later
    // key events are dropped. 0: no limit (orvandesk); pellisdesk: 100.
    int keyEventLimit = 0;
    // Where lines go: appended, or inserted after `insertPos` (front, + 1) or
    // after the event after it (back, + 2), moving along with each line.
    enum class Placement { Append, InsertFront, InsertBack } placement = Placement::Append;
    int insertPos = 0;  // entry of the event list view (line index - 1)
    int startLength = 0;
};

class MacroRecorder {
public:
    // `list` is the event list being recorded into; an empty list gets its
    // header at once.
    MacroRecorder(EventList& list, const RecorderSettings& settings);

    // Each returns true when the recording must stop now (budget used up).
    bool key(std::uint16_t virtualKey, KeyState state, std::uint32_t tickMs);
    bool button(MouseButton button, bool down, std::uint32_t tickMs);

    // The pointer is over a record, stop or new button: left clicks are
    // ignored, so the click that stops a recording is not part of it.
    void setOverRecordButton(bool over) { overRecordButton_ = over; }

    int length() const { return length_; }
    bool full() const { return full_; }
    // Entry of the view the last line went to.
    int lastEntry() const;
    int insertPos() const { return settings_.insertPos; }

private:
    void addHeaderIfEmpty();
    void addLine(std::string line);
    void addPause(std::uint32_t tickMs);
    bool hasBudget() const { return settings_.budget != RecorderSettings::kNoBudget; }
    bool mustStop() const { return hasBudget() && (length_ >= settings_.budget || full_); }
    // False when the limit of presses or releases is reached.
    bool countKeyEvent(bool press);

    EventList& list_;
    RecorderSettings settings_;
    int length_;
    bool full_ = false;
    bool keyPressRefused_ = false;
    bool overRecordButton_ = false;
    std::uint32_t lastEventTick_ = 0;
    bool anyEvent_ = false;
    int lastKey_ = -1;
    int presses_ = 0;
    int releases_ = 0;
};

}  // namespace macro
