/*
 * Watches for hidraw changes behind HidHotplug in one of two ways: a udev netlink monitor filtered
 * to the hidraw subsystem, or an inotify watch on a device folder that looks for names starting
 * with hidraw. Both expose a non-blocking descriptor through waitHandle(). The caller waits on it
 * and then calls drain(), which takes in every pending event and tells whether any concerned
 * hidraw. makeHidrawHotplug tries udev first and falls back to inotify on /dev.
 */
#include "common/platform/hidraw/HidrawHotplug.h"

#include <libudev.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>
#include <string_view>

namespace platform {

namespace {

class UdevHotplug final : public HidHotplug {
public:
    UdevHotplug(udev* context, udev_monitor* monitor) : udev_(context), monitor_(monitor) {}
    // Releases the references makeUdevHotplug handed over; copying is deleted so they are released
    // once.
    ~UdevHotplug() override {
        udev_monitor_unref(monitor_);
        udev_unref(udev_);
    }
    UdevHotplug(const UdevHotplug&) = delete;
    UdevHotplug& operator=(const UdevHotplug&) = delete;

    int waitHandle() const override { return udev_monitor_get_fd(monitor_); }

    bool drain() override {
        // The monitor's socket is non-blocking: receive returns null when empty.
        bool changed = false;
        while (udev_device* device = udev_monitor_receive_device(monitor_)) {
            changed = true;  // the filter lets only hidraw through
            udev_device_unref(device);
        }
        return changed;
    }

private:
    udev* udev_;
    udev_monitor* monitor_;
};

HidHotplugPtr makeUdevHotplug() {
    // Without a running udev the monitor would wait for events that never come.
    if (::access("/run/udev/control", F_OK) != 0) return nullptr;
    udev* context = udev_new();
    if (!context) return nullptr;
    // Each failing step releases what was made so far, so a null return leaks neither the monitor
    // nor the context.
    udev_monitor* monitor = udev_monitor_new_from_netlink(context, "udev");
    if (!monitor ||
        udev_monitor_filter_add_match_subsystem_devtype(monitor, "hidraw", nullptr) < 0 ||
        udev_monitor_enable_receiving(monitor) < 0) {
        if (monitor) udev_monitor_unref(monitor);
        udev_unref(context);
        return nullptr;
    }
    return std::make_unique<UdevHotplug>(context, monitor);
}

class InotifyHotplug final : public HidHotplug {
public:
    explicit InotifyHotplug(int fd) : fd_(fd) {}
    ~InotifyHotplug() override { ::close(fd_); }
    InotifyHotplug(const InotifyHotplug&) = delete;
    InotifyHotplug& operator=(const InotifyHotplug&) = delete;

    int waitHandle() const override { return fd_; }

    bool drain() override {
        bool changed = false;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(fd_, buffer, sizeof buffer);
            if (got <= 0) break;  // EAGAIN: nothing more pending
            // Each record is a header followed by event.len NUL-padded name bytes, and the loop
            // stops once a whole header no longer fits; a record with len 16 moves at forward by
            // the header size plus 16.
            for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= got;) {
                inotify_event event;
                std::memcpy(&event, buffer + at, sizeof event);
                // strnlen bounds the name by event.len and drops the padding; an event with len 0
                // gives an empty name. The rfind at position 0 below is a prefix test: hidraw3
                // counts, myhidraw does not.
                const std::string_view name(buffer + at + sizeof event,
                                            ::strnlen(buffer + at + sizeof event, event.len));
                // An overflowed queue may have lost ours: assume a change.
                if ((event.mask & IN_Q_OVERFLOW) || name.rfind("hidraw", 0) == 0) changed = true;
                at += static_cast<ssize_t>(sizeof event + event.len);
            }
        }
        return changed;
    }

private:
    int fd_;
};

}  // namespace

HidHotplugPtr makeInotifyHidrawHotplug(const std::string& devDir) {
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0) return nullptr;
    // IN_ATTRIB: udev's access rules change a node's ACL after it appears.
    if (::inotify_add_watch(fd, devDir.c_str(),
                            IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MOVED_TO | IN_MOVED_FROM) < 0) {
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<InotifyHotplug>(fd);
}

HidHotplugPtr makeHidrawHotplug() {
    // inotify is used only when udev is absent or its monitor cannot be set up; if both fail the
    // result is null.
    if (auto udevWatch = makeUdevHotplug()) return udevWatch;
    return makeInotifyHidrawHotplug("/dev");
}

}  // namespace platform
