#pragma once
// The Pellis command set on top of the shared device link: controller
// registers, the identity query, the parameter block transfers of the EEPROM
// kind, the flash transfers of the Flash kind, sector erases and the reload
// commands.

#include <cstdint>
#include <span>

#include "common/device/DeviceLink.h"

namespace pellis {

class PellisDevice {
public:
    explicit PellisDevice(device::DeviceLink& link) : link_(link) {}

    device::DeviceLink& link() { return link_; }

    // One controller register; a refused command or a lost reply gives 0xFF.
    uint8_t ReadRegister(uint16_t address);
    // The identity query; the 7 reply bytes are left in link().chunk().
    bool QueryIdentity();

    // EEPROM kind: only the low address byte goes out (0x6057 is sent as 0x57).
    bool ReadEeprom(uint16_t address, std::span<uint8_t> destination, bool showBusy);
    bool WriteEeprom(uint16_t address, std::span<const uint8_t> source, bool showBusy);

    // Flash kind: full 16-bit addresses.
    bool ReadFlash(uint16_t address, std::span<uint8_t> destination, bool showBusy);
    bool WriteFlash(uint16_t address, std::span<const uint8_t> source, bool showBusy);
    // FLASH_ERASE for the ten sectors, k = 0..9; false when any was refused.
    bool EraseMacroArea();

    // After a write: the mouse takes the stored parameters.
    bool Reload();
    // After a report-rate change: 0x03 then 0x18 instead of Reload.
    bool ReloadAfterRateChange();

private:
    device::DeviceLink& link_;
};

}  // namespace pellis
