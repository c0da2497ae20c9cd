/*
 * Handles a fire macro's step bytes. StepLength sizes each step by its first byte, and every walk
 * (StepListLength, ScanStage, StepLines) advances step by step, stopping at the closing 0x00, at
 * an unknown byte or at a step cut off by the end. ScanStage records where the count, move and
 * delay bytes sit so the Patch functions can overwrite them in place. The editor text goes both
 * ways: StepLines turns bytes into lines, and LineBytes, CompiledSize and CompileStepLines turn
 * lines back into bytes. The Correct functions clamp the typed fields.
 */
#include "orvandesk/fire/FireSteps.h"

#include <algorithm>
#include <cstdio>

namespace orvan::fire {

namespace {

std::string Hex2(int v) {
    char buf[3];
    // Only the low byte is printed, so Hex2(-3) gives "FD".
    std::snprintf(buf, sizeof buf, "%02X", static_cast<unsigned>(v & 0xFF));
    return buf;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The byte `fromEnd` bytes before the end of the line's hex digits.
std::optional<Byte> HexByteFromEnd(const std::string& line, std::size_t fromEnd) {
    // fromEnd 0 is the last two characters; for "3 04FD05", fromEnd 1 reads "FD" and fromEnd 2
    // reads "04".
    const std::size_t need = 2 * (fromEnd + 1);
    if (line.size() < need) return std::nullopt;
    const std::size_t at = line.size() - need;
    const int hi = HexDigit(line[at]);
    const int lo = HexDigit(line[at + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    return static_cast<Byte>(hi * 16 + lo);
}

// A whole number from text, saturated far outside every field's range;
// nothing for text that is no number.
std::optional<long> ParseNumber(const std::string& text) {
    std::size_t i = 0;
    bool negative = false;
    // One leading sign is allowed; a sign with no digits, such as "-", is not a number.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i == text.size()) return std::nullopt;
    long v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        // Saturates at 10,000,000 so long digit runs cannot overflow; every caller clamps to a far
        // smaller range.
        v = std::min(v * 10 + (text[i] - '0'), 10'000'000L);
    }
    return negative ? -v : v;
}

Byte Signed(int v) {
    // Clamps to the int8 range and keeps the two's-complement byte: -1 gives 0xFF and 200 gives
    // 0x7F.
    return static_cast<Byte>(static_cast<std::int8_t>(std::clamp(v, -128, 127)));
}

}  // namespace

std::size_t StepLength(Byte first) {
    switch (first) {
        case kLeftDown:
        case kLeftUp:
        case kRepeatEnd:
            return 1;
        case kRepeatStart:
            return 2;
        case kMove:
        case kDelay:
            return 3;
        default:
            // kEnd also lands here, so a result of 0 ends every walk.
            return 0;
    }
}

std::size_t StepListLength(std::span<const Byte> steps) {
    const std::size_t size = std::min(steps.size(), kFireMacroStepsSize);
    std::size_t at = 0;
    while (at < size) {
        const std::size_t n = StepLength(steps[at]);
        // Example: A1 04 05 FB FE 00 32 21 00 has steps at 0, 1, 4 and 7, and the 0x00 at 8 gives
        // length 9.
        if (steps[at] == kEnd || n == 0) return at + 1;
        // A step cut off by the limit makes the length the whole limit.
        if (at + n > size) return size;
        at += n;
    }
    return size;
}

StageScan ScanStage(std::span<const Byte> steps) {
    StageScan s;
    s.length = StepListLength(steps);
    bool moveSinceDelay = false;
    std::size_t at = 0;
    while (at < s.length) {
        const Byte b = steps[at];
        const std::size_t n = StepLength(b);
        // A step running past the list length ends the scan.
        if (n == 0 || at + n > s.length) break;
        switch (b) {
            case kMove:
                s.x = static_cast<std::int8_t>(steps[at + 1]);
                s.y = static_cast<std::int8_t>(steps[at + 2]);
                s.xAt = at + 1;
                moveSinceDelay = true;
                break;
            case kRepeatStart:
                s.count = steps[at + 1];
                s.countAt = at + 1;
                break;
            case kDelay:
                // A delay counts as the stage time only after a move. For example, in FD 05 04 03
                // 02 FE 00 32 FC FE 00 10 00 the time is 50, and the second delay, with no move
                // before it, is ignored.
                if (moveSinceDelay) {
                    s.timeMs = steps[at + 1] * 256 + steps[at + 2];
                    s.timeAt = at + 1;
                }
                moveSinceDelay = false;
                break;
            default:
                break;
        }
        at += n;
    }
    return s;
}

bool PatchCount(std::span<Byte> steps, const StageScan& scan, int count) {
    // A count the scan did not find, or one outside the given span, leaves the bytes untouched;
    // the other patches follow the same rule.
    if (!scan.countAt || *scan.countAt >= steps.size()) return false;
    steps[*scan.countAt] = static_cast<Byte>(std::clamp(count, 0, 255));
    return true;
}

bool PatchX(std::span<Byte> steps, const StageScan& scan, int x) {
    if (!scan.xAt || *scan.xAt >= steps.size()) return false;
    steps[*scan.xAt] = Signed(x);
    return true;
}

bool PatchY(std::span<Byte> steps, const StageScan& scan, int y) {
    // Y sits right after X, so the check covers xAt + 1.
    if (!scan.xAt || *scan.xAt + 1 >= steps.size()) return false;
    steps[*scan.xAt + 1] = Signed(y);
    return true;
}

bool PatchTime(std::span<Byte> steps, const StageScan& scan, int timeMs) {
    if (!scan.timeAt || *scan.timeAt + 1 >= steps.size()) return false;
    // Stored high byte first: 300 ms becomes 01 2C.
    const int t = std::clamp(timeMs, 0, 0xFFFF);
    steps[*scan.timeAt] = static_cast<Byte>(t >> 8);
    steps[*scan.timeAt + 1] = static_cast<Byte>(t & 0xFF);
    return true;
}

std::string LeftDownLine() {
    return "1 LeftKey CODE:00A1";
}
std::string LeftUpLine() {
    return "2 LeftKey CODE:0021";
}
std::string MoveLine(int x, int y) {
    // For example, MoveLine(-3, 5) gives "3 04FD05".
    return "3 04" + Hex2(Signed(x)) + Hex2(Signed(y));
}
std::string DelayLine(int ms) {
    // The delay is written in decimal, which LineBytes reads back with ParseNumber.
    return "0 " + std::to_string(std::clamp(ms, 0, 0xFFFF));
}
std::string RepeatStartLine(int count) {
    return "7 FD" + Hex2(std::clamp(count, 0, 255));
}
std::string RepeatEndLine() {
    return "8 FC";
}

std::vector<std::string> StepLines(std::span<const Byte> steps) {
    // The header line has no bytes; LineBytes skips it because its second character is not a
    // space.
    std::vector<std::string> lines{"00"};
    const std::size_t length = StepListLength(steps);
    std::size_t at = 0;
    while (at < length) {
        const Byte b = steps[at];
        const std::size_t n = StepLength(b);
        if (n == 0 || at + n > length) break;
        switch (b) {
            case kLeftDown:
                lines.push_back(LeftDownLine());
                break;
            case kLeftUp:
                lines.push_back(LeftUpLine());
                break;
            case kMove:
                lines.push_back(MoveLine(static_cast<std::int8_t>(steps[at + 1]),
                                         static_cast<std::int8_t>(steps[at + 2])));
                break;
            case kDelay:
                lines.push_back(DelayLine(steps[at + 1] * 256 + steps[at + 2]));
                break;
            case kRepeatStart:
                lines.push_back(RepeatStartLine(steps[at + 1]));
                break;
            case kRepeatEnd:
                lines.push_back(RepeatEndLine());
                break;
            default:
                break;
        }
        at += n;
    }
    return lines;
}

namespace {

// The bytes of one line; empty for the header and for lines it does not know.
std::vector<Byte> LineBytes(const std::string& line) {
    // The first character selects the step and the second must be a space. Hex values are read
    // from the end of the line, so the text between them does not matter.
    if (line.size() < 2 || line[1] != ' ') return {};
    switch (line[0]) {
        case '1':
        case '2':
            if (auto b = HexByteFromEnd(line, 0)) return {*b};
            return {};
        case '3': {
            const auto m = HexByteFromEnd(line, 2);
            const auto x = HexByteFromEnd(line, 1);
            const auto y = HexByteFromEnd(line, 0);
            // The first of the three bytes must be valid hex but is not stored; the step always
            // gets kMove.
            if (m && x && y) return {kMove, *x, *y};
            return {};
        }
        case '7':
            if (auto c = HexByteFromEnd(line, 0)) return {kRepeatStart, *c};
            return {};
        case '8':
            return {kRepeatEnd};
        case '0': {
            const auto ms = ParseNumber(line.substr(2));
            if (!ms) return {};
            // For example, "0 300" gives FE 01 2C; negative values become 0 and values above 65535
            // become 65535.
            const int t = static_cast<int>(std::clamp(*ms, 0L, 0xFFFFL));
            return {kDelay, static_cast<Byte>(t >> 8), static_cast<Byte>(t & 0xFF)};
        }
        default:
            return {};
    }
}

}  // namespace

std::size_t CompiledSize(const std::vector<std::string>& lines) {
    // Starts at 1 for the closing 0x00.
    std::size_t size = 1;
    for (const std::string& line : lines) size += LineBytes(line).size();
    return size;
}

std::optional<FireMacroSteps> CompileStepLines(const std::vector<std::string>& lines) {
    FireMacroSteps out{};
    std::size_t at = 0;
    for (const std::string& line : lines) {
        for (Byte b : LineBytes(line)) {
            // The closing 0x00 needs its place too.
            if (at + 1 >= out.size()) return std::nullopt;
            out[at++] = b;
        }
    }
    return out;
}

std::string CorrectStageCount(const std::string& text) {
    // Text that is no number counts as 0.
    const long v = ParseNumber(text).value_or(0);
    return std::to_string(std::clamp(v, 0L, 255L));
}

std::string CorrectStageAxis(const std::string& text, int other) {
    // A lone minus sign stays as typed, since it is not yet a number.
    if (text == "-") return text;
    long v = std::clamp(ParseNumber(text).value_or(0), -128L, 127L);
    const long o = std::clamp(static_cast<long>(other), -128L, 127L);
    // For example, "100" with other 50 gives 77, so the sum stays at 127.
    if (v + o > 127) v = 127 - o;
    if (v + o < -128) v = -128 - o;
    return std::to_string(v);
}

std::string CorrectStageTime(const std::string& text) {
    // Text that is no number counts as 0, and negatives become 0.
    const long v = ParseNumber(text).value_or(0);
    return std::to_string(std::clamp(v, 0L, 65535L));
}

}  // namespace orvan::fire
