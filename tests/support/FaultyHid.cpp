/*
 * Wraps HID handles so a test can break chosen feature reports. Each FaultyHandle forwards
 * everything to its inner handle, except that a feature call first asks the shared FaultyHidSystem
 * for the fault due. next() counts the report, returns the first armed span that covers that
 * count, and logs it. A delay or unplug happens before the call is forwarded, and an errno fails
 * the call without forwarding it. Short, empty and other-id faults only rewrite the reply of a
 * getFeature that succeeded. lastError and lastFeatureLength describe the wrapped call.
 */
#include "tests/support/FaultyHid.h"

#include <algorithm>

namespace rig {

namespace {

// Produces the kind names used in the applied() log.
const char* name(HidFault::Kind kind) {
    switch (kind) {
        case HidFault::Kind::Errno:
            return "errno";
        case HidFault::Kind::Short:
            return "short";
        case HidFault::Kind::Empty:
            return "empty";
        case HidFault::Kind::OtherId:
            return "other-id";
        case HidFault::Kind::Delay:
            return "delay";
        case HidFault::Kind::Unplug:
            return "unplug";
    }
    return "?";
}

// Attribute, capability and input-report calls bypass fault counting. Only feature reports are
// numbered.
class FaultyHandle final : public platform::HidHandle {
public:
    FaultyHandle(platform::HidHandlePtr inner, FaultyHidSystem& system)
        : inner_(std::move(inner)), system_(system) {}

    bool attributes(platform::HidAttributes& out) override { return inner_->attributes(out); }
    bool capabilities(platform::HidCaps& out) override { return inner_->capabilities(out); }
    bool readInput(std::span<uint8_t> buffer) override { return inner_->readInput(buffer); }
    void cancelRead() override { inner_->cancelRead(); }
    int lastError() const override { return error_; }
    std::optional<size_t> lastFeatureLength() const override { return length_; }

    // Reply faults have no effect on a set, so only errno, delay and unplug change it.
    bool setFeature(std::span<const uint8_t> report) override {
        const HidFault* fault = before();
        if (fault != nullptr && fault->kind == HidFault::Kind::Errno) return failed(fault->error);
        return passed(inner_->setFeature(report), std::nullopt);
    }

    bool getFeature(std::span<uint8_t> report) override {
        const HidFault* fault = before();
        if (fault != nullptr && fault->kind == HidFault::Kind::Errno) return failed(fault->error);
        // A refusal from the device itself is passed on with the inner handle's error code.
        if (!inner_->getFeature(report)) return failed(inner_->lastError());
        std::optional<size_t> length = inner_->lastFeatureLength();
        if (fault != nullptr) {
            switch (fault->kind) {
                case HidFault::Kind::Short:
                case HidFault::Kind::Empty: {
                    // Short keeps min(length, buffer size) bytes including the id and zeros the
                    // rest. Empty keeps none. For example, length 3 on an 8-byte buffer zeros
                    // bytes 3 to 7 and reports a length of 3.
                    const size_t n = fault->kind == HidFault::Kind::Empty
                                         ? 0
                                         : std::min(fault->length, report.size());
                    std::fill(report.begin() + static_cast<ptrdiff_t>(n), report.end(), 0);
                    length = n;
                    break;
                }
                case HidFault::Kind::OtherId:
                    // XOR with 0x03 always changes the id, for example 0x41 becomes 0x42.
                    report[0] = static_cast<uint8_t>(report[0] ^ 0x03);
                    break;
                default:
                    break;
            }
        }
        return passed(true, length);
    }

private:
    // Applies what happens before the report reaches the device.
    const HidFault* before() {
        const HidFault* fault = system_.next();
        if (fault == nullptr) return nullptr;
        // Delay and unplug are applied here and the report is still forwarded, so after an unplug
        // the inner call meets a device that is already gone.
        if (fault->kind == HidFault::Kind::Delay) system_.clock().sleepMs(fault->delayMs);
        if (fault->kind == HidFault::Kind::Unplug) system_.unplugNow();
        return fault;
    }
    // Records the error and clears the length so that stale values are not reported.
    bool failed(int error) {
        error_ = error;
        length_.reset();
        return false;
    }
    // On failure the error comes from the inner handle and no length is kept.
    bool passed(bool ok, std::optional<size_t> length) {
        error_ = ok ? 0 : inner_->lastError();
        length_ = ok ? length : std::nullopt;
        return ok;
    }

    platform::HidHandlePtr inner_;
    FaultyHidSystem& system_;
    int error_ = 0;
    std::optional<size_t> length_;
};

}  // namespace

// Spans are stored with absolute numbers. For example, with 4 reports so far, report 1 and times 3
// cover reports 5 to 7, while kEveryReport leaves the span with no upper end.
void FaultyHidSystem::inject(unsigned report, HidFault fault, unsigned times) {
    const unsigned first = reports_ + report;
    const unsigned last = times == kEveryReport ? kEveryReport : first + times - 1;
    faults_.push_back({first, last, fault});
}

// The count goes up before the spans are checked, so the first report is number 1, and failed
// reports are counted as well.
const HidFault* FaultyHidSystem::next() {
    ++reports_;
    for (const Span& span : faults_) {
        // Spans are checked in the order they were injected, so where they overlap the earlier one
        // wins. Each hit is logged, for example "5 errno 4".
        if (reports_ < span.first || reports_ > span.last) continue;
        applied_.push_back(std::to_string(reports_) + " " + name(span.fault.kind) +
                           (span.fault.kind == HidFault::Kind::Errno
                                ? " " + std::to_string(span.fault.error)
                                : std::string()));
        return &span.fault;
    }
    return nullptr;
}

// A refused open stays null. Every handle that is opened shares this system's single report
// counter.
platform::HidHandlePtr FaultyHidSystem::open(const std::string& path, platform::HidAccess access) {
    auto handle = inner_->open(path, access);
    if (!handle) return nullptr;
    return std::make_shared<FaultyHandle>(std::move(handle), *this);
}

}  // namespace rig
