/*
 * Reads the sysfs files that give a hidraw node's vendor and product ids and its USB device's
 * version number, with every path built under a sysfs root the caller passes in. Parsing is
 * strict: a value that is not hex or does not fit in 16 bits counts as absent.
 */
#include "common/platform/hidraw/HidrawSysfs.h"

#include <sys/sysmacros.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

// hid device -> USB interface -> USB device; one more for safety.
constexpr int kLevelsUp = 3;

bool readHex16(const std::string& file, uint16_t& out) {
    std::FILE* f = std::fopen(file.c_str(), "r");
    if (!f) return false;
    char text[16] = {};
    const size_t got = std::fread(text, 1, sizeof text - 1, f);
    std::fclose(f);
    // fread takes at most 15 bytes, so the terminator always fits.
    text[got] = 0;
    char* endOfNumber = nullptr;
    const unsigned long value = std::strtoul(text, &endOfNumber, 16);
    // Accepts "0110\n" as 0x0110 but rejects an empty file, "01x0" and "10000".
    if (endOfNumber == text || (*endOfNumber != 0 && *endOfNumber != '\n') || value > 0xFFFF)
        return false;
    out = static_cast<uint16_t>(value);
    return true;
}

}  // namespace

bool sysfsHidIds(const std::string& sysDir, const std::string& nodeName, HidIds& out) {
    // A node name never holds a slash; anything else would leave the folder.
    if (nodeName.empty() || nodeName.find('/') != std::string::npos) return false;
    std::FILE* f =
        std::fopen((sysDir + "/class/hidraw/" + nodeName + "/device/uevent").c_str(), "r");
    if (!f) return false;
    char line[256];
    bool found = false;
    while (!found && std::fgets(line, sizeof line, f)) {
        unsigned bus = 0;
        unsigned long vendor = 0;
        unsigned long product = 0;
        // Scanning stops at the first HID_ID line whose ids fit in 16 bits; other lines, and one
        // with a too-large vendor or product, are passed over.
        if (std::sscanf(line, "HID_ID=%x:%lx:%lx", &bus, &vendor, &product) == 3 &&
            vendor <= 0xFFFF && product <= 0xFFFF) {
            out.vendorId = static_cast<uint16_t>(vendor);
            out.productId = static_cast<uint16_t>(product);
            found = true;
        }
    }
    std::fclose(f);
    return found;
}

std::string sysfsHidDeviceDir(const std::string& sysDir, dev_t device) {
    return sysDir + "/dev/char/" + std::to_string(major(device)) + ":" +
           std::to_string(minor(device)) + "/device";
}

uint16_t usbVersionNumber(const std::string& hidDeviceDir) {
    char resolved[PATH_MAX];
    if (!::realpath(hidDeviceDir.c_str(), resolved)) return 0;
    std::string dir = resolved;
    // Checks the resolved folder and up to three parents: for /a/b/c/d that is /a/b/c/d, /a/b/c,
    // /a/b and /a, stopping before the root.
    for (int level = 0; level <= kLevelsUp; ++level) {
        uint16_t version = 0;
        if (readHex16(dir + "/bcdDevice", version)) return version;
        const size_t slash = dir.find_last_of('/');
        if (slash == std::string::npos || slash == 0) break;
        dir.resize(slash);
    }
    return 0;
}

}  // namespace platform
