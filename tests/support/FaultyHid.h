#pragma once
// A HidSystem that passes everything to another one and lets a test break
// chosen feature reports: a failed call with an errno (nothing reaches the
// device), a short, empty or other-id reply (the device answered; what came
// back is wrong), a delay, or the device pulled out just before the report.
// Reports are counted over every handle opened through the decorator, from 1.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "common/platform/clock/Clock.h"
#include "common/platform/hid/HidSystem.h"

namespace rig {

struct HidFault {
    enum class Kind { Errno, Short, Empty, OtherId, Delay, Unplug };
    Kind kind = Kind::Errno;
    int error = 0;           // Errno
    std::size_t length = 0;  // Short: bytes delivered, id included
    uint32_t delayMs = 0;    // Delay: on the clock, then the report goes through
    static HidFault failWith(int error) { return {Kind::Errno, error, 0, 0}; }
    static HidFault shortReply(std::size_t length) { return {Kind::Short, 0, length, 0}; }
    static HidFault emptyReply() { return {Kind::Empty, 0, 0, 0}; }
    static HidFault otherId() { return {Kind::OtherId, 0, 0, 0}; }
    static HidFault delay(uint32_t ms) { return {Kind::Delay, 0, 0, ms}; }
    static HidFault unplug() { return {Kind::Unplug, 0, 0, 0}; }
};

class FaultyHidSystem final : public platform::HidSystem {
public:
    static constexpr unsigned kEveryReport = std::numeric_limits<unsigned>::max();

    FaultyHidSystem(std::shared_ptr<platform::HidSystem> inner, platform::Clock& clock)
        : inner_(std::move(inner)), clock_(clock) {}

    // `fault` hits feature report `report` counted from now (1: the next
    // one) and the `times - 1` after it.
    void inject(unsigned report, HidFault fault, unsigned times = 1);
    void clearFaults() { faults_.clear(); }
    // What Unplug does (the test knows its device).
    void onUnplug(std::function<void()> unplug) { unplug_ = std::move(unplug); }
    // Feature reports so far, failed or not.
    unsigned reports() const { return reports_; }
    // Faults that were applied, in order: "3 errno 4", "5 short 3", ...
    const std::vector<std::string>& applied() const { return applied_; }

    std::vector<std::string> enumerate() override { return inner_->enumerate(); }
    platform::HidHandlePtr open(const std::string& path, platform::HidAccess access) override;
    std::vector<std::string> inaccessible(uint16_t vendorId, uint16_t productId) override {
        return inner_->inaccessible(vendorId, productId);
    }

    // The handle's way in: the fault for the report now due, if any.
    const HidFault* next();
    void unplugNow() {
        if (unplug_) unplug_();
    }
    platform::Clock& clock() { return clock_; }

private:
    std::shared_ptr<platform::HidSystem> inner_;
    platform::Clock& clock_;
    struct Span {
        unsigned first = 0;  // absolute report numbers, inclusive
        unsigned last = 0;
        HidFault fault;
    };
    std::vector<Span> faults_;
    std::function<void()> unplug_;
    unsigned reports_ = 0;
    std::vector<std::string> applied_;
};

}  // namespace rig
