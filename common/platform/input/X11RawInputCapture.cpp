// XInput2 raw events selected on the root window see every key and button of
// every X client, without root and without grabbing anything, so input is
// never delayed. The capture runs on a display connection and a thread of
// its own that sleeps in poll() until the server or stop() wakes it.

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "common/platform/input/InputCapture.h"

namespace platform {
namespace {

class X11RawInputCapture final : public InputCapture {
public:
    X11RawInputCapture(Display* display, int opcode) : display_(display), opcode_(opcode) {}
    ~X11RawInputCapture() override {
        stop();
        XCloseDisplay(display_);
    }

    bool start(InputSink sink) override {
        stop();
        wake_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (wake_ < 0) return false;
        select(true);
        sink_ = std::move(sink);
        keys_ = {};
        thread_ = std::thread([this] { run(); });
        return true;
    }

    void stop() override {
        if (!thread_.joinable()) return;
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(wake_, &one, sizeof one);
        thread_.join();
        close(wake_);
        wake_ = -1;
        select(false);
        sink_ = nullptr;
    }

    bool systemWide() const override { return true; }

private:
    void select(bool on) {
        unsigned char mask[XIMaskLen(XI_LASTEVENT)] = {};
        if (on) {
            XISetMask(mask, XI_RawKeyPress);
            XISetMask(mask, XI_RawKeyRelease);
            XISetMask(mask, XI_RawButtonPress);
            XISetMask(mask, XI_RawButtonRelease);
        }
        XIEventMask eventMask{XIAllMasterDevices, static_cast<int>(sizeof mask), mask};
        XISelectEvents(display_, DefaultRootWindow(display_), &eventMask, 1);
        // Stopping also drops what arrived before the selection ended.
        XSync(display_, on ? False : True);
    }

    void run() {
        pollfd fds[2] = {{ConnectionNumber(display_), POLLIN, 0}, {wake_, POLLIN, 0}};
        for (;;) {
            while (XPending(display_) > 0) handleNext();
            if (poll(fds, 2, -1) < 0) continue;
            if (fds[1].revents != 0) return;
            if ((fds[0].revents & (POLLERR | POLLHUP)) != 0) return;
        }
    }

    void handleNext() {
        XEvent event;
        XNextEvent(display_, &event);
        XGenericEventCookie* cookie = &event.xcookie;
        if (cookie->type != GenericEvent || cookie->extension != opcode_) return;
        if (!XGetEventData(display_, cookie)) return;
        const auto* raw = static_cast<const XIRawEvent*>(cookie->data);
        CapturedInput input;
        input.tickMs = static_cast<std::uint32_t>(raw->time);
        bool deliver = true;
        switch (cookie->evtype) {
            case XI_RawKeyPress:
            case XI_RawKeyRelease: {
                const bool down = cookie->evtype == XI_RawKeyPress;
                input.kind = CapturedInput::Kind::Key;
                input.evdevCode = raw->detail - 8;  // X keycodes are evdev codes + 8
                input.down = down;
                input.keyState = down ? keys_.down() : keys_.up();
                break;
            }
            case XI_RawButtonPress:
            case XI_RawButtonRelease:
                input.kind = CapturedInput::Kind::Button;
                input.down = cookie->evtype == XI_RawButtonPress;
                deliver = CapturedButtonOfNumber(raw->detail, input.button);
                break;
            default:
                deliver = false;
                break;
        }
        XFreeEventData(display_, cookie);
        if (deliver && sink_) sink_(input);
    }

    Display* display_;
    int opcode_;
    int wake_ = -1;
    InputSink sink_;
    KeyStateCounter keys_;
    std::thread thread_;
};

}  // namespace

std::unique_ptr<InputCapture> MakeX11RawInputCapture() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return nullptr;
    int opcode = 0;
    int firstEvent = 0;
    int firstError = 0;
    int major = 2;
    int minor = 0;
    if (!XQueryExtension(display, "XInputExtension", &opcode, &firstEvent, &firstError) ||
        XIQueryVersion(display, &major, &minor) != Success) {
        XCloseDisplay(display);
        return nullptr;
    }
    return std::make_unique<X11RawInputCapture>(display, opcode);
}

}  // namespace platform
