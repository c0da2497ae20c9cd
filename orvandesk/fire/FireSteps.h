#pragma once
// A fire macro's step list: up to 32 bytes of left-button presses and
// releases, pointer moves, delays and repeats, closed by a 0x00. The gun
// page reads count, X, Y and time of a stage from it and patches those bytes
// in place; the fire macro editor shows it as text lines and compiles the
// lines back. Plain C++: every byte comes from the mouse or a file, so
// nothing here reads past the 32 bytes whatever they hold.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "orvandesk/image/ImageBuffers.h"

namespace orvan::fire {

constexpr Byte kLeftDown = 0xA1;
constexpr Byte kLeftUp = 0x21;
constexpr Byte kMove = 0x04;
constexpr Byte kDelay = 0xFE;
constexpr Byte kRepeatStart = 0xFD;
constexpr Byte kRepeatEnd = 0xFC;
constexpr Byte kEnd = 0x00;

// Bytes of the step that starts with `first`; 0 for a byte that starts none.
std::size_t StepLength(Byte first);

// The list plus its closing 0x00. The walk goes step by step, so a move of
// (0, 0) or a delay of 0 ms is not taken for the end; it stops at the
// closing byte, at a byte that starts no step, or at a step cut off by the
// end of the 32 bytes (all 32 bytes then).
std::size_t StepListLength(std::span<const Byte> steps);

// What one stage column shows, and where each value's byte was found.
struct StageScan {
    int count = 0;
    int x = 0;
    int y = 0;
    int timeMs = 0;
    std::optional<std::size_t> countAt;  // the count byte of the repeat start
    std::optional<std::size_t> xAt;      // X of the move; Y follows it
    std::optional<std::size_t> timeAt;   // the high byte of the delay
    std::size_t length = 0;
};

// A move fills X and Y, a repeat start the count, and a delay the time when
// a move came since the last delay. The last of each kind wins.
StageScan ScanStage(std::span<const Byte> steps);

// Patches one value where the scan found it; a value whose step the list
// does not have changes nothing (false).
bool PatchCount(std::span<Byte> steps, const StageScan& scan, int count);
bool PatchX(std::span<Byte> steps, const StageScan& scan, int x);
bool PatchY(std::span<Byte> steps, const StageScan& scan, int y);
bool PatchTime(std::span<Byte> steps, const StageScan& scan, int timeMs);

// --- The editor's text form: a header line "00", then one line per step.
std::vector<std::string> StepLines(std::span<const Byte> steps);
// Bytes the lines compile to, the closing 0x00 included.
std::size_t CompiledSize(const std::vector<std::string>& lines);
// The lines as bytes, closed by 0x00 and zero-filled to 32. Lines it does
// not know are skipped; nothing is written past 32 bytes: a list that does
// not fit gives nothing.
std::optional<FireMacroSteps> CompileStepLines(const std::vector<std::string>& lines);

// Lines of the editor.
std::string LeftDownLine();
std::string LeftUpLine();
std::string MoveLine(int x, int y);
std::string DelayLine(int ms);
std::string RepeatStartLine(int count);
std::string RepeatEndLine();

// The field corrections of the gun page, on the text typed.
// Count: empty or negative 0, 256 or more 255.
std::string CorrectStageCount(const std::string& text);
// X or Y with its offset (or an offset with its value): "-" alone stays;
// empty 0; clamped to -128..127; then value + other held within -128..127.
std::string CorrectStageAxis(const std::string& text, int other);
// Time: empty 0, above 65535 65535.
std::string CorrectStageTime(const std::string& text);

}  // namespace orvan::fire
