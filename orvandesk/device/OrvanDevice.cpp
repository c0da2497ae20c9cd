/*
 * Turns mouse operations into 8-byte command reports sent over link_: reading and writing memory
 * blocks, live writes and reads, single XDATA bytes, the device-info query and reset. Every report
 * starts with REPORT_COMMAND and an operation code. Addresses and lengths go as a high and a low
 * byte through hi and lo. Block reads and writes also require link_.lastTransferComplete(), so
 * ReadBlock or WriteBlock returning true is not enough on its own.
 */
#include "orvandesk/device/OrvanDevice.h"

#include <algorithm>

#include "orvandesk/device/OrvanCommands.h"

namespace orvan {

using device::hi;
using device::lo;
using device::REPORT_COMMAND;

// showBusy is passed through to ReadBlock.
bool OrvanDevice::ReadDeviceMemory(uint16_t address, std::span<uint8_t> destination, bool showBusy) {
    const auto length = static_cast<unsigned>(destination.size());
    return link_.ReadBlock({REPORT_COMMAND, MEM_READ, hi(address), lo(address), hi(length), lo(length), 0, 0},
                           destination, showBusy) &&
           link_.lastTransferComplete();
}

// Writes always ask link_ to show the busy state.
bool OrvanDevice::WriteDeviceMemory(uint16_t address, std::span<const uint8_t> source) {
    const auto length = static_cast<unsigned>(source.size());
    return link_.WriteBlock({REPORT_COMMAND, MEM_WRITE, hi(address), lo(address), hi(length), lo(length), 0, 0},
                            source, true) &&
           link_.lastTransferComplete();
}

// d0 to d2 carry up to three bytes, and n says how many of them count.
bool OrvanDevice::WriteLiveBytes(uint8_t address, uint8_t d0, uint8_t d1, uint8_t d2, uint8_t n) {
    link_.host().showBusy();
    const bool ok = link_.SendReport({REPORT_COMMAND, LIVE_WRITE, kLiveBytes, address, d0, d1, d2, n});
    link_.host().hideBusy();
    return ok;
}

bool OrvanDevice::WriteLiveEntry(uint8_t address, uint8_t e0, uint8_t e1, uint8_t e2, uint8_t e3) {
    link_.host().showBusy();
    const bool ok = link_.SendReport({REPORT_COMMAND, LIVE_WRITE, kLiveEntry, address, e0, e1, e2, e3});
    link_.host().hideBusy();
    return ok;
}

bool OrvanDevice::WriteLiveBlock(uint8_t address, std::span<const uint8_t> source) {
    // Without a command handle, nothing is sent and the call fails.
    if (!link_.connection().CommandHandle) return false;
    device::Report report{REPORT_COMMAND, LIVE_WRITE, kLiveBytes, 0, 0, 0, 0, 0};
    for (size_t offset = 0; offset < source.size(); offset += 3) {
        link_.host().showBusy();
        // Unused positions of a short last piece keep the previous piece's bytes.
        const size_t n = std::min<size_t>(3, source.size() - offset);
        // The address byte wraps around, so address 0xFE with offset 3 sends 0x01. Seven bytes go
        // as pieces of 3, 3 and 1 at address, address+3 and address+6, and the last report has
        // count 1.
        report[3] = static_cast<uint8_t>((address + offset) & 0xFF);
        std::copy_n(source.begin() + static_cast<ptrdiff_t>(offset), n, report.begin() + 4);
        report[7] = static_cast<uint8_t>(n);
        if (!link_.SendReport(report)) return false;
    }
    return true;
}

bool OrvanDevice::ReadLiveBlock(uint8_t form, uint8_t address, std::span<uint8_t> destination) {
    // The count is capped at 255, and only that many bytes are filled: a 300-byte destination
    // receives 255.
    const auto count = static_cast<uint8_t>(std::min<size_t>(destination.size(), 0xFF));
    return link_.ReadBlock({REPORT_COMMAND, LIVE_READ, form, address, 0, count, 0, 0},
                           destination.first(count), false) &&
           link_.lastTransferComplete();
}

// Returns 0xFF when the request cannot be sent, otherwise the first byte of link_'s chunk.
uint8_t OrvanDevice::ReadXData(uint16_t address) {
    if (!link_.SendReport({REPORT_COMMAND, XDATA_READ, hi(address), lo(address), 0, 1, 0, 0})) return 0xFF;
    link_.ReadDataChunk();
    return link_.chunk()[0];
}

// Unlike ReadXData, a failed send or chunk read is returned as std::nullopt, so it cannot be
// confused with a stored 0xFF.
std::optional<uint8_t> OrvanDevice::TryReadXData(uint16_t address) {
    if (!link_.SendReport({REPORT_COMMAND, XDATA_READ, hi(address), lo(address), 0, 1, 0, 0}))
        return std::nullopt;
    if (!link_.ReadDataChunk()) return std::nullopt;
    return link_.chunk()[0];
}

bool OrvanDevice::WriteXData(uint16_t address, uint8_t value) {
    return link_.SendCommand(XDATA_WRITE, hi(address), lo(address), value, 0);
}

// Returns true once the command is sent, and the answer is left in link_'s chunk for the caller to
// read.
bool OrvanDevice::QueryDeviceInfo() {
    if (!link_.SendCommand(DEVICE_INFO, 0, 0, 0, 0)) return false;
    link_.ReadDataChunk();
    return true;
}

bool OrvanDevice::ResetMouse() { return link_.SendCommand(DEVICE_RESET, 0, 0, 0, 0); }

}  // namespace orvan
