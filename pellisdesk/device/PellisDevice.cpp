/*
 * Turns each Pellis operation into a command report on the shared DeviceLink. Register reads and
 * the identity query go out as single commands whose reply is fetched into link().chunk(). Block
 * transfers go through ReadBlock/WriteBlock, with address and length packed by BlockCommand. Erase
 * and reload are bare SendCommand calls.
 */
#include "pellisdesk/device/PellisDevice.h"

#include "pellisdesk/device/PellisCommands.h"

namespace pellis {

using device::hi;
using device::lo;
using device::REPORT_COMMAND;

namespace {
// Report layout: report id, command, address high, address low, length high, length low, then two
// zero bytes. For example, ReadFlash(0x6057) into 6 bytes gives {REPORT_COMMAND, 0x0E, 0x60, 0x57,
// 0x00, 0x06, 0, 0}.
device::Report BlockCommand(uint8_t code, uint8_t addrHi, uint8_t addrLo, size_t length) {
    const auto n = static_cast<unsigned>(length);
    return {REPORT_COMMAND, code, addrHi, addrLo, hi(n), lo(n), 0, 0};
}
}  // namespace

uint8_t PellisDevice::ReadRegister(uint16_t address) {
    // A failed send gives 0xFF; otherwise the first byte of the fetched chunk is taken as the
    // register value.
    if (!link_.SendReport({REPORT_COMMAND, REGISTER_READ, hi(address), lo(address), 0, 0, 0, 0}))
        return 0xFF;
    link_.ReadDataChunk();
    return link_.chunk()[0];
}

bool PellisDevice::QueryIdentity() {
    if (!link_.SendCommand(IDENTITY, 0, 0, 0, 0)) return false;
    link_.ReadDataChunk();
    return true;
}

// The high address byte is always sent as 0x00 for the EEPROM kind.
bool PellisDevice::ReadEeprom(uint16_t address, std::span<uint8_t> destination, bool showBusy) {
    return link_.ReadBlock(BlockCommand(EEPROM_READ, 0x00, lo(address), destination.size()),
                           destination, showBusy);
}

bool PellisDevice::WriteEeprom(uint16_t address, std::span<const uint8_t> source, bool showBusy) {
    return link_.WriteBlock(BlockCommand(EEPROM_WRITE, 0x00, lo(address), source.size()), source,
                            showBusy);
}

bool PellisDevice::ReadFlash(uint16_t address, std::span<uint8_t> destination, bool showBusy) {
    return link_.ReadBlock(BlockCommand(FLASH_READ, hi(address), lo(address), destination.size()),
                           destination, showBusy);
}

bool PellisDevice::WriteFlash(uint16_t address, std::span<const uint8_t> source, bool showBusy) {
    return link_.WriteBlock(BlockCommand(FLASH_WRITE, hi(address), lo(address), source.size()),
                            source, showBusy);
}

bool PellisDevice::EraseMacroArea() {
    bool all = true;
    // SendCommand is evaluated before && all, so every one of the ten sectors is still sent after
    // a refusal.
    for (int k = 0; k < kEraseSectorCount; ++k)
        all = link_.SendCommand(FLASH_ERASE, EraseSector(k), 0, 0, 0) && all;
    return all;
}

bool PellisDevice::Reload() {
    return link_.SendCommand(RELOAD, 0, 0, 0, 0);
}

bool PellisDevice::ReloadAfterRateChange() {
    // Both halves are sent even when the first is refused; the result is true only if both were
    // accepted.
    const bool begun = link_.SendCommand(RELOAD_RATE_BEGIN, 0x00, 0x01, 0, 0);
    const bool ended = link_.SendCommand(RELOAD_RATE_END, 0, 0, 0, 0);
    return begun && ended;
}

}  // namespace pellis
