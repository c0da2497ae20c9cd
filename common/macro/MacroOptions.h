#pragma once
// What differs between the two programs' macros: how many there are, the
// size of a name field and of a body, which events exist and how the files
// are laid out. Each program picks one of the two constants below; the model
// code is the same for both.

#include <cstddef>
#include <cstdint>

namespace macro {

struct MacroOptions {
    // Number of macro slots (the library's records, the mouse's macros).
    int slotCount;
    // Bytes of the name field or descriptor in front of each body.
    std::size_t descriptorSize;
    // Offset of the name inside the descriptor.
    std::size_t nameOffset;
    // Most UTF-16 code units a name holds (the Macro Name dialog's limit).
    std::size_t maxNameUnits;
    // Bytes of a body, including its closing 0x00.
    std::size_t bodySize;
    // Descriptor bytes 0..1 hold the body length (high byte first) and byte 3
    // the name's length in bytes.
    bool lengthInDescriptor;
    // The whole-set file holds descriptor and body of each slot together
    // (true), or all descriptors first and then all bodies (false).
    bool recordsInterleaved;
    // The event set knows pointer moves (0x04) and repeated blocks (0xFD/0xFC).
    bool pointerMoves;
    bool repeats;
    // Import One adds the record behind the used slots (false) or replaces
    // the selected slot (true).
    bool importReplacesSelected;
    // Body byte of a cleared macro ("Clear") and behind a stored body.
    std::uint8_t clearedBodyByte;
    // Every slot is a macro, named or not (pellisdesk's 32); otherwise a slot
    // whose name starts with a zero code unit is free.
    bool fixedSlots = false;

    std::size_t recordSize() const { return descriptorSize + bodySize; }
    std::size_t allFileSize() const { return recordSize() * static_cast<std::size_t>(slotCount); }
};

// orvandesk's PC macro library: 100 records of a 16-byte name and a 256-byte
// body ("Orvan-Macro.bin", 27,200 bytes; single-macro files of 272 bytes).
inline constexpr MacroOptions kOrvanMacros{
    .slotCount = 100,
    .descriptorSize = 16,
    .nameOffset = 0,
    .maxNameUnits = 8,
    .bodySize = 256,
    .lengthInDescriptor = false,
    .recordsInterleaved = true,
    .pointerMoves = true,
    .repeats = true,
    .importReplacesSelected = false,
    .clearedBodyByte = 0x00,
    .fixedSlots = false,
};

// pellisdesk's 32 mouse macros: 32-byte descriptors (length, 0, name bytes,
// name) and 1024-byte bodies; files of 1,056 bytes (one) and 33,792 bytes
// (all descriptors, then all bodies).
inline constexpr MacroOptions kPellisMacros{
    .slotCount = 32,
    .descriptorSize = 32,
    .nameOffset = 4,
    .maxNameUnits = 14,
    .bodySize = 1024,
    .lengthInDescriptor = true,
    .recordsInterleaved = false,
    .pointerMoves = false,
    .repeats = false,
    .importReplacesSelected = true,
    .clearedBodyByte = 0xFF,
    .fixedSlots = true,
};

}  // namespace macro
