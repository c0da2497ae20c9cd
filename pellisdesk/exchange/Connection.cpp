/*
 * Detects and identifies the mouse from the periodic detection tick. DevTimerTimer waits for a
 * stable HID interface count that differs from the last one, drops the old connection, then tries
 * the vendor/product pairs of deviceIdList_ in order, waiting kSettleMs before each open. A
 * successful open runs APCheckID_OnClick and then ReadDevInfo. These check the chip mark, the
 * identity reply, the memory kind and the id bytes before giving the kind to ParameterExchange and
 * starting the read. A rejected mouse leaves the kind unset until the next count change starts
 * over.
 */
#include "pellisdesk/exchange/Connection.h"

#include "common/device/StableCount.h"

namespace pellis {

namespace {

// Clears the flag on every way out of the scope.
struct GuardScope {
    explicit GuardScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~GuardScope() { flag_ = false; }
    GuardScope(const GuardScope&) = delete;
    GuardScope& operator=(const GuardScope&) = delete;
    bool& flag_;
};

// These three identity codes mean the Flash kind; any other code besides kEepromKindCode is
// ignored.
bool IsFlashKindCode(uint8_t code) {
    return code == 0xA0 || code == 0xA5 || code == 0xAA;
}

}  // namespace

Connection::Connection(PellisDevice& device, platform::Clock& clock, PellisHost& host,
                       ParameterExchange& exchange, PellisIdentity identity)
    : device_(device), clock_(clock), host_(host), exchange_(exchange), identity_(identity) {
    // Only entry 0 comes from the identity; entry 1 stays zero until setDeviceIdEntry fills it.
    deviceIdList_[0] = {identity_.vendorId, identity_.productId};
}

void Connection::forgetConnection() {
    device_.link().setIds(0, 0);
    device_.link().InvalidateHandles();
    exchange_.ForgetKind();
}

void Connection::noDevice() {
    exchange_.ForgetKind();
    host_.showNoDevice();
}

void Connection::DevTimerTimer() {
    // processPendingEvents inside the settle loop can deliver another tick; the guard turns that
    // nested tick into a no-op.
    if (guard_) return;
    GuardScope guard(guard_);

    const auto stable = device::StableInterfaceCount(device_.link());
    // Nothing happens until the count is stable and has changed, for example from 3 to 4 after a
    // plug.
    if (!stable || *stable == lastCount_) return;
    lastCount_ = *stable;

    // Plugged or unplugged alike: start again from nothing.
    forgetConnection();
    for (const auto& entry : deviceIdList_) {
        // An empty entry reports no device and moves on. With entry 0 failing to open and entry 1
        // still zero, the pass ends in noDevice.
        if (entry.vendorId == 0 || entry.productId == 0) {
            noDevice();
            continue;
        }
        // kSettleMs 2000 in 100 ms steps is 20 sleeps, pumping events between them so the window
        // stays responsive.
        for (uint32_t waited = 0; waited < kSettleMs; waited += 100) {
            clock_.sleepMs(100);
            host_.processPendingEvents();
        }
        // The link gets the ids only after a successful open; the first pair that opens ends the
        // loop.
        if (device_.link().OpenMouse(entry.vendorId, entry.productId)) {
            device_.link().setIds(entry.vendorId, entry.productId);
            APCheckID_OnClick();
            return;
        }
    }
}

void Connection::APCheckID_OnClick() {
    // A chip that does not read 0xAF is left without any status message, and the option byte is
    // not read.
    if (device_.ReadRegister(reg::ChipMark) != kChipMark) return;
    optionByte_ = device_.ReadRegister(reg::Options);
    ReadDevInfo();
}

int Connection::CheckFlashType() {
    // An unreadable register comes back as 0xFF and therefore as 0.
    switch (device_.ReadRegister(reg::FlashType)) {
        case kFlashType32:
            return 32;
        case kFlashType64:
            return 64;
        default:
            return 0;
    }
}

void Connection::ReadDevInfo() {
    if (!device_.QueryIdentity()) return;
    const auto reply = device_.link().chunk();
    // Byte 3 of the identity reply is the variant code, and byte 5 is the memory kind code.
    const uint8_t a = reply[3];
    const uint8_t b = reply[5];

    if (VariantOfCode(a) != identity_.variant) {
        host_.showTypeError();
        exchange_.ForgetKind();
        return;
    }
    // Bits 2–3 of the option byte; for example, 0x04 gives 1 and 0x0C gives 3.
    const int idBits = (optionByte_ >> 2) & 0x03;
    MemoryKind kind = MemoryKind::None;
    bool idsOk = false;
    if (b == kEepromKindCode) {
        uint16_t at = 0;
        // Star mice with id bits 1 or 3 keep their ids at 0x6053, and Colon mice with id bits 1 at
        // 0x6057. Any other combination leaves at at 0, which drops the handles.
        if ((idBits == 1 || idBits == 3) && identity_.variant == Variant::Star)
            at = kStarIdsAddress;
        if (idBits == 1 && identity_.variant == Variant::Colon) at = kColonIdsAddress;
        if (at == 0) {
            device_.link().InvalidateHandles();
            return;
        }
        kind = MemoryKind::Eeprom;
        idsOk = device_.ReadEeprom(at, idsRead_, false);
    } else if (IsFlashKindCode(b)) {
        // Only the 64 part is accepted; 32 or an unknown part drops the handles.
        if (CheckFlashType() != 64) {
            device_.link().InvalidateHandles();
            return;
        }
        // Flash mice need id bits 0 or 2; otherwise the function returns with the handles still
        // open and the kind unset.
        if (idBits != 0 && idBits != 2) return;
        kind = MemoryKind::Flash;
        idsOk = device_.ReadFlash(kColonIdsAddress, idsRead_, false);
    } else {
        return;
    }

    // Only the first two of the six id bytes are compared.
    if (idsOk && idsRead_[0] == identity_.expectedIds[0] &&
        idsRead_[1] == identity_.expectedIds[1]) {
        exchange_.SelectKind(kind);
        exchange_.Btn_Read();
        return;
    }
    exchange_.ForgetKind();
    host_.showIdError();
}

}  // namespace pellis
