/*
 * Wraps a HID system so that reports crossing each opened handle are appended as text lines to one
 * trace file. TracingSystem creates a single TraceFile and hands it to every TracingHandle it
 * opens. Each handle forwards its calls to the inner handle and then logs the feature reports in
 * both directions and every delivered input report. TraceFile checks the file when it opens it and
 * serializes its writes under a mutex. Once the cap would be crossed, it writes a closing line and
 * stops appending.
 */
#include "common/platform/hid/HidTrace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>

#include "common/platform/hid/SimulatedHidSystem.h"

namespace platform {

namespace {

class TraceFile {
public:
    // When the open fails, fd_ stays at -1 and the object stays quiet, because write() returns at
    // once.
    TraceFile(const std::string& path, std::size_t cap) : cap_(cap) {
        // O_NOFOLLOW: a link planted at the name is not written through.
        // O_NONBLOCK: a FIFO at the name never holds the program up.
        fd_ = ::open(path.c_str(),
                     O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        struct stat info {};
        // A file that is not regular is closed, and errno is set to EINVAL only so that the
        // message below can be chosen.
        if (fd_ >= 0 && (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))) {
            ::close(fd_);
            fd_ = -1;
            errno = EINVAL;
        }
        if (fd_ < 0) {
            std::fprintf(stderr, "Cannot trace to %s: %s\n", path.c_str(),
                         errno == EINVAL ? "not a regular file" : std::strerror(errno));
            return;
        }
        // An older trace of ours may have been made readable to others.
        if (info.st_uid == ::geteuid()) ::fchmod(fd_, 0600);
        // Starting from the existing size makes the cap cover earlier traces already appended to
        // the same file.
        size_ = static_cast<std::size_t>(info.st_size);
    }
    ~TraceFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

    void write(const char* direction, std::span<const uint8_t> bytes, bool ok) {
        using namespace std::chrono;
        const auto now = system_clock::now();
        const std::time_t secs = system_clock::to_time_t(now);
        // Milliseconds within the current second, printed after the seconds stamp.
        const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
        std::tm tm{};
        localtime_r(&secs, &tm);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &tm);
        char head[96];
        std::snprintf(head, sizeof head, "%s.%03d %s id=%02X ", stamp, static_cast<int>(ms),
                      direction, bytes.empty() ? 0 : bytes[0]);
        std::string line = head + hexBytes(bytes) + (ok ? "" : " FAILED") + "\n";
        // Formatting happens outside the lock; only the cap check and the write hold it, so lines
        // written from different threads never interleave.
        std::lock_guard lock(mutex_);
        if (fd_ < 0 || stopped_) return;
        // The stop line replaces the line that would cross the cap and is written even if it
        // passes the cap. With cap 100, size 90 and a 20-byte line, 110 exceeds 100, so the stop
        // line goes out and stopped_ stays set for good.
        if (size_ + line.size() > cap_) {
            line =
                "trace stopped: the file reached its cap of " + std::to_string(cap_) + " bytes\n";
            stopped_ = true;
        }
        append(line);
    }

private:
    void append(const std::string& text) {
        std::size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            // On a write error or a zero-length write, the rest of the line is dropped and later
            // lines are still tried.
            if (n <= 0) return;
            done += static_cast<std::size_t>(n);
        }
        size_ += done;
    }

    int fd_ = -1;
    std::size_t cap_;
    std::size_t size_ = 0;
    bool stopped_ = false;
    std::mutex mutex_;
};

class TracingHandle final : public HidHandle {
public:
    // lastError and lastFeatureLength are not overridden, so callers of a traced handle get the
    // HidHandle defaults.
    TracingHandle(HidHandlePtr inner, std::shared_ptr<TraceFile> file)
        : inner_(std::move(inner)), file_(std::move(file)) {}

    bool attributes(HidAttributes& out) override { return inner_->attributes(out); }
    bool capabilities(HidCaps& out) override { return inner_->capabilities(out); }
    bool setFeature(std::span<const uint8_t> report) override {
        const bool ok = inner_->setFeature(report);
        file_->write("host->dev feature", report, ok);
        return ok;
    }
    bool getFeature(std::span<uint8_t> report) override {
        // Logged after the call, so the bytes are the reply on success and the buffer as it stands
        // on failure.
        const bool ok = inner_->getFeature(report);
        file_->write("dev->host feature", report, ok);
        return ok;
    }
    bool readInput(std::span<uint8_t> buffer) override {
        const bool ok = inner_->readInput(buffer);
        // Only delivered input reports are logged; a false return means a cancel or a device that
        // went away.
        if (ok) file_->write("dev->host input", buffer, ok);
        return ok;
    }
    // Forwarded so that a readInput blocked in the inner handle returns.
    void cancelRead() override { inner_->cancelRead(); }

private:
    HidHandlePtr inner_;
    std::shared_ptr<TraceFile> file_;
};

class TracingSystem final : public HidSystem {
public:
    TracingSystem(std::shared_ptr<HidSystem> inner, const std::string& path, std::size_t cap)
        : inner_(std::move(inner)), file_(std::make_shared<TraceFile>(path, cap)) {}

    std::vector<std::string> enumerate() override { return inner_->enumerate(); }
    HidHandlePtr open(const std::string& path, HidAccess access) override {
        auto handle = inner_->open(path, access);
        if (!handle) return nullptr;
        return std::make_shared<TracingHandle>(std::move(handle), file_);
    }
    std::vector<std::string> inaccessible(uint16_t vendorId, uint16_t productId) override {
        return inner_->inaccessible(vendorId, productId);
    }

private:
    std::shared_ptr<HidSystem> inner_;
    std::shared_ptr<TraceFile> file_;
};

}  // namespace

std::shared_ptr<HidSystem> makeTracingHidSystem(std::shared_ptr<HidSystem> inner,
                                                const std::string& path, std::size_t cap) {
    return std::make_shared<TracingSystem>(std::move(inner), path, cap);
}

std::shared_ptr<HidSystem> traceFromEnvironment(std::shared_ptr<HidSystem> inner,
                                                const char* variable) {
    const char* path = std::getenv(variable);
    // An empty value counts as unset; otherwise the default cap applies.
    if (!path || !*path) return inner;
    return makeTracingHidSystem(std::move(inner), path);
}

}  // namespace platform
