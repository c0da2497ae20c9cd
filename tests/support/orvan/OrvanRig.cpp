/*
 * Sets up Orvan mice on the simulated bus and opens them as the programs do. plugMouse keeps the
 * last mouse plugged in `mouse`; openMouseHandle returns the first enumerated handle whose
 * attributes match kVid and kPid; OrvanLink::open asserts the link opened, then clears the
 * traffic.
 */
#include "tests/support/orvan/OrvanRig.h"

#include <gtest/gtest.h>

namespace rig {

std::vector<uint8_t> countingImage() {
    std::vector<uint8_t> image(2048);
    // The cast wraps, so byte 256 holds 0 and byte 2047 holds 255.
    for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i);
    return image;
}

std::shared_ptr<sim::OrvanMouse> OrvanBench::plugMouse(std::span<const uint8_t> image,
                                                       sim::OrvanMouse::Options options) {
    mouse = sim::plugOrvanMouse(*hid, image, options);
    return mouse;
}

std::shared_ptr<sim::OrvanMouse> OrvanBench::plugCountingMouse(sim::OrvanMouse::Options options) {
    return plugMouse(countingImage(), options);
}

platform::HidHandlePtr OrvanBench::openMouseHandle(platform::HidAccess access) {
    for (const auto& path : hid->enumerate()) {
        auto handle = hid->open(path, access);
        platform::HidAttributes a;
        if (handle && handle->attributes(a) && a.vendorId == kVid && a.productId == kPid) {
            return handle;
        }
    }
    return nullptr;
}

void OrvanLink::open() {
    ASSERT_TRUE(link.OpenMouse(kVid, kPid));
    ASSERT_TRUE(link.usable());
    hid->clearTraffic();
}

}  // namespace rig
