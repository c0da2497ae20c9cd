#pragma once
// Moving the 256-byte parameter block into its sections (with the section
// checks) and assembling it back from them.

#include <array>
#include <span>

#include "pellisdesk/image/ParameterData.h"

namespace pellis {

using ParameterBlock = std::array<Byte, kBlockSize>;

// Where parameter B and the user breath come from. The Flash kind keeps them
// at addresses of their own that are read separately; the EEPROM kind and
// whole-block sources (the default data, a BIN file) have them only in the
// block.
enum class CopiesFrom { Block, OwnAddresses };

struct SectionCheckResults {
    bool parameterA = true;
    bool parameterB = true;
    bool fireKeys = true;
    bool keyTables = true;
    bool allPassed() const { return parameterA && parameterB && fireKeys && keyTables; }
};

// Takes the block apart into `data` by `variant` and runs the four section
// checks. With CopiesFrom::OwnAddresses parameter B (and, in the ':' variant,
// the user breath) are left as `data` holds them; the '*' variant's user
// breath always comes from the block.
SectionCheckResults DistributeParameterBlock(std::span<const Byte, kBlockSize> block,
                                             Variant variant, CopiesFrom copies,
                                             ParameterData& data);

// The block as it is written: parameter A and B checks recomputed, the
// variant's offsets used for the carried block, ids, EFT control and user
// breath, the fire key and key table checks recomputed. Bytes no section
// covers keep what `block` held. Byte 1 always carries `variant`'s code, so
// data taken from another variant cannot go out with the wrong layout code.
void AssembleParameterBlock(ParameterData& data, Variant variant,
                            std::span<Byte, kBlockSize> block);

}  // namespace pellis
