// libFuzzer target: any 256 bytes from the mouse, in either variant and with
// either source of the copies, distribute without fault; afterwards every
// checked section passes, and the assembled block passes all four checks and
// distributes again to the same sections.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "pellisdesk/image/KeyTexts.h"
#include "pellisdesk/image/ParameterBlock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    if (size < 1 + pellis::kBlockSize) return 0;
    const pellis::Variant variant = (bytes[0] & 1) ? pellis::Variant::Star : pellis::Variant::Colon;
    const auto copies =
        (bytes[0] & 2) ? pellis::CopiesFrom::OwnAddresses : pellis::CopiesFrom::Block;
    pellis::ParameterBlock block{};
    std::copy_n(bytes + 1, block.size(), block.begin());

    pellis::ParameterData data;
    pellis::DistributeParameterBlock(block, variant, copies, data);
    if (!pellis::SectionCheckPasses(data.parameterA) ||
        !pellis::SectionCheckPasses(data.parameterB) ||
        !pellis::SectionCheckPasses(data.fireKeys) || !pellis::SectionCheckPasses(data.keyTables))
        std::abort();

    pellis::KeyTexts texts;
    pellis::FillKeyTexts(texts, data);
    pellis::KeyTextsToData(texts, data);
    for (int k = 0; k < pellis::kFireKeyCount; ++k)
        pellis::SetFireKey(data, k, pellis::FireKeyOf(data, k));

    pellis::ParameterBlock written = block;
    pellis::AssembleParameterBlock(data, variant, written);
    pellis::ParameterData again;
    const auto checks =
        pellis::DistributeParameterBlock(written, variant, pellis::CopiesFrom::Block, again);
    if (!checks.allPassed()) std::abort();
    if (again.keyTables != data.keyTables || again.fireKeys != data.fireKeys ||
        again.carried != data.carried)
        std::abort();
    return 0;
}
