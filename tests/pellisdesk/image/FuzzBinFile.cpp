// libFuzzer target: any bytes as a BIN file. Only a file of the exact layout
// is taken; what is taken gives back the same bytes, and its parameter block
// and name table read without fault. Inputs are short, so an input whose
// first byte is odd is repeated up to the full size: the full-size files get
// their share of the runs without a seeded corpus.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "pellisdesk/image/BinFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    std::vector<uint8_t> file(bytes, bytes + size);
    if (size > 1 && (bytes[0] & 1)) {
        file.clear();
        while (file.size() < pellis::kPellisDataSize)
            file.insert(file.end(), bytes + 1,
                        bytes + std::min(size, 1 + pellis::kPellisDataSize - file.size()));
    }
    const auto parts = pellis::ParseBinBytes(file);
    if ((file.size() == pellis::kPellisDataSize) != parts.has_value()) std::abort();
    if (!parts) return 0;
    const auto again = pellis::JoinPellisData(*parts);
    if (again != file) std::abort();
    for (int k = 0; k < pellis::kMacroCount; ++k)
        if (parts->macros.Descriptor(k).name.size() > pellis::kMaxNameUnits) std::abort();
    pellis::ParameterData data;
    pellis::DistributeParameterBlock(parts->block, pellis::Variant::Colon,
                                     pellis::CopiesFrom::Block, data);
    return 0;
}
