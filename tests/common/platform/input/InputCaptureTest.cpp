// The scripted source's key states, and the XInput2 raw backend against a
// private Xvfb, fed by the XTEST extension as a second X client.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/keys/PhysicalKeys.h"
#include "common/macro/EventList.h"
#include "common/macro/MacroBody.h"
#include "common/macro/MacroRecorder.h"
#include "common/platform/input/InputCapture.h"
#include "common/platform/input/WindowInputCapture.h"
#include "tests/support/x11/PrivateXServer.h"

// Last: Xlib's macros clash with names in the headers above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

using platform::CapturedButton;
using platform::CapturedInput;

// Between start and stop, the seven calls give seven states. The first press of 0x11 gives 0 and
// its repeat gives 2. The press of 0x43 while 0x11 is held also gives 2, each release gives 1, and
// pressing 0x43 again after its release gives 0. The calls before start and after stop add
// nothing.
TEST(ScriptedInputCapture, KeyStatesFollowTheKeyboardHook) {
    platform::ScriptedInputCapture capture;
    std::vector<int> states;
    capture.keyDown(0x41, 0);  // not started: nothing
    ASSERT_TRUE(capture.start([&](const CapturedInput& in) { states.push_back(in.keyState); }));
    capture.keyDown(0x11, 0);
    capture.keyDown(0x11, 0);  // auto-repeat
    capture.keyDown(0x43, 0);  // a second key
    capture.keyUp(0x43, 0);
    capture.keyDown(0x43, 0);  // down again after an up
    capture.keyUp(0x43, 0);
    capture.keyUp(0x11, 0);
    capture.stop();
    capture.keyDown(0x41, 0);
    EXPECT_EQ(states, (std::vector<int>{0, 2, 2, 1, 0, 1, 1}));
}

using rig::PrivateXServer;

// Events the capture's thread hands over, waited for by the test thread.
struct Received {
    // Guards events, which the capture's thread appends to while the test thread reads it in
    // waitFor.
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<CapturedInput> events;

    // The lock is dropped before notify_all, so a woken waiter can take it at once.
    void add(const CapturedInput& in) {
        {
            const std::lock_guard lock(mutex);
            events.push_back(in);
        }
        arrived.notify_all();
    }
    // Waits at most 10 seconds for count events and returns a copy of whatever has arrived, so a
    // missing event shows up as a short list instead of a hang; waitFor(0) returns at once.
    std::vector<CapturedInput> waitFor(std::size_t count) {
        std::unique_lock lock(mutex);
        arrived.wait_for(lock, std::chrono::seconds(10), [&] { return events.size() >= count; });
        return events;
    }
};

TEST(X11RawInputCapture, InputOfAnotherClientIsRecorded) {
    PrivateXServer server;
    ASSERT_FALSE(server.display().empty()) << "no Xvfb (Debian package xvfb)";
    ::setenv("DISPLAY", server.display().c_str(), 1);
    // Made after DISPLAY points at the private server, so the backend connects to that server.
    std::unique_ptr<platform::InputCapture> capture = platform::MakeX11RawInputCapture();
    ASSERT_NE(capture, nullptr);
    EXPECT_TRUE(capture->systemWide());

    Received received;
    ASSERT_TRUE(capture->start([&](const CapturedInput& in) { received.add(in); }));

    // A separate connection, so the recorded input comes from a client other than the capture's
    // own.
    Display* other = XOpenDisplay(server.display().c_str());
    ASSERT_NE(other, nullptr);
    // Keycodes are evdev + 8: Ctrl 29, C 46.
    XTestFakeKeyEvent(other, 37, True, 0);
    XTestFakeKeyEvent(other, 54, True, 0);
    XTestFakeKeyEvent(other, 54, False, 0);
    XTestFakeKeyEvent(other, 37, False, 0);
    XTestFakeButtonEvent(other, 4, True, 0);  // the wheel is not captured
    XTestFakeButtonEvent(other, 4, False, 0);
    XTestFakeButtonEvent(other, 9, True, 0);
    XTestFakeButtonEvent(other, 9, False, 0);
    // Flushes the fake events and waits until the server has handled them.
    XSync(other, False);
    // Six events: four key transitions plus the press and release of button 9; the two wheel
    // events of button 4 are not counted.
    const std::vector<CapturedInput> events = received.waitFor(6);
    capture->stop();
    // Nothing arrives after stop.
    XTestFakeKeyEvent(other, 54, True, 0);
    XTestFakeKeyEvent(other, 54, False, 0);
    XSync(other, False);
    XCloseDisplay(other);

    macro::EventList list;
    macro::RecorderSettings settings;
    settings.noDelayReserve = true;
    macro::MacroRecorder recorder(list, settings);
    // The button is converted through its integer value, so CapturedButton and macro::MouseButton
    // must share their numbering.
    for (const CapturedInput& in : events) {
        if (in.kind == CapturedInput::Kind::Key) {
            recorder.key(keys::GenericVirtualKeyOfEvdev(in.evdevCode),
                         static_cast<macro::KeyState>(in.keyState), in.tickMs);
        } else {
            const auto button = static_cast<macro::MouseButton>(static_cast<int>(in.button));
            recorder.button(button, in.down, in.tickMs);
        }
    }
    EXPECT_EQ(list,
              (macro::EventList{"00", "1 Ctrl CODE:8101", "1 C CODE:8206", "2 C CODE:0206",
                                "2 Ctrl CODE:0101", "1 Forward CODE:00A8", "2 Forward CODE:0028"}));
    EXPECT_EQ(macro::HexOfBytes(macro::MacroListToData(list, macro::kOrvanMacros)),
              "8101820602060101A82800");
    // Gives any event from the two presses after stop time to arrive before checking that the
    // count is still six.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(received.waitFor(0).size(), 6u);
}

TEST(InputCapture, SystemWideOnAnXDisplayOnlyOutsideWayland) {
    PrivateXServer server;
    ASSERT_FALSE(server.display().empty()) << "no Xvfb (Debian package xvfb)";
    // DISPLAY and WAYLAND_DISPLAY are copied into strings and restored at the end, since the cases
    // rewrite both.
    const char* saved = std::getenv("DISPLAY");
    const std::string display = saved != nullptr ? saved : "";
    ::setenv("DISPLAY", server.display().c_str(), 1);
    const char* session = std::getenv("WAYLAND_DISPLAY");
    const std::string wayland = session != nullptr ? session : "";
    ::unsetenv("WAYLAND_DISPLAY");
    EXPECT_TRUE(platform::MakeInputCapture()->systemWide());
    ::setenv("WAYLAND_DISPLAY", "wayland-0", 1);
    EXPECT_FALSE(platform::MakeInputCapture()->systemWide()) << "Xwayland sees only X clients";
    ::unsetenv("WAYLAND_DISPLAY");
    ::setenv("DISPLAY", ":-1", 1);
    EXPECT_FALSE(platform::MakeInputCapture()->systemWide()) << "no X server";
    // session is only tested for null here; its value was copied into wayland before the
    // environment changed.
    if (session != nullptr) ::setenv("WAYLAND_DISPLAY", wayland.c_str(), 1);
    if (saved != nullptr) {
        ::setenv("DISPLAY", display.c_str(), 1);
    } else {
        ::unsetenv("DISPLAY");
    }
}

}  // namespace
