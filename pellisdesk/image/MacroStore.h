#pragma once
// The macro flash area of the Flash kind: a name table of 32 descriptors of
// 32 bytes and 32 macro blocks of 1024 bytes. The blocks are kept as raw
// bytes for the macro codec; the descriptors are read and written here.
//
// Descriptor: bytes 0..1 the macro's length, high byte first; byte 2 zero;
// byte 3 the name's length in bytes; from byte 4 the name in UTF-16 code
// units, high byte first, at most 14 of them.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "pellisdesk/image/ParameterLayout.h"

namespace pellis {

constexpr int kMacroCount = 32;
constexpr std::size_t kDescriptorSize = 32;
constexpr std::size_t kNameTableSize = kMacroCount * kDescriptorSize;  // 1024
constexpr std::size_t kMacroBlockSize = 1024;
constexpr std::size_t kMaxNameUnits = (kDescriptorSize - 4) / 2;  // 14

using NameTable = std::array<Byte, kNameTableSize>;
using MacroBlock = std::array<Byte, kMacroBlockSize>;

struct MacroDescriptor {
    uint16_t length = 0;
    std::u16string name;
    bool operator==(const MacroDescriptor&) const = default;
};

struct MacroStore {
    NameTable nameTable{};
    std::array<MacroBlock, kMacroCount> blocks{};

    bool operator==(const MacroStore&) const = default;

    // Descriptor `index` (0..31). A name length beyond the 28 bytes the entry
    // holds (an erased entry says 0xFF) gives an empty name; an odd length
    // drops the half code unit.
    MacroDescriptor Descriptor(int index) const;
    // Writes length, the zero byte, the name length and the name (cut to 14
    // code units), zero-padded.
    void SetDescriptor(int index, const MacroDescriptor& descriptor);
    // Only the name; the length stays.
    void SetName(int index, const std::u16string& name);
    std::array<std::u16string, kMacroCount> Names() const;

    // Everything 0xFF, as an erased area (the EEPROM kind has none).
    void FillErased();
};

}  // namespace pellis
