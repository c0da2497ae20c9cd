// Any text in the sysfs files the hidraw backend reads (a node's uevent, a
// USB device's bcdDevice) must parse without harm. The input is the uevent,
// a zero byte, then the bcdDevice file.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/platform/hidraw/HidrawSysfs.h"

namespace {

namespace fs = std::filesystem;

// <root>/class/hidraw/hidraw0/device/uevent, and a USB device with its
// interface and HID device below it.
const fs::path& Root() {
    // Never destroyed: the exit handler below still needs it.
    static const fs::path* const root = [] {
        // In memory where there is such a folder: two files are written per input.
        std::error_code ec;
        const fs::path base =
            fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "fuzz-sysfs-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        fs::create_directories(fs::path(pattern) / "class/hidraw/hidraw0/device");
        fs::create_directories(fs::path(pattern) / "usb/1-1/1-1:1.0/0003:1BCF:08B8.0001");
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(Root(), ignored);
        });
        return new fs::path(pattern);
    }();
    return *root;
}

void Put(const fs::path& file, const uint8_t* data, size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto* zero = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    const size_t ueventSize = zero ? static_cast<size_t>(zero - data) : size;
    Put(Root() / "class/hidraw/hidraw0/device/uevent", data, ueventSize);
    const size_t rest = zero ? size - ueventSize - 1 : 0;
    Put(Root() / "usb/1-1/bcdDevice", zero ? zero + 1 : data, rest);

    platform::HidIds ids;
    if (platform::sysfsHidIds(Root().string(), "hidraw0", ids)) {
        // Only a HID_ID line gives ids.
        const std::string uevent(reinterpret_cast<const char*>(data), ueventSize);
        if (uevent.find("HID_ID=") == std::string::npos) std::abort();
    }
    const uint16_t version =
        platform::usbVersionNumber((Root() / "usb/1-1/1-1:1.0/0003:1BCF:08B8.0001").string());
    if (version != 0 && rest == 0) std::abort();
    return 0;
}
