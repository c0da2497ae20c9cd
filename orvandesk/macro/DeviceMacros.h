#pragma once
// The macros the mouse plays itself: up to 15 records packed back to back in
// the 512-byte macro area of the image, each a 16-byte name followed by its
// events and their closing 0x00. There is no table of records: a record
// starts where the previous one ends, and the first record that starts with
// 00 00 or has 0xFF in either of its first two bytes ends the list. A
// button plays a macro by the address of its first event (512 + the
// record's offset in the area).
//
// The slots are the unpacked form; the area is always kept packed from them,
// so what is written to the mouse is exactly what the list shows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/keys/FunctionContext.h"
#include "orvandesk/image/ImageBuffers.h"

namespace orvan {

constexpr int kDeviceMacroSlots = 15;
constexpr std::size_t kDeviceMacroNameSize = 16;
constexpr std::size_t kDeviceMacroDataSize = 256;
constexpr std::uint16_t kDeviceMacroBaseAddress = 512;
// Mouse memory writes of the area: two blocks of this size.
constexpr std::size_t kDeviceMacroBlock = 256;

enum class DeviceMacroAdd {
    Added,       // packed; the area and the key tables go to the mouse
    NameExists,  // "This macro already exists" (Str106); nothing changed
    Refused,     // not an I2C mouse, or 15 macros already: no message
    TooLong,     // "Macro bin length out of range" (Str103); area restored
};

class DeviceMacros {
public:
    // UnpackDeviceMacros: area -> slots, then repacked. Non-I2C mice keep no
    // macros: `i2c` false leaves the list empty.
    void Unpack(const DeviceMacroAreaBuf& area, bool i2c = true);
    // PackDeviceMacros: used slots -> area, closing gaps; addresses, total.
    void Pack();

    const DeviceMacroAreaBuf& area() const { return area_; }
    int count() const;
    std::uint16_t total() const { return total_; }
    std::uint16_t address(int k) const { return valid(k) ? address_[idx(k)] : 0; }
    std::uint16_t length(int k) const { return valid(k) ? length_[idx(k)] : 0; }
    std::u16string name(int k) const;
    std::span<const std::uint8_t> nameField(int k) const;
    // The events without the closing 0x00 (empty for a macro without events).
    std::span<const std::uint8_t> events(int k) const;
    // Used slots as the key names see them (address, in use, name).
    std::vector<keys::DeviceMacroEntry> entries() const;
    // Slot whose record's first event is at `address`; -1 for none.
    int slotAt(std::uint16_t address) const;

    // Btn_AddMacroClick: a library record (16-byte name field, body of up to
    // 256 bytes) behind the used slots.
    DeviceMacroAdd Add(std::span<const std::uint8_t> nameField, std::span<const std::uint8_t> body,
                       bool i2c);
    // Btn_DelMacroClick's model part: slot k cleared, repacked. False for no
    // such slot.
    bool Remove(int k);

    // Length of a record's events with their 0x00 from `events` (at most
    // 256 bytes are looked at). A walk that meets a byte that is no event
    // code keeps the events before it, closed by a 0x00 in the slot; a walk
    // that finds no end inside `events` (cut off, or 256 bytes without a
    // 0x00) gives 0: no record.
    static std::size_t EventLength(std::span<const std::uint8_t> events, bool& truncated);

private:
    static std::size_t idx(int k) { return static_cast<std::size_t>(k); }
    bool valid(int k) const { return k >= 0 && k < kDeviceMacroSlots && length_[idx(k)] != 0; }
    void clearSlot(int k);

    DeviceMacroAreaBuf area_{};
    DeviceMacroAreaBuf backup_{};
    std::array<std::uint16_t, kDeviceMacroSlots> address_{};
    std::array<std::uint16_t, kDeviceMacroSlots> length_{};
    std::array<std::array<std::uint8_t, kDeviceMacroNameSize>, kDeviceMacroSlots> name_{};
    std::array<std::array<std::uint8_t, kDeviceMacroDataSize>, kDeviceMacroSlots> data_{};
    std::uint16_t total_ = 0;
};

}  // namespace orvan
