#pragma once
// Command codes of the Pellis firmware and the probes that recognise it.

#include <cstdint>

#include "common/device/Report.h"

namespace pellis {

constexpr uint8_t RELOAD_RATE_BEGIN = 0x03;  // first half of the reload after a report-rate change
constexpr uint8_t REGISTER_READ = 0x04;
constexpr uint8_t EEPROM_WRITE = 0x09;
constexpr uint8_t EEPROM_READ = 0x0B;
constexpr uint8_t FLASH_READ = 0x0E;
constexpr uint8_t FLASH_ERASE = 0x11;  // one 4 KiB sector of the parameter and macro area
constexpr uint8_t FLASH_WRITE = 0x12;
constexpr uint8_t IDENTITY = 0x16;
constexpr uint8_t RELOAD_RATE_END = 0x18;
constexpr uint8_t RELOAD = 0x19;

// The sectors FLASH_ERASE is sent for, as the high address byte: 0x60, 0x70,
// ... 0xF0 (parameter block and name table, the two copies, the macro blocks).
constexpr int kEraseSectorCount = 10;
constexpr uint8_t EraseSector(int k) {
    return static_cast<uint8_t>(96 + 16 * k);
}

// The command channel is tested with a register read; the reply channel by
// sending an empty data report (this firmware accepts it; a fetch would find
// nothing to fetch).
inline constexpr device::ProbeSet kProbes{
    .commandProbe = {device::REPORT_COMMAND, REGISTER_READ, 0x00, 0x11, 0x00, 0x01, 0x00, 0x00},
    .replyProbe = {device::REPORT_DATA, 0, 0, 0, 0, 0, 0, 0},
    .replyProbeIsFetch = false,
    .opensNotifyHandle = false,
};

}  // namespace pellis
