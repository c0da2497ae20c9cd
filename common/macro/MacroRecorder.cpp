/*
 * Turns captured key and button events into event list lines and keeps a running byte length for
 * each recording. key() and button() first check the budget, the press or release limits and
 * auto-repeat. They then call addPause(), which adds a pause line according to the pause mode.
 * Last they add the event line through addLine(), which appends or inserts at a position that
 * moves along with each line. full_ and the byte length persist across calls, so each call sees
 * the bytes the earlier events used.
 */
#include "common/macro/MacroRecorder.h"

#include <algorithm>

#include "common/keys/KeyTable.h"

namespace macro {
namespace {

constexpr int kKeyBytes = 2;
constexpr int kButtonBytes = 1;
constexpr int kPauseBytes = 3;

// The modifier bit of Shift, Ctrl, Alt and the two Windows keys; 0 for others.
std::uint8_t ModifierBit(std::uint16_t virtualKey) {
    switch (virtualKey) {
        case 0x10:
            return 0x02;
        case 0x11:
            return 0x01;
        case 0x12:
            return 0x04;
        case 0x5B:
            return 0x08;
        case 0x5C:
            return 0x80;
        default:
            return 0;
    }
}

// One bit per button, ORed in button() with 0xA0 for a press or 0x20 for a release, so a Right
// press becomes 0xA2.
std::uint8_t ButtonBit(MouseButton button) {
    switch (button) {
        case MouseButton::Left:
            return 0x01;
        case MouseButton::Right:
            return 0x02;
        case MouseButton::Middle:
            return 0x04;
        case MouseButton::Forward:
            return 0x08;
        case MouseButton::Backward:
            return 0x10;
    }
    // Reached only for a value outside the enum.
    return 0;
}

}  // namespace

MacroRecorder::MacroRecorder(EventList& list, const RecorderSettings& settings)
    : list_(list), settings_(settings), length_(settings.startLength) {
    addHeaderIfEmpty();
}

void MacroRecorder::addHeaderIfEmpty() {
    if (list_.empty()) list_.push_back(HeaderLine(settings_.pause));
}

int MacroRecorder::lastEntry() const {
    if (settings_.placement == RecorderSettings::Placement::Append) {
        return static_cast<int>(list_.size()) - 2;
    }
    return settings_.insertPos;
}

void MacroRecorder::addLine(std::string line) {
    using Placement = RecorderSettings::Placement;
    if (settings_.placement == Placement::Append) {
        list_.push_back(std::move(line));
        return;
    }
    const int offset = settings_.placement == Placement::InsertFront ? 1 : 2;
    // Clamped to 1..size so a line never goes before the header or past the end; e.g. insertPos 3
    // inserts at index 4 with InsertFront and at index 5 with InsertBack.
    const auto at = std::clamp<std::ptrdiff_t>(settings_.insertPos + offset, 1,
                                               static_cast<std::ptrdiff_t>(list_.size()));
    list_.insert(list_.begin() + at, std::move(line));
    // Advancing the position makes the next line land right after this one, so events keep their
    // recorded order.
    ++settings_.insertPos;
}

void MacroRecorder::addPause(std::uint32_t tickMs) {
    switch (settings_.pause.mode) {
        case PauseMode::Record:
            // The first event gets no pause; lastEventTick_ is still set below in every mode, so
            // the next gap is measured from it.
            if (anyEvent_) {
                // Unsigned difference: right across a wrap of the 32-bit tick.
                const std::uint32_t gap = tickMs - lastEventTick_;
                // Longer gaps are cut to 65535 ms; a gap of 70000 ms is recorded as 65535.
                addLine(PauseLine(static_cast<int>(std::min<std::uint32_t>(gap, 65535))));
                length_ += kPauseBytes;
            }
            break;
        case PauseMode::Default:
            if (anyEvent_) {
                addLine(PauseLine(settings_.pause.delay));
                length_ += kPauseBytes;
            }
            break;
        case PauseMode::None:
            break;
    }
    lastEventTick_ = tickMs;
    anyEvent_ = true;
}

bool MacroRecorder::key(std::uint16_t virtualKey, KeyState state, std::uint32_t tickMs) {
    const keys::KeyIndex index = keys::KeyIndexOfVirtualKey(virtualKey);
    // A key with no table index is ignored and does not stop the recording.
    if (index == 0) return false;
    addHeaderIfEmpty();
    // A press must leave this many bytes free; with budget 245 and reserve 7, a press at length
    // 239 is refused and sets full_, while one at 238 is taken.
    const int reserve = settings_.noDelayReserve ? 4 : 7;
    if (full_) return true;

    bool press = false;
    switch (state) {
        case KeyState::Up:
            lastKey_ = virtualKey;
            if (keyPressRefused_) return false;
            // A release is refused only once length_ exceeds the budget itself, so a release
            // usually still fits after its press.
            if (hasBudget() && length_ > settings_.budget) {
                full_ = true;
                return true;
            }
            break;
        case KeyState::FurtherDown:
            if (virtualKey == lastKey_) return false;  // auto-repeat
            [[fallthrough]];
        case KeyState::FirstDown:
            lastKey_ = virtualKey;
            press = true;
            if (hasBudget() && length_ > settings_.budget - reserve) {
                keyPressRefused_ = true;
                full_ = true;
                return true;
            }
            break;
    }
    // Checked before counting, so no key is added once the budget is met.
    if (mustStop()) return true;
    // Past the press or release limit the event is dropped, but the recording goes on.
    if (!countKeyEvent(press)) return false;

    addPause(tickMs);
    // A modifier key becomes a modifier event carrying its bit; any other key becomes a key line
    // with its usage.
    if (const std::uint8_t bit = ModifierBit(virtualKey); bit != 0) {
        addLine(LineOfEvent(Event{press ? EventKind::ModifierPress : EventKind::ModifierRelease, 0,
                                  2, static_cast<std::uint8_t>(press ? 0x81 : 0x01), bit}));
    } else {
        addLine(KeyLine(press, keys::UsageOfKeyIndex(index)));
    }
    length_ += kKeyBytes;
    return mustStop();
}

bool MacroRecorder::countKeyEvent(bool press) {
    if (settings_.keyEventLimit <= 0) return true;
    int& count = press ? presses_ : releases_;
    if (count >= settings_.keyEventLimit) return false;
    ++count;
    return true;
}

bool MacroRecorder::button(MouseButton which, bool down, std::uint32_t tickMs) {
    // A left click over the record buttons returns false before any other check and adds nothing.
    if (which == MouseButton::Left && overRecordButton_) return false;
    addHeaderIfEmpty();
    if (full_) return true;
    const int reserve = settings_.noDelayReserve ? 2 : 5;
    // A press keeps 5 bytes free (2 with no delay), while a release may fill up to the budget.
    const int limit = down ? settings_.budget - reserve : settings_.budget;
    if (hasBudget() && length_ > limit) {
        full_ = true;
        return true;
    }
    addPause(tickMs);
    const std::uint8_t bit = ButtonBit(which);
    addLine(LineOfEvent(Event{down ? EventKind::ButtonPress : EventKind::ButtonRelease, 0, 1,
                              static_cast<std::uint8_t>((down ? 0xA0 : 0x20) | bit)}));
    length_ += kButtonBytes;
    return mustStop();
}

}  // namespace macro
