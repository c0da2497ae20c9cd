#pragma once
// The default data and the BIN file share one layout of 34,048 bytes: the
// parameter block, the macro name table, then the 32 macro blocks.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "pellisdesk/image/MacroStore.h"
#include "pellisdesk/image/ParameterBlock.h"

namespace pellis {

constexpr std::size_t kNameTableOffset = kBlockSize;                           // 256
constexpr std::size_t kMacroBlocksOffset = kNameTableOffset + kNameTableSize;  // 1280
constexpr std::size_t kPellisDataSize =
    kMacroBlocksOffset + kMacroCount * kMacroBlockSize;  // 34048

// The three parts of the layout.
struct PellisDataParts {
    ParameterBlock block{};
    MacroStore macros;
    bool operator==(const PellisDataParts&) const = default;
};

// Nothing unless `bytes` is exactly 34,048 bytes long.
std::optional<PellisDataParts> SplitPellisData(std::span<const Byte> bytes);
std::vector<Byte> JoinPellisData(const PellisDataParts& parts);

// What the program takes from its default data at start-up: the ids it
// looks for, the variant it serves and the manufacturer and product ids it
// expects the mouse to hold.
struct PellisIdentity {
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    Variant variant = Variant::Colon;
    std::array<Byte, 2> expectedIds{};
};
// Nothing when byte 1 is neither variant code.
std::optional<PellisIdentity> IdentityOfDefaults(std::span<const Byte, kBlockSize> block);

}  // namespace pellis
