/*
 * Fills the environment from the shared device base, adds the stored simulated mouse only when a
 * simulated bus exists, and wraps the HID system for tracing last, over whichever system was
 * chosen.
 */
#include "orvandesk/app/DeviceEnvironment.h"

#include "common/shell/simulate/Simulate.h"

namespace orvandesk {

DeviceEnvironment MakeDeviceEnvironment(bool simulate) {
    shell::DeviceBase base = shell::MakeDeviceBase(simulate, "ORVANDESK_TIME_SCALE");
    DeviceEnvironment e;
    e.timeScale = base.timeScale;
    e.clock = std::move(base.clock);
    e.simulated = std::move(base.simulated);
    e.hid = std::move(base.hid);
    if (e.simulated) e.store = std::make_unique<SimulatedMouseStore>(*e.simulated);
    e.hid = shell::TracedHid(e.hid, "ORVANDESK_HID_TRACE");
    return e;
}

}  // namespace orvandesk
