#pragma once
// Keeps pellisdesk connected to its one mouse: watches the number of HID
// interfaces, opens the mouse after any settled change, identifies it (chip
// mark, option byte, identity, memory kind, ids) and starts the read. There
// is no probe of a mouse that is still there and no message box: the window
// shows status labels.

#include <array>
#include <cstdint>

#include "common/platform/clock/Clock.h"
#include "pellisdesk/device/PellisDevice.h"
#include "pellisdesk/exchange/ParameterExchange.h"
#include "pellisdesk/exchange/PellisHost.h"
#include "pellisdesk/image/PellisData.h"

namespace pellis {

namespace reg {
constexpr uint16_t ChipMark = 0x90E7;  // reads 0xAF on this family
constexpr uint16_t Options = 0x90E4;
constexpr uint16_t FlashType = 0x0008;
}  // namespace reg

constexpr uint8_t kChipMark = 0xAF;
constexpr uint8_t kEepromKindCode = 0x50;
constexpr uint8_t kFlashType32 = 0x9D;
constexpr uint8_t kFlashType64 = 0xC8;
constexpr uint16_t kStarIdsAddress = 0x6053;
constexpr uint16_t kColonIdsAddress = 0x6057;

class Connection {
public:
    struct DeviceIds {
        uint32_t vendorId = 0;
        uint32_t productId = 0;
    };

    // `identity` comes from the default data; entry 1 of the id list is its
    // vendor and product id.
    Connection(PellisDevice& device, platform::Clock& clock, PellisHost& host,
               ParameterExchange& exchange, PellisIdentity identity);

    // The detection tick, every 3500 ms; a nested tick does nothing.
    void DevTimerTimer();
    // Chip mark and option byte, then ReadDevInfo.
    void APCheckID_OnClick();
    // Identity, memory kind and ids; runs the read when the mouse is accepted.
    void ReadDevInfo();
    // Size code of the flash part: 32, 64, or 0 for an unknown part.
    int CheckFlashType();

    const std::array<DeviceIds, 2>& DeviceIdList() const { return deviceIdList_; }
    void setDeviceIdEntry(std::size_t index, DeviceIds ids) { deviceIdList_.at(index) = ids; }
    const PellisIdentity& identity() const { return identity_; }
    uint8_t optionByte() const { return optionByte_; }
    int lastInterfaceCount() const { return lastCount_; }
    // The 6 bytes read from the id address during identification.
    const std::array<uint8_t, 6>& idsRead() const { return idsRead_; }

    static constexpr uint32_t kTickMs = 3500;
    static constexpr uint32_t kSettleMs = 2000;

private:
    void forgetConnection();
    void noDevice();

    PellisDevice& device_;
    platform::Clock& clock_;
    PellisHost& host_;
    ParameterExchange& exchange_;
    PellisIdentity identity_;
    std::array<DeviceIds, 2> deviceIdList_{};
    int lastCount_ = 0;
    bool guard_ = false;
    uint8_t optionByte_ = 0;
    std::array<uint8_t, 6> idsRead_{};
};

}  // namespace pellis
