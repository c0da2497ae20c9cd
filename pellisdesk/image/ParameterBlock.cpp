/*
 * Splits the 256-byte parameter block into the sections of ParameterData and joins them back.
 * Parameter A, parameter B, the fire keys and the key tables sit at fixed regions; the other
 * sections sit at the variant's offsets. Each checked section is checked right after it is copied
 * out, so a failing one is already replaced by its default when the caller sees it. Assembling
 * recomputes those checks before placing each section.
 */
#include "pellisdesk/image/ParameterBlock.h"

#include <algorithm>

namespace pellis {

namespace {

template <std::size_t N>
void TakeFrom(std::span<const Byte, kBlockSize> block, std::size_t offset,
              std::array<Byte, N>& into) {
    std::copy_n(block.begin() + offset, N, into.begin());
}

template <std::size_t N>
void PutInto(std::span<Byte, kBlockSize> block, std::size_t offset,
             const std::array<Byte, N>& from) {
    std::copy(from.begin(), from.end(), block.begin() + offset);
}

}  // namespace

SectionCheckResults DistributeParameterBlock(std::span<const Byte, kBlockSize> block,
                                             Variant variant, CopiesFrom copies,
                                             ParameterData& data) {
    const VariantOffsets at = OffsetsOf(variant);
    SectionCheckResults results;

    TakeFrom(block, region::ParameterA.offset, data.parameterA);
    results.parameterA = CheckParameterASection(data, variant);

    if (copies == CopiesFrom::Block) TakeFrom(block, region::ParameterB.offset, data.parameterB);
    // The check runs even when B was not taken from the block, so a B read from its own address
    // that fails is also rebuilt from the default.
    results.parameterB = CheckParameterBSection(data);
    if (copies == CopiesFrom::Block || variant == Variant::Star)
        TakeFrom(block, at.userBreath, data.userBreath);

    TakeFrom(block, at.carried, data.carried);
    TakeFrom(block, at.ids, data.ids);
    TakeFrom(block, at.eft, data.eftControl);

    TakeFrom(block, region::FireKeys.offset, data.fireKeys);
    results.fireKeys = CheckFireKeySection(data);
    TakeFrom(block, region::KeyTables.offset, data.keyTables);
    results.keyTables = CheckProfileSection(data);
    return results;
}

void AssembleParameterBlock(ParameterData& data, Variant variant,
                            std::span<Byte, kBlockSize> block) {
    const VariantOffsets at = OffsetsOf(variant);
    // The variant code is set before parameter A's check is recomputed, so the check byte matches
    // the code that is actually written.
    data.parameterA[field::VariantCode] = VariantCode(variant);
    RecomputeCheck(data.parameterA);
    RecomputeCheck(data.parameterB);
    PutInto(block, region::ParameterA.offset, data.parameterA);
    PutInto(block, region::ParameterB.offset, data.parameterB);
    PutInto(block, at.carried, data.carried);
    PutInto(block, at.ids, data.ids);
    PutInto(block, at.eft, data.eftControl);
    PutInto(block, at.userBreath, data.userBreath);
    // The checks are recomputed inside `data` itself, so the caller's sections come out updated as
    // well.
    RecomputeCheck(data.fireKeys);
    PutInto(block, region::FireKeys.offset, data.fireKeys);
    RecomputeCheck(data.keyTables);
    PutInto(block, region::KeyTables.offset, data.keyTables);
}

}  // namespace pellis
