// The whole image read and its distribution, the mouse's replies being the
// fuzzer's bytes: failed, short, empty and foreign replies included.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "common/device/DeviceLink.h"
#include "common/platform/clock/Clock.h"
#include "orvandesk/device/OrvanCommands.h"
#include "orvandesk/exchange/ImageExchange.h"
#include "tests/fuzz/ScriptedHid.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::VirtualClock clock;
    auto source = std::make_shared<fuzz::ByteSource>(data, size);
    device::DeviceLink link(std::make_shared<fuzz::ScriptedHid>(source), device::quietHost(),
                            orvan::kProbes, &clock);
    orvan::OrvanDevice mouse(link);
    if (!link.OpenMouse(0x1BCF, 0x08B8)) return 0;
    orvan::ConfigImage image;
    orvan::ImageExchange exchange(mouse, image, [] { return true; });
    orvan::DefaultsContext context;
    context.memoryKindI2c = true;
    exchange.ReadImage(context, {});
    // The user section fetched back after a profile write.
    exchange.RefreshProfileParameter();
    return 0;
}
