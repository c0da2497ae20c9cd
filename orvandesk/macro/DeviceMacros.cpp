#include "orvandesk/macro/DeviceMacros.h"

#include <algorithm>

#include "common/macro/MacroBody.h"
#include "common/macro/MacroName.h"
#include "common/macro/MacroOptions.h"

namespace orvan {

namespace {

constexpr std::size_t kAreaSize = region::DeviceMacroArea.length;

bool EndsList(std::uint8_t b0, std::uint8_t b1) {
    return (b0 == 0 && b1 == 0) || b0 == 0xFF || b1 == 0xFF;
}

}  // namespace

std::size_t DeviceMacros::EventLength(std::span<const std::uint8_t> events, bool& truncated) {
    truncated = false;
    events = events.first(std::min(events.size(), kDeviceMacroDataSize));
    const macro::BodyWalk walk = macro::WalkBody(events, macro::kOrvanMacros);
    if (walk.length) return *walk.length;
    const std::size_t walked =
        walk.events.empty() ? 0 : walk.events.back().offset + walk.events.back().size;
    // Only a byte that is no event code, with room left for the 0x00 that
    // replaces it, gives a record; a cut-off walk means the rest is not ours.
    if (walked >= events.size() || walked + 1 > kDeviceMacroDataSize) return 0;
    if (macro::KindOfCode(events[walked], macro::kOrvanMacros)) return 0;
    truncated = true;
    return walked + 1;
}

void DeviceMacros::clearSlot(int k) {
    const std::size_t i = idx(k);
    address_[i] = k == 0 ? kDeviceMacroBaseAddress : 0;
    length_[i] = 0;
    name_[i].fill(0);
    data_[i].fill(0);
}

void DeviceMacros::Unpack(const DeviceMacroAreaBuf& area, bool i2c) {
    for (int k = 0; k < kDeviceMacroSlots; ++k) clearSlot(k);
    std::size_t pos = 0;
    for (int k = 0; i2c && k < kDeviceMacroSlots; ++k) {
        if (pos + kDeviceMacroNameSize >= kAreaSize) break;
        if (EndsList(area[pos], area[pos + 1])) break;
        const auto events = std::span<const std::uint8_t>(area).subspan(pos + kDeviceMacroNameSize);
        bool truncated = false;
        const std::size_t n = EventLength(events, truncated);
        // No end inside the area: the record would reach past it.
        if (n == 0) break;
        const std::size_t i = idx(k);
        std::copy_n(area.begin() + static_cast<std::ptrdiff_t>(pos), kDeviceMacroNameSize,
                    name_[i].begin());
        // A truncated walk keeps the events before the stray byte; the slot's
        // zeroed data supplies the closing 0x00.
        std::copy_n(events.begin(), n - 1, data_[i].begin());
        length_[i] = static_cast<std::uint16_t>(kDeviceMacroNameSize + n);
        address_[i] = static_cast<std::uint16_t>(kDeviceMacroBaseAddress + pos);
        pos += length_[i];
        // After a stray byte the following records cannot be found reliably.
        if (truncated) break;
    }
    Pack();
}

void DeviceMacros::Pack() {
    area_.fill(0);
    total_ = 0;
    std::size_t index = 0;
    for (int k = 0; k < kDeviceMacroSlots; ++k) {
        const std::size_t i = idx(k);
        if (length_[i] == 0) continue;
        total_ = static_cast<std::uint16_t>(total_ + length_[i]);
        // Only an addition can make the slots outgrow the area, and it checks
        // the total first; never write past the area all the same.
        if (index + length_[i] > kAreaSize) continue;
        std::copy(name_[i].begin(), name_[i].end(),
                  area_.begin() + static_cast<std::ptrdiff_t>(index));
        std::copy_n(data_[i].begin(), length_[i] - kDeviceMacroNameSize,
                    area_.begin() + static_cast<std::ptrdiff_t>(index + kDeviceMacroNameSize));
        address_[i] = static_cast<std::uint16_t>(kDeviceMacroBaseAddress + index);
        index += length_[i];
    }
}

int DeviceMacros::count() const {
    return static_cast<int>(
        std::count_if(length_.begin(), length_.end(), [](std::uint16_t n) { return n != 0; }));
}

std::u16string DeviceMacros::name(int k) const {
    return valid(k) ? macro::DecodeName(name_[idx(k)]) : std::u16string();
}

std::span<const std::uint8_t> DeviceMacros::nameField(int k) const {
    if (!valid(k)) return {};
    return name_[idx(k)];
}

std::span<const std::uint8_t> DeviceMacros::events(int k) const {
    if (!valid(k)) return {};
    return std::span<const std::uint8_t>(data_[idx(k)])
        .first(length_[idx(k)] - kDeviceMacroNameSize - 1u);
}

std::vector<keys::DeviceMacroEntry> DeviceMacros::entries() const {
    std::vector<keys::DeviceMacroEntry> list;
    for (int k = 0; k < kDeviceMacroSlots; ++k) {
        if (valid(k)) list.push_back({address_[idx(k)], true, name(k)});
    }
    return list;
}

int DeviceMacros::slotAt(std::uint16_t address) const {
    for (int k = 0; k < kDeviceMacroSlots; ++k) {
        if (valid(k) && address_[idx(k)] == address) return k;
    }
    return -1;
}

DeviceMacroAdd DeviceMacros::Add(std::span<const std::uint8_t> nameField,
                                 std::span<const std::uint8_t> body, bool i2c) {
    std::array<std::uint8_t, kDeviceMacroNameSize> name{};
    std::copy_n(nameField.begin(), std::min(nameField.size(), name.size()), name.begin());
    for (int k = 0; k < kDeviceMacroSlots; ++k) {
        if (valid(k) && name_[idx(k)] == name) return DeviceMacroAdd::NameExists;
    }
    const int n = count();
    if (!i2c || n >= kDeviceMacroSlots) return DeviceMacroAdd::Refused;

    backup_ = area_;
    bool truncated = false;
    std::size_t length = EventLength(body, truncated);
    // A body without an end inside its 256 bytes: the events that fit in
    // front of a closing 0x00.
    if (length == 0) {
        const auto front = body.first(std::min(body.size(), kDeviceMacroDataSize - 1));
        const macro::BodyWalk walk = macro::WalkBody(front, macro::kOrvanMacros);
        length =
            (walk.events.empty() ? 0 : walk.events.back().offset + walk.events.back().size) + 1;
    }
    const std::size_t i = idx(n);
    name_[i] = name;
    data_[i].fill(0);
    std::copy_n(body.begin(), length - 1, data_[i].begin());
    length_[i] = static_cast<std::uint16_t>(kDeviceMacroNameSize + length);

    // CheckDeviceMacroLen
    std::size_t sum = 0;
    for (std::uint16_t len : length_) sum += len;
    if (sum > kAreaSize) {
        Unpack(backup_);
        return DeviceMacroAdd::TooLong;
    }
    Pack();
    Unpack(DeviceMacroAreaBuf(area_));
    return DeviceMacroAdd::Added;
}

bool DeviceMacros::Remove(int k) {
    if (!valid(k)) return false;
    clearSlot(k);
    Pack();
    Unpack(DeviceMacroAreaBuf(area_));
    return true;
}

}  // namespace orvan
