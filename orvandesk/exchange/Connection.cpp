#include "orvandesk/exchange/Connection.h"

#include "common/device/StableCount.h"
#include "orvandesk/device/OrvanCommands.h"
#include "orvandesk/image/ImageLayout.h"

namespace orvan {

namespace {
constexpr size_t kKindMarkerOffset = field::MemoryKindMarker;
constexpr uint8_t kI2CMarker = kMemoryKindI2c;
// The identification reads the reserve block from its manufacturer id on.
constexpr uint16_t kReserveOffset = field::ManufacturerId;

// Clears the flag on every way out of the scope.
struct GuardScope {
    explicit GuardScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~GuardScope() { flag_ = false; }
    GuardScope(const GuardScope&) = delete;
    GuardScope& operator=(const GuardScope&) = delete;
    bool& flag_;
};
}  // namespace

ConnectionConfig ConnectionConfig::fromDefaultImage(std::span<const uint8_t> image, uint8_t revManuId,
                                                    uint8_t revProId) {
    ConnectionConfig c;
    c.secondExpectedIds = {revManuId, revProId};
    if (image.size() >= 4) {
        c.vendorId = image[0] * 256u + image[1];
        c.productId = image[2] * 256u + image[3];
    }
    if (image.size() > kKindMarkerOffset && image[kKindMarkerOffset] == kI2CMarker) {
        c.configuredKind = kKindI2C;
        c.firstExpectedIds = IdPair{image[kReserveOffset], image[kReserveOffset + 1]};
    }
    return c;
}

Connection::Connection(OrvanDevice& device, platform::Clock& clock, ConnectionHost& host, ConnectionConfig config)
    : device_(device), clock_(clock), host_(host), config_(std::move(config)) {
    deviceIdList_[0] = {config_.vendorId, config_.productId};
}

void Connection::wait(int rounds, uint32_t ms) {
    for (int i = 0; i < rounds; ++i) {
        clock_.sleepMs(ms);
        host_.processPendingEvents();
    }
}

void Connection::forgetConnection() {
    device_.link().setIds(0, 0);
    device_.link().InvalidateHandles();
}

void Connection::DevTimerTimer() {
    if (guard_) return;
    GuardScope guard(guard_);

    const auto stable = device::StableInterfaceCount(device_.link());
    if (!stable) return;
    const int n = *stable;
    if (n == lastCount_ && device_.link().usable() && !device_.link().connectedNodePresent()) {
        // Unplugged and plugged again between two ticks: the count is the
        // same, but the handles belong to a node that is gone.
        OnMouseLost();
        forgetConnection();
        connectNew();
        return;
    }
    if (n == lastCount_) return;

    if (n < lastCount_) {
        if (ProbeMouse()) return;  // something else went; the count stays higher
        lastCount_ = n;
        OnMouseLost();
        forgetConnection();
    } else {
        // Taken before the search: a read that fails in it forgets the count again.
        lastCount_ = n;
        connectNew();
    }
}

void Connection::connectNew() {
    wait(21, 100);  // let the new device settle
    openFromList(false, true);
}

void Connection::LoseMouse() {
    OnMouseLost();
    forgetConnection();
    lastCount_ = 0;
}

bool Connection::openFromList(bool lostOnEmptyEntry, bool lostOnFailedOpen) {
    for (const auto& entry : deviceIdList_) {
        if (entry.vendorId == 0 || entry.productId == 0) {
            if (lostOnEmptyEntry) OnMouseLost();
            continue;
        }
        if (device_.link().OpenMouse(entry.vendorId, entry.productId)) {
            device_.link().setIds(entry.vendorId, entry.productId);
            ReadDevInfo();
            return true;
        }
        if (lostOnFailedOpen) OnMouseLost();
    }
    return false;
}

void Connection::ReFindDev() {
    forgetConnection();
    openFromList(true, false);
}

void Connection::ReadDevInfo() {
    if (!device_.QueryDeviceInfo()) return;
    const auto& reply = device_.link().chunk();
    if (!(reply[0] < 0x40 && reply[1] == 0x3A && reply[2] == 0xC0)) return;
    detectedKind_ = kKindI2C;

    if (config_.configuredKind == kKindFlash) {
        host_.showFlashConfigurationError();
        return;
    }
    device_.ReadDeviceMemory(kReserveOffset, reserveRead_, false);
    host_.showReadIds(reserveRead_[0], reserveRead_[1]);

    const IdPair read{reserveRead_[0], reserveRead_[1]};
    if ((config_.firstExpectedIds && read == *config_.firstExpectedIds) || read == config_.secondExpectedIds) {
        host_.readImage();
        return;
    }
    host_.stopDetectionTimer();
    host_.showIdsRejected();
    host_.startDetectionTimer();
}

bool Connection::ProbeMouse() {
    stillThere_ = device_.link().SendCommand(DEVICE_INFO, 0, 0, 0, 0);
    if (stillThere_) device_.link().ReadDataChunk();
    return stillThere_;
}

void Connection::OnMouseLost() {
    detectedKind_.clear();
    host_.showMouseLost();
    host_.startDetectionTimer();
}

bool Connection::RestartAndReconnect() {
    wait(101, 10);
    device_.ResetMouse();
    wait(601, 10);
    wait(1001, 10);
    ReFindDev();
    const bool back = device_.link().usable() && !detectedKind_.empty();
    // The count may be the same when the mouse returns after this: only a
    // forgotten count makes the tick look again.
    if (!back) lastCount_ = 0;
    return back;
}

}  // namespace orvan
