#include "orvandesk/app/DeviceEnvironment.h"

#include "common/platform/hid/HidTrace.h"
#include "common/platform/hidraw/HidrawSystem.h"
#include "orvandesk/app/TimeScale.h"

namespace orvandesk {

DeviceEnvironment MakeDeviceEnvironment(bool simulate) {
    DeviceEnvironment e;
    // Scaled time is for test runs on the simulated mouse only: a real mouse
    // needs its real waits (the restart above all).
    e.timeScale = simulate ? TimeScaleFromEnvironment() : 1.0;
    if (e.timeScale > 1.0) {
        e.clock = std::make_unique<platform::ScaledClock>(e.timeScale);
    } else {
        e.clock = std::make_unique<platform::SteadyClock>();
    }
    if (simulate) {
        e.simulated = std::make_shared<platform::SimulatedHidSystem>(*e.clock);
        e.store = std::make_unique<SimulatedMouseStore>(*e.simulated);
        e.hid = e.simulated;
    } else {
        e.hid = platform::makeHidrawSystem();
    }
    e.hid = platform::traceFromEnvironment(e.hid, "ORVANDESK_HID_TRACE");
    return e;
}

}  // namespace orvandesk
