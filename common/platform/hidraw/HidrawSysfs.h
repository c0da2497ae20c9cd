#pragma once
// What hidraw's ioctls do not tell: the device's version number, which for a
// USB device is the bcdDevice of the USB device above the HID device in sysfs.

#include <sys/types.h>
#include <cstdint>
#include <string>

namespace platform {

// "<sysDir>/dev/char/<major>:<minor>/device" for a character device number.
std::string sysfsHidDeviceDir(const std::string& sysDir, dev_t device);

// Vendor and product id of a hidraw node by its name ("hidraw3"), from
// <sysDir>/class/hidraw/<name>/device/uevent ("HID_ID=0003:00001BCF:000008B8").
// sysfs is world-readable, so this works for nodes the user may not open.
struct HidIds {
    uint16_t vendorId = 0;
    uint16_t productId = 0;
};
bool sysfsHidIds(const std::string& sysDir, const std::string& nodeName, HidIds& out);

// bcdDevice of the nearest USB device at or a few levels above hidDeviceDir
// (symlinks resolved first); 0 when there is none or it cannot be read.
uint16_t usbVersionNumber(const std::string& hidDeviceDir);

}  // namespace platform
