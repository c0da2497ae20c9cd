#pragma once
// Everything a Pellis sequence test needs: a virtual clock, a simulated HID
// bus, the device link with the Pellis probes, a window host that records
// what it was asked, the image, the exchange and the connection configured
// from the default data (':' variant unless reconfigured).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/device/DeviceLink.h"
#include "common/platform/clock/Clock.h"
#include "common/platform/hid/SimulatedHidSystem.h"
#include "pellisdesk/device/PellisCommands.h"
#include "pellisdesk/device/PellisDevice.h"
#include "pellisdesk/exchange/Connection.h"
#include "pellisdesk/exchange/ParameterExchange.h"
#include "sim/pellis/PellisMouse.h"

namespace pellis_test {

// The built default data, 34,048 bytes.
std::vector<uint8_t> DefaultData();
pellis::PellisDataParts DefaultParts();
// The default data laid out in `variant` (same settings, the variant's
// offsets and code).
std::vector<uint8_t> DataOfVariant(pellis::Variant variant);

class RecordingHost final : public pellis::PellisHost {
public:
    std::vector<std::string> calls;
    int pumps = 0;
    bool timerRunning = true;
    bool blocked = false;
    bool busy = false;
    // Runs in takeWindowValues: a test's stand-in for the window's controls.
    std::function<void()> onTakeWindowValues;

    void stopDetectionTimer() override;
    void startDetectionTimer() override;
    void processPendingEvents() override { ++pumps; }
    void closeMenus() override { calls.push_back("close menus"); }
    void blockPages() override { blocked = true; }
    void unblockPages() override { blocked = false; }
    void showBusy() override { busy = true; }
    void hideBusy() override { busy = false; }
    void hideStatusLabels() override { calls.push_back("hide labels"); }
    void showNoDevice() override { calls.push_back("no device"); }
    void showTypeError() override { calls.push_back("type error"); }
    void showIdError() override { calls.push_back("id error"); }
    void showParameters(pellis::MemoryKind kind) override;
    void refreshMacroNames() override { calls.push_back("macro names"); }
    void takeWindowValues() override;
    void applyPointerSettings() override { calls.push_back("pointer"); }
};

class PellisRig {
public:
    explicit PellisRig(pellis::Variant variant = pellis::Variant::Colon);

    // A new program of `variant` (its defaults, exchange and connection).
    void reconfigure(pellis::Variant variant);
    std::shared_ptr<sim::PellisMouse> plug(sim::PellisMouse::Options options);
    std::shared_ptr<sim::PellisMouse> plug(sim::PellisMouse::Options options,
                                           const std::vector<uint8_t>& data);
    // One detection tick; true when it ended with a completed read.
    bool connect();
    // Feature reports since the last clear, "set 40 ..." / "get 41 ..." lines.
    std::vector<std::string> log() const { return hid->featureLog(); }
    // Only the command reports, without "set ".
    std::vector<std::string> commands() const;

    platform::VirtualClock clock;
    std::shared_ptr<platform::SimulatedHidSystem> hid =
        std::make_shared<platform::SimulatedHidSystem>(clock, platform::TrafficLog::Kept);
    device::DeviceLink link{hid, device::quietHost(), pellis::kProbes};
    pellis::PellisDevice device{link};
    RecordingHost host;
    pellis::PellisImage image;
    std::vector<uint8_t> defaults;
    std::optional<pellis::ParameterExchange> exchange;
    std::optional<pellis::Connection> connection;
};

}  // namespace pellis_test
