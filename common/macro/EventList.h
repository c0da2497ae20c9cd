#pragma once
// The text form of a macro, the event list the editor works on: line 0 is
// the pause-mode header ("10", "01" + milliseconds, "00"), every further line
// one event whose first character is its kind digit. Lines are ASCII (key
// names come from the key tables); std::string throughout.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/macro/MacroBody.h"
#include "common/macro/MacroOptions.h"

namespace macro {

using EventList = std::vector<std::string>;

enum class PauseMode {
    Record,   // "10": pauses as recorded ("Record Delay")
    Default,  // "01" + ms: the same pause after every event ("Default Delay")
    None,     // "00": no pauses ("No Delay")
};

struct PauseHeader {
    PauseMode mode = PauseMode::None;
    int delay = 0;  // milliseconds, for Default
};

// Kind digits of event lines.
inline constexpr char kPauseLine = '0';
inline constexpr char kPressLine = '1';
inline constexpr char kReleaseLine = '2';
inline constexpr char kMoveLine = '3';
inline constexpr char kRepeatStartLine = '7';
inline constexpr char kRepeatEndLine = '8';

// The header line of a pause mode ("01" followed by the delay for Default).
std::string HeaderLine(PauseHeader header);
// Reads a header line; anything unknown reads as None.
PauseHeader ParseHeader(std::string_view line);

// The line of one walked event ("1 Ctrl CODE:8101", "0 50", "3 04FF05",
// "7 FD0A", "8 FC", the ten mouse button lines).
std::string LineOfEvent(const Event& event);

// Line builders for the editor and the recorder.
std::string PauseLine(int milliseconds);
std::string MoveLine(int x, int y);      // each -128..127, as two's-complement bytes
std::string RepeatStartLine(int count);  // 1..254
std::string RepeatEndLine();
// A press or release of a key by its usage: "1 " / "2 " + usage name +
// " CODE:82xx" / "02xx".
std::string KeyLine(bool press, std::uint8_t usage);

// Body to event list: line 0 the header chosen by the four-pause rule, then
// one line per event of the first `length` - 1 bytes (stops at a byte that
// is no event code). An empty list for a length of 1 or less.
EventList RefreshMacroList(std::span<const std::uint8_t> body, std::size_t length,
                           const MacroOptions& options);

// Event list to body bytes, closing 0x00 included, by the per-kind rules;
// line 0 is skipped. The result may be longer than a body holds: the
// library refuses to store such a body.
std::vector<std::uint8_t> MacroListToData(const EventList& list, const MacroOptions& options);

// What the macro step list shows for one event line, without the icon: the
// key name, "50 ms", "X: -1  Y: 5", "Rep-Start  10", "Rep-Stop".
std::string EntryText(std::string_view line);
// The key name of a press or release line (between "1 " and " CODE:").
std::string_view KeyNameOfLine(std::string_view line);

}  // namespace macro
