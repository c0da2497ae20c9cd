#include "common/macro/MacroEditor.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace macro {
namespace {

// Separates the key name from its code, both in a key line and in the dialog's step text.
constexpr std::string_view kCodeMark = " CODE:";

EditResult Unchanged(const EventList& list, EditStatus status, int selection) {
    return {status, list, selection};
}

// A decimal number clamped into [low, high]; a number too large for the type
// clamps too. Nothing for text that is no number (empty, a lone "-").
std::optional<int> ParseClamped(std::string_view text, int low, int high) {
    // "-300" with bounds -128..127 gives -128, and a number too long for long long gives the bound
    // its sign points to. from_chars stops at a non-digit, so trailing text or a lone "-" fails
    // the end check.
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ptr != end) return std::nullopt;
    if (ec == std::errc::result_out_of_range) return text.starts_with('-') ? low : high;
    if (ec != std::errc()) return std::nullopt;
    return static_cast<int>(std::clamp<long long>(value, low, high));
}

char KindOf(const EventList& list, std::size_t line) {
    // Returns '\0' for a line past the end or an empty line, which matches no kind digit.
    return line < list.size() && !list[line].empty() ? list[line][0] : '\0';
}

// Entry to select after a removal: `wanted`, or the first entry when that is
// below 0 and entries remain.
int SelectionAfterRemoval(const EventList& list, int wanted) {
    // A list of 3 lines holds 2 entries: wanted -1 gives 0 and 5 gives 1. A list with only the
    // header selects nothing (-1).
    const int entries = static_cast<int>(list.size()) - 1;
    if (entries <= 0) return -1;
    return std::clamp(wanted, 0, entries - 1);
}

// Replaces line editIndex + 1 when it is of `kind`.
EditResult Replace(const EventList& list, int editIndex, char kind, std::string line) {
    const auto at = static_cast<std::size_t>(editIndex) + 1;
    // The line must already carry the kind digit, so a pause edit cannot overwrite a key line.
    if (editIndex < 0 || KindOf(list, at) != kind)
        return Unchanged(list, EditStatus::Ignored, editIndex);
    EditResult result{EditStatus::Done, list, editIndex};
    result.list[at] = std::move(line);
    return result;
}

}  // namespace

EditResult DeleteEvent(const EventList& list, int selected) {
    const int entries = static_cast<int>(list.size()) - 1;
    if (selected < 0 || selected >= entries) return Unchanged(list, EditStatus::Ignored, selected);
    const auto at = static_cast<std::size_t>(selected) + 1;
    const char kind = KindOf(list, at);
    EditResult result{EditStatus::Done, list, -1};
    auto& lines = result.list;
    const auto eraseLine = [&lines](std::size_t line) {
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(line));
    };

    if (kind == kPressLine) {
        const std::string_view name = KeyNameOfLine(list[at]);
        for (std::size_t line = at + 1; line < list.size(); ++line) {
            // The first later release with the same name is the partner. It sits at the higher
            // index, so it is erased first and `at` still points at the press.
            if (KindOf(list, line) == kReleaseLine && KeyNameOfLine(list[line]) == name) {
                eraseLine(line);
                eraseLine(at);
                // The list "00", a press, "0 50", its release, with entry 0 selected, leaves "00",
                // "0 50" and selects entry 0.
                result.selection = SelectionAfterRemoval(lines, selected - 1);
                return result;
            }
        }
        return Unchanged(list, EditStatus::ContentError, selected);
    }
    if (kind == kReleaseLine) {
        const std::string_view name = KeyNameOfLine(list[at]);
        // Line 0 is the header: the search stops before it.
        for (std::size_t line = at - 1; line >= 1; --line) {
            if (KindOf(list, line) == kPressLine && KeyNameOfLine(list[line]) == name) {
                // The release is the higher index, so it is erased before its press.
                eraseLine(at);
                eraseLine(line);
                result.selection = SelectionAfterRemoval(lines, selected - 2);
                return result;
            }
        }
        return Unchanged(list, EditStatus::ContentError, selected);
    }
    // Pauses, moves and repeat markers go alone; a repeat keeps its partner.
    eraseLine(at);
    result.selection = SelectionAfterRemoval(lines, selected - 1);
    return result;
}

EditResult ApplyKeyEdit(const EventList& list, int editIndex, std::string_view stepText) {
    const std::size_t mark = stepText.rfind(kCodeMark);
    // The text must hold the mark plus four code digits: " CODE:" is six characters, so mark + 10
    // is the least size.
    if (stepText.empty() || mark == std::string_view::npos || stepText.size() < mark + 10) {
        return Unchanged(list, EditStatus::Ignored, editIndex);
    }
    const auto at = static_cast<std::size_t>(editIndex) + 1;
    const char kind = KindOf(list, at);
    if (editIndex < 0 || (kind != kPressLine && kind != kReleaseLine)) {
        return Unchanged(list, EditStatus::Ignored, editIndex);
    }
    // A press stays a press and becomes an ordinary key event, also for a
    // modifier typed in the dialog (its usage, Ctrl = E0).
    const std::string_view name = stepText.substr(0, mark);
    // Only the usage, the last two digits, is kept, and the line's own kind picks 82 or 02. So "C
    // CODE:8206" applied to a release line becomes "2 C CODE:0206".
    const std::string_view usage = stepText.substr(stepText.size() - 2);
    std::string line;
    line += kind;
    line += ' ';
    line += name;
    line += kCodeMark;
    line += kind == kPressLine ? "82" : "02";
    line += usage;
    return Replace(list, editIndex, kind, std::move(line));
}

EditResult ApplyDelayEdit(const EventList& list, int editIndex, std::string_view delay) {
    // 0 becomes 1 and 70000 becomes 65535.
    const std::optional<int> value = ParseClamped(delay, 1, 65535);
    if (!value) return Unchanged(list, EditStatus::Ignored, editIndex);
    return Replace(list, editIndex, kPauseLine, PauseLine(*value));
}

EditResult ApplyXYEdit(const EventList& list, int editIndex, std::string_view x,
                       std::string_view y) {
    // Both fields must parse; -300 clamps to -128.
    const std::optional<int> dx = ParseClamped(x, -128, 127);
    const std::optional<int> dy = ParseClamped(y, -128, 127);
    if (!dx || !dy) return Unchanged(list, EditStatus::Ignored, editIndex);
    return Replace(list, editIndex, kMoveLine, MoveLine(*dx, *dy));
}

EditResult ApplyRepeatEdit(const EventList& list, int editIndex, std::string_view count) {
    const std::optional<int> value = ParseClamped(count, 1, 254);
    if (!value) return Unchanged(list, EditStatus::Ignored, editIndex);
    return Replace(list, editIndex, kRepeatStartLine, RepeatStartLine(*value));
}

EditResult InsertEvent(const EventList& list, int selected, InsertChoice choice,
                       const InsertValues& values, std::size_t storedLength,
                       const MacroOptions& options) {
    // Room for a three-byte event, and for the one-byte repeat end, in front
    // of the closing 0x00.
    const std::size_t limit = options.bodySize - 3;
    const std::size_t endLimit = options.bodySize - 1;
    const int entries = static_cast<int>(list.size()) - 1;
    const bool hasSelection = selected >= 0 && selected < entries;
    // This is the selected entry's line, used only once hasSelection holds.
    const auto front = static_cast<std::size_t>(selected) + 1;
    // The new line always ends up selected: in front it takes the entry's index, and behind it
    // takes the next one.
    const auto insert = [&](std::size_t line, std::string text, int selection) {
        EditResult result{EditStatus::Done, list, selection};
        result.list.insert(result.list.begin() + static_cast<std::ptrdiff_t>(line),
                           std::move(text));
        return result;
    };
    switch (choice) {
        case InsertChoice::DelayFront:
        case InsertChoice::DelayBack: {
            if (!hasSelection) return Unchanged(list, EditStatus::Ignored, selected);
            // The delay choices test the selection before the length, so without a selection they
            // are Ignored even when the macro is full.
            if (storedLength >= limit) return Unchanged(list, EditStatus::TooLong, selected);
            // Out-of-range field values are clamped, so 0 gives a 1 ms pause.
            const std::string line = PauseLine(std::clamp(values.delay, 1, 65535));
            if (choice == InsertChoice::DelayFront) return insert(front, line, selected);
            return insert(front + 1, line, selected + 1);
        }
        case InsertChoice::KeyFront:
        case InsertChoice::KeyBack:
            // Insert recording has put its lines in already.
            return Unchanged(list, EditStatus::Done, selected);
        case InsertChoice::MoveFront:
        case InsertChoice::MoveBack: {
            if (!options.pointerMoves) return Unchanged(list, EditStatus::Ignored, selected);
            // These choices test the length before the selection.
            if (storedLength >= limit) return Unchanged(list, EditStatus::TooLong, selected);
            if (!hasSelection) return Unchanged(list, EditStatus::Ignored, selected);
            const std::string line = MoveLine(values.x, values.y);
            if (choice == InsertChoice::MoveFront) return insert(front, line, selected);
            return insert(front + 1, line, selected + 1);
        }
        case InsertChoice::RepeatStart:
            if (!options.repeats) return Unchanged(list, EditStatus::Ignored, selected);
            if (storedLength >= limit) return Unchanged(list, EditStatus::TooLong, selected);
            if (!hasSelection) return Unchanged(list, EditStatus::Ignored, selected);
            // A repeat start goes only in front of the entry, with RepeatStartLine clamping the
            // count to 1..254.
            return insert(front, RepeatStartLine(values.repeat), selected);
        case InsertChoice::RepeatEnd:
            if (!options.repeats) return Unchanged(list, EditStatus::Ignored, selected);
            // The one-byte repeat end has the looser limit: storedLength must be below bodySize -
            // 1.
            if (storedLength >= endLimit) return Unchanged(list, EditStatus::TooLong, selected);
            if (!hasSelection) return Unchanged(list, EditStatus::Ignored, selected);
            // A repeat end goes only behind the entry.
            return insert(front + 1, RepeatEndLine(), selected + 1);
    }
    // This is reached only for a choice outside the eight enumerators.
    return Unchanged(list, EditStatus::Ignored, selected);
}

}  // namespace macro
