#pragma once
// What both orvandesk entries (the window and orvanctl) run the session on:
// the clock (scaled only for test runs with --simulate) and the HID system, which with
// --simulate is a simulated bus with the stored simulated mouse, and which
// ORVANDESK_HID_TRACE can trace.

#include <memory>

#include "common/platform/clock/Clock.h"
#include "common/platform/hid/HidSystem.h"
#include "common/platform/hid/SimulatedHidSystem.h"
#include "orvandesk/app/SimulatedMouseStore.h"

namespace orvandesk {

struct DeviceEnvironment {
    double timeScale = 1.0;
    std::unique_ptr<platform::Clock> clock;
    std::shared_ptr<platform::SimulatedHidSystem> simulated;  // with --simulate only
    std::unique_ptr<SimulatedMouseStore> store;               // with --simulate only
    std::shared_ptr<platform::HidSystem> hid;
};

DeviceEnvironment MakeDeviceEnvironment(bool simulate);

}  // namespace orvandesk
