/*
 * Splits the 34,048-byte default data or BIN image into the parameter block, the macro name table
 * and the 32 macro blocks, and joins them back in the same order. It also reads from a parameter
 * block the identity the program expects: the vendor and product ids, the variant, and the id
 * bytes at the variant's offset.
 */
#include "pellisdesk/image/PellisData.h"

#include <algorithm>

namespace pellis {

std::optional<PellisDataParts> SplitPellisData(std::span<const Byte> bytes) {
    // This size check keeps every copy below inside the span, since each offset ends within 34,048
    // bytes.
    if (bytes.size() != kPellisDataSize) return std::nullopt;
    PellisDataParts parts;
    std::copy_n(bytes.begin(), kBlockSize, parts.block.begin());
    std::copy_n(bytes.begin() + kNameTableOffset, kNameTableSize, parts.macros.nameTable.begin());
    // Macro block k starts at 1280 + k * 1024; for example, block 2 starts at byte 3328.
    for (int k = 0; k < kMacroCount; ++k)
        std::copy_n(
            bytes.begin() + static_cast<std::ptrdiff_t>(kMacroBlocksOffset + k * kMacroBlockSize),
            kMacroBlockSize, parts.macros.blocks[k].begin());
    return parts;
}

std::vector<Byte> JoinPellisData(const PellisDataParts& parts) {
    std::vector<Byte> bytes;
    // The parts are appended in the order SplitPellisData reads them.
    bytes.reserve(kPellisDataSize);
    bytes.insert(bytes.end(), parts.block.begin(), parts.block.end());
    bytes.insert(bytes.end(), parts.macros.nameTable.begin(), parts.macros.nameTable.end());
    for (const auto& block : parts.macros.blocks)
        bytes.insert(bytes.end(), block.begin(), block.end());
    return bytes;
}

std::optional<PellisIdentity> IdentityOfDefaults(std::span<const Byte, kBlockSize> block) {
    // Byte 1 decides both whether the block can be used and where the ids lie.
    const auto variant = VariantOfCode(block[field::VariantCode]);
    if (!variant) return std::nullopt;
    PellisIdentity identity;
    // The field is big-endian: bytes 0x12 then 0x34 give 0x1234.
    identity.vendorId =
        static_cast<uint16_t>(block[field::VendorId] << 8 | block[field::VendorId + 1]);
    identity.productId =
        static_cast<uint16_t>(block[field::ProductId] << 8 | block[field::ProductId + 1]);
    identity.variant = *variant;
    // The ids sit at 83 for Star and at 87 for Colon.
    const std::size_t ids = OffsetsOf(*variant).ids;
    identity.expectedIds = {block[ids], block[ids + 1]};
    return identity;
}

}  // namespace pellis
