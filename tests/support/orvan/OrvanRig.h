#pragma once
// The shared rig with simulated Orvan mice on the bus (OrvanBench), and the
// device link and Orvan command set the programs use on top (OrvanLink).

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "common/device/DeviceLink.h"
#include "orvandesk/device/OrvanCommands.h"
#include "orvandesk/device/OrvanDevice.h"
#include "sim/orvan/OrvanMouse.h"
#include "tests/support/HidBench.h"

namespace rig {

// A memory image holding 0, 1, 2, ... (mod 256).
std::vector<uint8_t> countingImage();

struct OrvanBench : HidBench {
    static constexpr uint32_t kVid = 0x1BCF;
    static constexpr uint32_t kPid = 0x08B8;

    // The mouse plugged last.
    std::shared_ptr<sim::OrvanMouse> mouse;

    // Plugs a mouse whose memory starts with `image` (erased, 0xFF, beyond
    // it).
    std::shared_ptr<sim::OrvanMouse> plugMouse(std::span<const uint8_t> image = {},
                                               sim::OrvanMouse::Options options = {});
    std::shared_ptr<sim::OrvanMouse> plugCountingMouse(sim::OrvanMouse::Options options = {});
    // A handle on the mouse, found as the programs find it (vendor and
    // product); null when none answers.
    platform::HidHandlePtr openMouseHandle(platform::HidAccess access);
};

struct OrvanLink : OrvanBench {
    device::DeviceLink link{hid, device::quietHost(), orvan::kProbes, &clock};
    orvan::OrvanDevice device{link};

    // Opens the mouse and forgets the opening traffic.
    void open();
};

}  // namespace rig
