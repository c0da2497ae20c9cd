#pragma once
// Where things sit in the 256-byte parameter block. Two layout variants
// exist, told apart by byte 1: they differ only in where the carried block,
// the ids, the EFT control and the user breath lie.

#include <cstddef>
#include <cstdint>
#include <optional>

namespace pellis {

using Byte = std::uint8_t;

constexpr std::size_t kBlockSize = 256;

enum class Variant : Byte {
    Star = 0x1D,   // '*'
    Colon = 0x3A,  // ':'
};

constexpr Byte VariantCode(Variant v) {
    return static_cast<Byte>(v);
}
constexpr std::optional<Variant> VariantOfCode(Byte code) {
    if (code == VariantCode(Variant::Star)) return Variant::Star;
    if (code == VariantCode(Variant::Colon)) return Variant::Colon;
    return std::nullopt;
}

struct BlockRegion {
    std::size_t offset;
    std::size_t length;
    constexpr std::size_t end() const { return offset + length; }
};

namespace region {
// Checked sections; the check byte is the last byte of each.
constexpr BlockRegion ParameterA{0, 27};
constexpr BlockRegion ParameterB{27, 5};
constexpr BlockRegion FireKeys{93, 17};
constexpr BlockRegion KeyTables{110, 145};  // one check over the 144 key bytes
constexpr std::size_t kUnusedByte = 255;

constexpr std::size_t kCarriedLength = 51;
constexpr std::size_t kIdsLength = 2;
constexpr std::size_t kEftLength = 4;         // check at its last byte, not verified
constexpr std::size_t kUserBreathLength = 4;  // check at its last byte, not verified
}  // namespace region

struct VariantOffsets {
    std::size_t carried;
    std::size_t ids;
    std::size_t eft;
    std::size_t userBreath;
};

constexpr VariantOffsets OffsetsOf(Variant v) {
    return v == Variant::Star ? VariantOffsets{32, 83, 85, 89} : VariantOffsets{36, 87, 89, 32};
}

// Parameter A fields (offsets inside the block and inside the section).
namespace field {
constexpr std::size_t VariantCode = 1;
constexpr std::size_t VendorId = 2;   // 2 bytes, big-endian
constexpr std::size_t ProductId = 4;  // 2 bytes, big-endian
constexpr std::size_t Options = 9;
constexpr std::size_t DpiLevels = 10;  // 4 indexes into the DPI list
constexpr std::size_t OffTime = 18;
constexpr std::size_t RiseTime = 19;
constexpr std::size_t OnTime = 20;
constexpr std::size_t FallTime = 21;
constexpr std::size_t Mode1Colour = 22;  // red, green, blue
// Parameter B fields, as offsets inside the section.
constexpr std::size_t CurrentDpi = 0;
constexpr std::size_t ReportRate = 1;
constexpr std::size_t KeySet = 2;
constexpr std::size_t ColourMode = 3;
}  // namespace field

// Option bits of parameter A byte 9.
constexpr Byte kOptionLightingFixed =
    0x01;                                  // lighting bytes neither shown nor taken from the window
constexpr Byte kOptionColourMode1 = 0x10;  // set: colour mode 1; clear: mode 2

constexpr Byte kDpiUnused = 0xFF;
constexpr int kDpiLevelCount = 4;

constexpr Byte kRate1000Hz = 1;
constexpr Byte kRate500Hz = 2;

constexpr int kKeySets = 3;
constexpr int kKeysPerSet = 12;
constexpr std::size_t kKeyEntrySize = 4;
constexpr std::size_t kKeyBytes = kKeySets * kKeysPerSet * kKeyEntrySize;  // 144

constexpr int kFireKeyCount = 4;
constexpr Byte kFireKeyType = 0x06;
constexpr Byte kFireCountBase = 0x10;

}  // namespace pellis
