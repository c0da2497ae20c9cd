/*
 * Runs one background thread that reads notification reports from the device link, turns press and
 * release events into DPI and profile refreshes, and runs those on the window thread through the
 * postToWindow hook, waiting for each one. The thread and the posted tasks share a Signal: start()
 * counts up its wakeups to rouse a reader parked in sleep(), stop() sets stopping and wakes every
 * wait, and a finished task marks itself done there.
 */
#include "orvandesk/exchange/NotificationReader.h"

#include <chrono>
#include <memory>
#include <vector>

#include "common/platform/thread/ThreadPriority.h"

namespace orvan {

namespace {
// How soon the reader looks again while a status refresh reads from the mouse.
// Real time: it is only waiting for the refresh's one transfer.
constexpr auto kRefreshPoll = std::chrono::milliseconds(50);
// Clock wait before each refresh that a release report triggers.
constexpr uint32_t kSettleMs = 200;
}  // namespace

NotificationReader::NotificationReader(device::DeviceLink& link, platform::Clock& clock,
                                       std::atomic<bool>& statusRefresh, Hooks hooks)
    : link_(link), clock_(clock), statusRefresh_(statusRefresh), hooks_(std::move(hooks)) {}

NotificationReader::~NotificationReader() {
    stop();
}

void NotificationReader::start() {
    // A running thread is not restarted; counting up wakeups makes a reader parked in sleep() look
    // at the link again.
    if (thread_.joinable()) {
        {
            std::lock_guard lock(signal_->mutex);
            ++signal_->wakeups;
        }
        signal_->wake.notify_all();
        return;
    }
    // Cleared so that a reader stopped earlier can be started again.
    signal_->stopping = false;
    thread_ = std::thread([this] {
        platform::lowerCurrentThreadPriority();
        run();
    });
}

void NotificationReader::stop() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(signal_->mutex);
        // Set under the mutex so that a waiter cannot check its predicate between the store and
        // the notify and then miss it.
        signal_->stopping = true;
    }
    signal_->wake.notify_all();
    // Cancels the pending read so that a thread blocked in ReadNotification can get back to the
    // stopping check before the join.
    link_.CancelNotificationRead();
    thread_.join();
}

void NotificationReader::run() {
    std::vector<uint8_t> report;
    while (!signal_->stopping) {
        // The wakeup count is taken before the link is looked at, so a start() that comes in
        // between makes sleep(seen) return at once instead of being lost.
        uint64_t seen = 0;
        {
            std::lock_guard lock(signal_->mutex);
            seen = signal_->wakeups;
        }
        ++looks_;
        // While a status refresh reads from the mouse, the reader stays off the link and checks
        // again every 50 ms.
        if (statusRefresh_) {
            idle();
            continue;
        }
        // No handle, or a read that failed (cancelled, unplugged, replaced):
        // nothing to read until the link is opened again and read from.
        if (!link_.hasNotifyHandle()) {
            sleep(seen);
            continue;
        }
        // Sized to the link's current report length on each pass and zero-filled.
        report.assign(link_.notificationLength(), 0);
        if (!link_.ReadNotification(report)) {
            sleep(seen);
            continue;
        }
        handle(report.data(), report.size());
    }
}

void NotificationReader::handle(const uint8_t* report, size_t length) {
    // Only reports of at least 4 bytes whose first byte is REPORT_NOTIFY count, and byte 3 is the
    // event. Codes 1, 2, 4 and 8 only mark a pending event, 0 (release) runs the pending
    // refreshes, and any other code is ignored.
    if (length < 4 || report[0] != device::REPORT_NOTIFY) return;
    switch (report[3]) {
        case 1:
            dpiEvent1_ = true;
            return;
        case 2:
            dpiEvent2_ = true;
            return;
        case 4:
            dpiEvent4_ = true;
            return;
        case kProfileEvent:
            profileEvent_ = true;
            return;
        case kRelease:
            break;
        default:
            return;
    }
    // For example, codes 1 and then 4 followed by a release give two DPI refreshes, each after a
    // 200 ms pause. A flag is cleared only after its refresh, and stopping skips the rest.
    for (std::atomic<bool>* flag : {&dpiEvent1_, &dpiEvent2_, &dpiEvent4_}) {
        if (!*flag || signal_->stopping) continue;
        pause(kSettleMs);
        runOnWindow(hooks_.refreshCurrentDpi);
        *flag = false;
    }
    if (profileEvent_ && !signal_->stopping) {
        pause(kSettleMs);
        runOnWindow(hooks_.refreshCurrentProfile);
        profileEvent_ = false;
    }
}

void NotificationReader::sleep(uint64_t seen) {
    std::unique_lock lock(signal_->mutex);
    // Returns on stop() or on any start() since the look numbered seen; the predicate absorbs
    // spurious wakeups.
    signal_->wake.wait(lock, [&] { return signal_->stopping.load() || signal_->wakeups != seen; });
}

void NotificationReader::idle() {
    std::unique_lock lock(signal_->mutex);
    signal_->wake.wait_for(lock, kRefreshPoll, [&] { return signal_->stopping.load(); });
}

void NotificationReader::pause(uint32_t ms) {
    if (!signal_->stopping) clock_.sleepMs(ms);
}

void NotificationReader::runOnWindow(const std::function<void()>& task) {
    // Without a task, or without a way to post one, there is nothing to wait for, so it returns at
    // once.
    if (!task || !hooks_.postToWindow) return;
    // Shared with the posted task, which may run after we gave up waiting.
    auto done = std::make_shared<bool>(false);
    // The task captures the Signal and done by shared pointer rather than this, so it stays valid
    // if it runs after the reader is gone. done is set under the mutex before the notify so the
    // wait below cannot miss it.
    hooks_.postToWindow([signal = signal_, task, done] {
        if (!signal->stopping) task();
        {
            std::lock_guard lock(signal->mutex);
            *done = true;
        }
        signal->wake.notify_all();
    });
    std::unique_lock lock(signal_->mutex);
    // Returns once the task has run or stop() was called, so stop() does not wait for the window
    // thread to run the task.
    signal_->wake.wait(lock, [&] { return *done || signal_->stopping.load(); });
}

}  // namespace orvan
