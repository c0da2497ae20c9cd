/*
 * Reads the macro byte body. KindOfCode names the event that a first byte opens, and EventSize
 * gives how many bytes it spans. WalkBody steps through a body with the two, collecting events
 * until the closing 0x00 or the first byte it cannot use. HexOfBytes and BytesOfHex convert
 * between bytes and the hex digits that event lines store.
 */
#include "common/macro/MacroBody.h"

namespace macro {

std::optional<EventKind> KindOfCode(std::uint8_t code, const MacroOptions& options) {
    switch (code) {
        case 0x00:
            return EventKind::End;
        case 0x81:
            return EventKind::ModifierPress;
        case 0x01:
            return EventKind::ModifierRelease;
        case 0x82:
            return EventKind::KeyPress;
        case 0x02:
            return EventKind::KeyRelease;
        case 0xA1:
        case 0xA2:
        case 0xA4:
        case 0xA8:
        case 0xB0:
            return EventKind::ButtonPress;
        case 0x21:
        case 0x22:
        case 0x24:
        case 0x28:
        case 0x30:
            return EventKind::ButtonRelease;
        case 0xFE:
            return EventKind::Pause;
        case 0x04:
            // Move and repeat codes read as no code when the options switch them off, which ends a
            // walk at that byte.
            if (options.pointerMoves) return EventKind::Move;
            return std::nullopt;
        case 0xFD:
            if (options.repeats) return EventKind::RepeatStart;
            return std::nullopt;
        case 0xFC:
            if (options.repeats) return EventKind::RepeatEnd;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

std::size_t EventSize(EventKind kind) {
    switch (kind) {
        case EventKind::ModifierPress:
        case EventKind::ModifierRelease:
        case EventKind::KeyPress:
        case EventKind::KeyRelease:
        case EventKind::RepeatStart:
            return 2;
        case EventKind::Move:
        case EventKind::Pause:
            return 3;
        case EventKind::ButtonPress:
        case EventKind::ButtonRelease:
        case EventKind::RepeatEnd:
        case EventKind::End:
            return 1;
    }
    // This is reached only for a value outside the enumerators.
    return 1;
}

BodyWalk WalkBody(std::span<const std::uint8_t> body, const MacroOptions& options) {
    BodyWalk walk;
    std::size_t offset = 0;
    // The body 81 01 FE 00 32 00 gives a ModifierPress at 0, then a Pause at 2 with b1 0x00 and b2
    // 0x32, then stops with length 6.
    while (offset < body.size()) {
        const std::optional<EventKind> kind = KindOfCode(body[offset], options);
        if (!kind) break;
        if (*kind == EventKind::End) {
            // The length counts the 0x00 itself, and the End is not added to the events.
            walk.length = offset + 1;
            break;
        }
        const std::size_t size = EventSize(*kind);
        // An event cut off by the end of the buffer is not an event.
        if (size > body.size() - offset) break;
        Event event{*kind, offset, size, body[offset]};
        if (size > 1) event.b1 = body[offset + 1];
        if (size > 2) event.b2 = body[offset + 2];
        walk.events.push_back(event);
        offset += size;
    }
    return walk;
}

std::string HexOfBytes(std::span<const std::uint8_t> bytes) {
    // Each nibble indexes the digit table, so 0x2C gives "2C".
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        hex.push_back(kDigits[byte >> 4]);
        hex.push_back(kDigits[byte & 0x0F]);
    }
    return hex;
}

namespace {

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::vector<std::uint8_t> BytesOfHex(std::string_view hex) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(hex.size() / 2);
    // The test i + 1 < size stops before an odd last digit, which is dropped.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int high = DigitValue(hex[i]);
        const int low = DigitValue(hex[i + 1]);
        // A pair with any non-hex digit still yields a byte (0), so the byte count stays half the
        // digit count.
        bytes.push_back(high < 0 || low < 0 ? 0 : static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}

}  // namespace macro
