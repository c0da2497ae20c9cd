/*
 * Converts between a macro's byte body and its event-list text, and builds the lines themselves.
 * RefreshMacroList walks the body with WalkBody, turns each event into a line through LineOfEvent
 * and picks the header from the first pauses. MacroListToData goes back by taking the hex digits
 * at the end of each line, so every line must keep the code its builder wrote as its last
 * characters. EntryText and KeyNameOfLine read lines back for the step list and the editor's
 * partner search.
 */
#include "common/macro/EventList.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "common/keys/UsageNames.h"

namespace macro {
namespace {

// Separates a key or button name from its hex code; KeyNameOfLine looks for its last occurrence.
constexpr std::string_view kCodeMark = " CODE:";

// Two upper-case hex digits of the low byte, so negative values come out as two's complement: -1
// gives "FF", and 300 gives "2C".
std::string Hex2(int value) {
    const auto byte = static_cast<std::uint8_t>(value & 0xFF);
    return HexOfBytes(std::span<const std::uint8_t>(&byte, 1));
}

// Ctrl, Shift and Alt are written with their left-hand bits; the other bits
// are named after the usage they stand for in the keyboard modifier byte.
std::string_view ModifierName(std::uint8_t bit) {
    switch (bit) {
        case 0x01:
            return "Ctrl";
        case 0x02:
            return "Shift";
        case 0x04:
            return "Alt";
        case 0x08:
            return "Left Windows";
        case 0x80:
            return "Right Windows";
        default:
            break;
    }
    // Single bits 0x10, 0x20 and 0x40 are named by keys::UsageName of 0xE0 plus the bit's
    // position, so 0x10 (bit 4) gives usage 0xE4. Zero, or a byte with several bits set, gets an
    // empty name.
    for (int k = 0; k < 8; ++k) {
        if (bit == (1 << k)) return keys::UsageName(static_cast<keys::Usage>(0xE0 + k));
    }
    return {};
}

std::string_view ButtonName(std::uint8_t code) {
    // Only the low five bits count, so a press code and its release code (0xA1 and 0x21) give the
    // same name.
    switch (code & 0x1F) {
        case 0x01:
            return "LeftKey";
        case 0x02:
            return "RightKey";
        case 0x04:
            return "MiddleKey";
        case 0x08:
            return "Forward";
        case 0x10:
            return "Backward";
        default:
            return {};
    }
}

// A whole decimal number, or nothing.
std::optional<long long> ParseNumber(std::string_view text) {
    // from_chars takes a leading minus but no plus sign or spaces; trailing text or a value beyond
    // long long gives nothing.
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

int HexByteAt(std::string_view line, std::size_t pos) {
    // A line too short for two digits at `pos` reads as 0, as does a pair that is no hex number.
    if (line.size() < pos + 2) return 0;
    const std::vector<std::uint8_t> bytes = BytesOfHex(line.substr(pos, 2));
    return bytes.empty() ? 0 : bytes[0];
}

std::string_view LastChars(std::string_view line, std::size_t count) {
    if (line.size() < count) return {};
    return line.substr(line.size() - count);
}

}  // namespace

std::string HeaderLine(PauseHeader header) {
    switch (header.mode) {
        case PauseMode::Record:
            return "10";
        case PauseMode::Default:
            // A 50 ms default delay gives "0150".
            return "01" + std::to_string(header.delay);
        case PauseMode::None:
            return "00";
    }
    return "00";
}

PauseHeader ParseHeader(std::string_view line) {
    // Only the first two characters decide the mode. A Default delay that is no number reads as 0,
    // and one out of range is clamped, so "0170000" gives 65535.
    if (line.starts_with("10")) return {PauseMode::Record, 0};
    if (line.starts_with("01")) {
        const std::optional<long long> delay = ParseNumber(line.substr(2));
        return {PauseMode::Default, delay ? static_cast<int>(std::clamp(*delay, 0LL, 65535LL)) : 0};
    }
    return {PauseMode::None, 0};
}

std::string PauseLine(int milliseconds) {
    return "0 " + std::to_string(std::clamp(milliseconds, 0, 65535));
}

std::string MoveLine(int x, int y) {
    return "3 04" + Hex2(std::clamp(x, -128, 127)) + Hex2(std::clamp(y, -128, 127));
}

std::string RepeatStartLine(int count) {
    // A count of 10 gives "7 FD0A"; 0 becomes 1.
    return "7 FD" + Hex2(std::clamp(count, 1, 254));
}

std::string RepeatEndLine() {
    return "8 FC";
}

std::string KeyLine(bool press, std::uint8_t usage) {
    return std::string(press ? "1 " : "2 ") + std::string(keys::UsageName(usage)) +
           std::string(kCodeMark) + (press ? "82" : "02") + Hex2(usage);
}

std::string LineOfEvent(const Event& event) {
    switch (event.kind) {
        case EventKind::ModifierPress:
        case EventKind::ModifierRelease: {
            const bool press = event.kind == EventKind::ModifierPress;
            // The code and bit bytes are written as stored, so 0x81 0x01 gives "1 Ctrl CODE:8101".
            return std::string(press ? "1 " : "2 ") + std::string(ModifierName(event.b1)) +
                   std::string(kCodeMark) + Hex2(event.code) + Hex2(event.b1);
        }
        case EventKind::KeyPress:
        case EventKind::KeyRelease:
            return KeyLine(event.kind == EventKind::KeyPress, event.b1);
        case EventKind::ButtonPress:
        case EventKind::ButtonRelease: {
            const bool press = event.kind == EventKind::ButtonPress;
            // Button lines pad the one-byte event with "00" so every press or release line ends in
            // four digits; MacroListToData drops that pad again.
            return std::string(press ? "1 " : "2 ") + std::string(ButtonName(event.code)) +
                   std::string(kCodeMark) + "00" + Hex2(event.code);
        }
        case EventKind::Move:
            return "3 04" + Hex2(event.b1) + Hex2(event.b2);
        case EventKind::RepeatStart:
            return "7 FD" + Hex2(event.b1);
        case EventKind::RepeatEnd:
            return RepeatEndLine();
        case EventKind::Pause:
            // The pause bytes are high byte first: 0x01 0x2C is 300, giving "0 300".
            return PauseLine(event.b1 * 256 + event.b2);
        // WalkBody never pushes an End into its events, so End has no line.
        case EventKind::End:
            break;
    }
    return {};
}

EventList RefreshMacroList(std::span<const std::uint8_t> body, std::size_t length,
                           const MacroOptions& options) {
    // `length` counts the closing 0x00, which is left out of the walk; a length beyond the span is
    // cut to the span's size.
    if (length <= 1) return {};
    const BodyWalk walk = WalkBody(body.first(std::min(length - 1, body.size())), options);
    // This is a placeholder header, replaced once the pauses are known.
    EventList list{"00"};
    std::array<int, 4> pauses{};
    std::size_t pauseCount = 0;
    for (const Event& event : walk.events) {
        list.push_back(LineOfEvent(event));
        if (event.kind == EventKind::Pause && pauseCount < pauses.size()) {
            pauses[pauseCount++] = event.b1 * 256 + event.b2;
        }
    }
    // The first four pauses decide the mode, missing ones counting as 0.
    const bool allEqual =
        std::all_of(pauses.begin(), pauses.end(), [&](int pause) { return pause == pauses[0]; });
    PauseHeader header{PauseMode::Record, 0};
    // No pauses, or four zero ones, give "00", and 50, 50, 50, 50 gives "0150". Two pauses of 50
    // read as 50, 50, 0, 0 and give "10", so Default needs four equal pauses.
    if (allEqual && pauses[0] == 0) {
        header = {PauseMode::None, 0};
    } else if (allEqual) {
        header = {PauseMode::Default, pauses[0]};
    }
    list[0] = HeaderLine(header);
    return list;
}

std::vector<std::uint8_t> MacroListToData(const EventList& list, const MacroOptions& options) {
    std::string hex;
    for (std::size_t i = 1; i < list.size(); ++i) {
        const std::string_view line = list[i];
        if (line.empty()) continue;
        switch (line[0]) {
            case kPressLine:
            case kReleaseLine: {
                const std::string_view code = LastChars(line, 4);
                // The last four digits are the event. A button line's "00" pad is dropped, so "1
                // LeftKey CODE:00A1" gives A1, while a key line ending in 8204 gives 8204.
                hex += code.starts_with("00") ? code.substr(2) : code;
                break;
            }
            case kMoveLine:
                // Move and repeat lines add nothing when the options have no such events.
                if (options.pointerMoves) hex += LastChars(line, 6);
                break;
            case kRepeatStartLine:
                if (options.repeats) hex += LastChars(line, 4);
                break;
            case kRepeatEndLine:
                if (options.repeats) hex += LastChars(line, 2);
                break;
            case kPauseLine: {
                const std::optional<long long> value =
                    line.size() >= 2 ? ParseNumber(line.substr(2)) : std::nullopt;
                // Text that is no number writes a 0 ms pause; "0 300" gives FE012C.
                const int ms = value ? static_cast<int>(std::clamp(*value, 0LL, 65535LL)) : 0;
                hex += "FE" + Hex2(ms >> 8) + Hex2(ms);
                break;
            }
            default:
                break;
        }
    }
    // This is the closing 0x00; with no event lines the body is this byte alone.
    hex += "00";
    return BytesOfHex(hex);
}

std::string_view KeyNameOfLine(std::string_view line) {
    // The name runs from index 2 up to the last mark, so "1 Ctrl CODE:8101" gives "Ctrl". A line
    // without the mark, or with the mark before index 2, gives an empty name.
    const std::size_t mark = line.rfind(kCodeMark);
    if (line.size() < 2 || mark == std::string_view::npos || mark < 2) return {};
    return line.substr(2, mark - 2);
}

std::string EntryText(std::string_view line) {
    if (line.empty()) return {};
    switch (line[0]) {
        case kPressLine:
        case kReleaseLine:
            return std::string(KeyNameOfLine(line));
        case kPauseLine:
            return std::string(line.size() > 2 ? line.substr(2) : std::string_view{}) + " ms";
        case kMoveLine: {
            // The bytes at index 4 and 6 are read as signed, so "3 04FF05" shows X as -1 and Y as
            // 5.
            const auto x = static_cast<std::int8_t>(HexByteAt(line, 4));
            const auto y = static_cast<std::int8_t>(HexByteAt(line, 6));
            return "X: " + std::to_string(x) + "  Y: " + std::to_string(y);
        }
        case kRepeatStartLine:
            return "Rep-Start  " + std::to_string(HexByteAt(line, 4));
        case kRepeatEndLine:
            return "Rep-Stop";
        default:
            return {};
    }
}

}  // namespace macro
