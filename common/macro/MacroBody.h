#pragma once
// The byte form of a macro: events of one to three bytes closed by a single
// 0x00, at most the options' body size in all.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/macro/MacroOptions.h"

namespace macro {

enum class EventKind {
    ModifierPress,    // 0x81 bit
    ModifierRelease,  // 0x01 bit
    KeyPress,         // 0x82 usage
    KeyRelease,       // 0x02 usage
    ButtonPress,      // 0xA1 0xA2 0xA4 0xA8 0xB0
    ButtonRelease,    // 0x21 0x22 0x24 0x28 0x30
    Move,             // 0x04 x y
    RepeatStart,      // 0xFD count
    RepeatEnd,        // 0xFC
    Pause,            // 0xFE high low
    End,              // 0x00
};

struct Event {
    EventKind kind;
    std::size_t offset;  // of the first byte in the body
    std::size_t size;    // 1..3
    std::uint8_t code;   // the first byte
    std::uint8_t b1 = 0;
    std::uint8_t b2 = 0;
};

// Kind and size of the event starting with `code`; empty for a byte that is
// no event code under these options (moves and repeats can be switched off).
std::optional<EventKind> KindOfCode(std::uint8_t code, const MacroOptions& options);
std::size_t EventSize(EventKind kind);

struct BodyWalk {
    // Events before the closing 0x00 (or before where the walk stopped).
    std::vector<Event> events;
    // Offset of the closing 0x00 + 1; empty when the walk stopped at a byte
    // that is no event code, at an event cut off by the end of the buffer or
    // at the end of the buffer without a 0x00.
    std::optional<std::size_t> length;
};

// Walks the body from byte 0; never reads past `body`.
BodyWalk WalkBody(std::span<const std::uint8_t> body, const MacroOptions& options);

// The bytes as upper-case hex, two digits per byte.
std::string HexOfBytes(std::span<const std::uint8_t> bytes);
// Hex digit pairs to bytes; a pair that is no hex number gives 0, an odd last
// digit is dropped.
std::vector<std::uint8_t> BytesOfHex(std::string_view hex);

}  // namespace macro
