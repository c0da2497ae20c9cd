/*
 * Reads and writes the 32-byte macro descriptors in the name table by index, and resets the whole
 * area to the erased state. Each descriptor sits at index * 32. An out-of-range index reads as an
 * empty descriptor and writes nothing.
 */
#include "pellisdesk/image/MacroStore.h"

#include <algorithm>

namespace pellis {

MacroDescriptor MacroStore::Descriptor(int index) const {
    MacroDescriptor d;
    if (index < 0 || index >= kMacroCount) return d;
    const Byte* e = nameTable.data() + index * kDescriptorSize;
    d.length = static_cast<uint16_t>(e[0] << 8 | e[1]);
    const std::size_t nameBytes = e[3];
    // This bound keeps the read inside the 32-byte entry: with at most 28 name bytes, the last
    // unit read is bytes 30..31.
    if (nameBytes > kMaxNameUnits * 2) return d;
    for (std::size_t u = 0; u < nameBytes / 2; ++u)
        d.name.push_back(static_cast<char16_t>(e[4 + 2 * u] << 8 | e[5 + 2 * u]));
    return d;
}

void MacroStore::SetDescriptor(int index, const MacroDescriptor& descriptor) {
    if (index < 0 || index >= kMacroCount) return;
    Byte* e = nameTable.data() + index * kDescriptorSize;
    std::fill_n(e, kDescriptorSize, 0x00);
    e[0] = static_cast<Byte>(descriptor.length >> 8);
    e[1] = static_cast<Byte>(descriptor.length & 0xFF);
    // A longer name is cut: a name of 20 units stores 28 in byte 3 and keeps only the first 14
    // units.
    const std::size_t units = std::min(descriptor.name.size(), kMaxNameUnits);
    e[3] = static_cast<Byte>(units * 2);
    for (std::size_t i = 0; i < units; ++i) {
        e[4 + 2 * i] = static_cast<Byte>(descriptor.name[i] >> 8);
        e[5 + 2 * i] = static_cast<Byte>(descriptor.name[i] & 0xFF);
    }
}

void MacroStore::SetName(int index, const std::u16string& name) {
    MacroDescriptor d = Descriptor(index);
    d.name = name;
    SetDescriptor(index, d);
}

std::array<std::u16string, kMacroCount> MacroStore::Names() const {
    std::array<std::u16string, kMacroCount> names;
    for (int i = 0; i < kMacroCount; ++i) names[i] = Descriptor(i).name;
    return names;
}

void MacroStore::FillErased() {
    nameTable.fill(0xFF);
    for (auto& block : blocks) block.fill(0xFF);
}

}  // namespace pellis
