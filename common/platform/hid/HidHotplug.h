#pragma once
// Tells the window thread at once when HID interfaces come or go, so the
// detection tick can run then instead of on its next timer beat. Shaped for an
// event loop: wait for the handle to become readable (a socket notifier), then
// call drain(). Nothing polls and no thread of its own runs.

#include <memory>

namespace platform {

class HidHotplug {
public:
    virtual ~HidHotplug() = default;
    // A descriptor that becomes readable when there is something to drain.
    // It stays valid for the object's life.
    virtual int waitHandle() const = 0;
    // Takes everything pending without blocking; true when a HID interface
    // was added, removed or had its access rights changed.
    virtual bool drain() = 0;
};

using HidHotplugPtr = std::unique_ptr<HidHotplug>;

}  // namespace platform
