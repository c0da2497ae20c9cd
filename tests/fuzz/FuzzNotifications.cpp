// The notification reader on input reports from the fuzzer's bytes, with
// the status refreshes reading from the same scripted mouse.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <thread>

#include "common/device/DeviceLink.h"
#include "common/platform/clock/Clock.h"
#include "orvandesk/device/OrvanCommands.h"
#include "orvandesk/device/OrvanDevice.h"
#include "orvandesk/exchange/NotificationReader.h"
#include "tests/fuzz/ScriptedHid.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::VirtualClock clock;
    auto source = std::make_shared<fuzz::ByteSource>(data, size);
    device::DeviceLink link(std::make_shared<fuzz::ScriptedHid>(source), device::quietHost(),
                            orvan::kProbes, &clock);
    orvan::OrvanDevice mouse(link);
    if (!link.OpenMouse(0x1BCF, 0x08B8)) return 0;
    std::atomic<bool> statusRefresh{false};
    auto refresh = [&](uint16_t offset) {
        uint8_t byte = 0xFF;
        mouse.ReadDeviceMemory(offset, std::span(&byte, 1), false);
    };
    orvan::NotificationReader::Hooks hooks;
    hooks.postToWindow = [](std::function<void()> task) { task(); };
    hooks.refreshCurrentDpi = [&] { refresh(166); };
    hooks.refreshCurrentProfile = [&] { refresh(164); };
    orvan::NotificationReader reader(link, clock, statusRefresh, hooks);
    reader.start();
    // The scripted handle fails once the bytes are used up.
    while (!source->empty()) std::this_thread::yield();
    reader.stop();
    return 0;
}
