// libFuzzer target: the macro area comes from the mouse's memory and from
// area files, so any 512 bytes must unpack without reading past the area,
// repack to a stable form, and survive additions and deletions.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "orvandesk/macro/DeviceMacros.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orvan::DeviceMacroAreaBuf area{};
    std::copy_n(data, std::min(size, area.size()), area.begin());
    orvan::DeviceMacros m;
    m.Unpack(area);
    orvan::DeviceMacros again;
    again.Unpack(m.area());
    if (again.area() != m.area() || again.count() != m.count()) std::abort();
    if (m.total() > area.size()) std::abort();

    // What follows the area: a library record to add, then a deletion.
    const std::span<const std::uint8_t> rest(data + std::min(size, area.size()),
                                             size - std::min(size, area.size()));
    if (rest.size() >= 16) {
        m.Add(rest.first(16), rest.subspan(16), true);
        if (m.total() > area.size()) std::abort();
        if (m.count() > 0) m.Remove(static_cast<int>(rest[0] % m.count()));
    }
    return 0;
}
