// Opening and identifying a mouse whose replies are the fuzzer's bytes.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "common/device/DeviceLink.h"
#include "common/platform/clock/Clock.h"
#include "orvandesk/device/OrvanCommands.h"
#include "orvandesk/exchange/Connection.h"
#include "tests/fuzz/ScriptedHid.h"

namespace {

// Empty overrides: the connection's calls to stop or start timers, show messages or read the image
// do nothing, so only the exchange with the scripted mouse is exercised.
struct QuietConnectionHost final : orvan::ConnectionHost {
    void stopDetectionTimer() override {}
    void startDetectionTimer() override {}
    void processPendingEvents() override {}
    void showMouseLost() override {}
    void showFlashConfigurationError() override {}
    void showReadIds(uint8_t, uint8_t) override {}
    void showIdsRejected() override {}
    void readImage() override {}
};

}  // namespace

// Each reply the connection reads comes from the fuzzer's bytes through the scripted HID system,
// timed on a virtual clock.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::VirtualClock clock;
    auto source = std::make_shared<fuzz::ByteSource>(data, size);
    device::DeviceLink link(std::make_shared<fuzz::ScriptedHid>(source), device::quietHost(),
                            orvan::kProbes, &clock);
    orvan::OrvanDevice mouse(link);
    QuietConnectionHost host;
    orvan::ConnectionConfig config;
    // These ids match the ones the scripted handle reports in its attributes, so the open gets as
    // far as identification.
    config.vendorId = 0x1BCF;
    config.productId = 0x08B8;
    config.configuredKind = orvan::kKindI2C;
    config.firstExpectedIds = orvan::IdPair{0xFF, 0xFF};
    orvan::Connection connection(mouse, clock, host, config);
    // The tick opens and identifies; then the still-there probe.
    connection.DevTimerTimer();
    // The probe runs whether or not the tick managed to open and identify the mouse.
    connection.ProbeMouse();
    return 0;
}
