#pragma once
// A HID system whose one mouse answers from the fuzzer's bytes. Every call
// takes a control byte: bits 0..1 say how it ends (0 done, 1 EINTR,
// 2 EAGAIN, 3 EIO) and bits 2..5 how many bytes a fetch or an input report
// delivers (capped at the buffer); those bytes follow, report id first.
// When the bytes run out every call fails with EIO, as an unplugged mouse.
// Input reads ignore the error bits (see readInput).

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/platform/hid/HidSystem.h"

namespace fuzz {

class ByteSource {
public:
    ByteSource(const uint8_t* data, size_t size) : data_(data, data + size) {}
    bool empty() const {
        std::lock_guard lock(mutex_);
        return pos_ >= data_.size();
    }
    std::optional<uint8_t> next() {
        std::lock_guard lock(mutex_);
        if (pos_ >= data_.size()) return std::nullopt;
        return data_[pos_++];
    }
    // Up to out.size() bytes; the rest of `out` is zero.
    size_t take(std::span<uint8_t> out) {
        std::lock_guard lock(mutex_);
        const size_t n = std::min(out.size(), data_.size() - pos_);
        std::copy_n(data_.begin() + static_cast<ptrdiff_t>(pos_), n, out.begin());
        std::fill(out.begin() + static_cast<ptrdiff_t>(n), out.end(), 0);
        pos_ += n;
        return n;
    }

private:
    mutable std::mutex mutex_;
    std::vector<uint8_t> data_;
    size_t pos_ = 0;
};

class ScriptedHandle final : public platform::HidHandle {
public:
    explicit ScriptedHandle(std::shared_ptr<ByteSource> source) : source_(std::move(source)) {}

    bool attributes(platform::HidAttributes& out) override {
        out = {0x1BCF, 0x08B8, 0x0100};
        return true;
    }
    bool capabilities(platform::HidCaps& out) override {
        out = {8, 0, 8};
        return true;
    }
    bool setFeature(std::span<const uint8_t>) override { return control().has_value(); }
    bool getFeature(std::span<uint8_t> report) override {
        const auto length = control();
        if (!length) return false;
        length_ = source_->take(report.first(std::min(*length, report.size())));
        return true;
    }
    // An input read ends only when the bytes run out (the mouse is gone);
    // the error bits are not used, as a reader would only wait and retry.
    bool readInput(std::span<uint8_t> buffer) override {
        if (cancelled_) return false;
        const auto c = source_->next();
        if (!c) {
            cancelled_ = true;
            return false;
        }
        std::fill(buffer.begin(), buffer.end(), 0);
        source_->take(buffer.first(std::min<size_t>((*c >> 2) & 0x0F, buffer.size())));
        return true;
    }
    void cancelRead() override { cancelled_ = true; }
    int lastError() const override { return error_; }
    std::optional<size_t> lastFeatureLength() const override { return length_; }

private:
    // The delivered length, or nothing for a failed call.
    std::optional<size_t> control() {
        length_.reset();
        const auto c = source_->next();
        if (!c) {
            error_ = EIO;
            return std::nullopt;
        }
        static constexpr int kErrors[] = {0, EINTR, EAGAIN, EIO};
        error_ = kErrors[*c & 3];
        if (error_ != 0) return std::nullopt;
        return static_cast<size_t>((*c >> 2) & 0x0F);
    }

    std::shared_ptr<ByteSource> source_;
    int error_ = 0;
    std::optional<size_t> length_;
    std::atomic<bool> cancelled_{false};
};

class ScriptedHid final : public platform::HidSystem {
public:
    explicit ScriptedHid(std::shared_ptr<ByteSource> source) : source_(std::move(source)) {}
    std::vector<std::string> enumerate() override { return {"fuzz://mouse"}; }
    platform::HidHandlePtr open(const std::string&, platform::HidAccess) override {
        return std::make_shared<ScriptedHandle>(source_);
    }

private:
    std::shared_ptr<ByteSource> source_;
};

}  // namespace fuzz
