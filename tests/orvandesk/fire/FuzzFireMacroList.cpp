// libFuzzer target: "Fire Macro.bin" is a file anyone can put beside the
// program, so any bytes must give ten codes that write back as the first
// 40 bytes, with names only for the codes that are not zero.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "orvandesk/fire/FireMacroList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const auto codes = orvan::FireMacroList::FromBytes(bytes);
    const auto back = orvan::FireMacroList::ToBytes(codes);
    for (std::size_t i = 0; i < back.size(); ++i) {
        const std::uint8_t expected = i < size ? data[i] : 0;
        if (back[i] != expected) std::abort();
    }
    orvan::FireMacroList list;
    list.setCodes(codes, true);
    if (list.names().size() != static_cast<std::size_t>(list.listed())) std::abort();
    if (list.listed() > orvan::FireMacroList::kSize) std::abort();
    return 0;
}
