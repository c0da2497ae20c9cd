/*
 * Implements the link's feature-report traffic over a HidSystem. OpenMouse picks the interface by
 * feature length and ids, then assigns the command and reply channels by probe. The Send and Read
 * calls go through setFeature and getFeature with their single retry. ReadBlock and WriteBlock
 * split a block into chunks through the shared chunk_ buffer while pastLimit watches the clock.
 * Only the notify handle is touched under notifyMutex_, because the reader thread copies it; the
 * block calls reset the lastTransfer flags at their start, so those flags describe only the most
 * recent transfer.
 */
#include "common/device/DeviceLink.h"

#include <algorithm>
#include <cerrno>

namespace device {

namespace {
// The feature report length an interface must declare to be taken for the mouse; an interface with
// the right ids but any other length is skipped.
constexpr uint16_t kAcceptedFeatureLength = 8;

// Error codes meaning the call did nothing and may simply be repeated.
bool transient(int error) { return error == EINTR || error == EAGAIN; }
}  // namespace

// A null HidSystem becomes a NullHidSystem so hid_ is never empty; without a clock the member
// wallClock_ is used, which is declared before clock_ and so is constructed before the reference
// is bound.
DeviceLink::DeviceLink(std::shared_ptr<platform::HidSystem> hid, DeviceHost& host, ProbeSet probes,
                       platform::Clock* clock)
    : hid_(hid ? std::move(hid) : std::make_shared<platform::NullHidSystem>()),
      clock_(clock != nullptr ? *clock : wallClock_),
      host_(host),
      probes_(probes) {
    // Starts as all 0xFF, the same content ReadDataChunk leaves after a failed fetch.
    chunk_.fill(0xFF);
}

bool DeviceLink::setFeature(const platform::HidHandlePtr& handle, const Report& report) {
    if (!handle) return false;
    if (handle->setFeature(report)) return true;
    // Interrupted before anything went out: sending again reaches the mouse once.
    return transient(handle->lastError()) && handle->setFeature(report);
}

bool DeviceLink::getFeature(const platform::HidHandlePtr& handle, Report& report) {
    if (!handle) return false;
    // getFeature overwrites report, so the request is kept: it is restored before the retry so the
    // same report id goes out again, and the id check below compares against it.
    const Report request = report;
    bool ok = handle->getFeature(report);
    if (!ok && transient(handle->lastError())) {
        report = request;
        ok = handle->getFeature(report);
    }
    if (!ok) return false;
    // A short reply or another report's would pass zeros or foreign bytes
    // off as the mouse's data.
    const auto length = handle->lastFeatureLength();
    // Without a known reply length only the report id is checked. Example: a 5-byte reply to an
    // 8-byte request fails here even though the call itself succeeded.
    return report[0] == request[0] && (!length || *length == report.size());
}

bool DeviceLink::pastLimit(uint64_t startMs) {
    // At 5000 ms or more since the start the flag is set, so a caller can tell a timeout from a
    // failed chunk.
    if (clock_.nowMs() - startMs < kTransferLimitMs) return false;
    lastTransferTimedOut_ = true;
    return true;
}

bool DeviceLink::connectedNodePresent() {
    // With no interface opened there is nothing to lose, so the check passes.
    if (connection_.Path.empty()) return true;
    const auto paths = hid_->enumerate();
    if (std::find(paths.begin(), paths.end(), connection_.Path) == paths.end()) return false;
    platform::HidAttributes attributes;
    // Without a command handle only the listing counts; with one, its attributes must still be
    // readable.
    return !connection_.CommandHandle || connection_.CommandHandle->attributes(attributes);
}

void DeviceLink::setIds(uint32_t vendorId, uint32_t productId) {
    connection_.VendorId = vendorId;
    connection_.ProductId = productId;
}

int DeviceLink::CountHidInterfaces() {
    int count = 0;
    for (const auto& path : hid_->enumerate())
        if (hid_->open(path, platform::HidAccess::Query)) ++count;  // closed again at once
    return count;
}

// Every listed interface is visited, not just the first match, so when several qualify the last
// one's path and lengths end up in connection_.
bool DeviceLink::OpenMouse(uint32_t vendorId, uint32_t productId) {
    bool found = false;
    for (const auto& path : hid_->enumerate()) {
        platform::HidHandlePtr query = hid_->open(path, platform::HidAccess::Query);
        if (!query) continue;
        platform::HidAttributes attributes;
        platform::HidCaps caps;
        // An interface whose attributes or capabilities cannot be read is skipped.
        if (!query->attributes(attributes) || !query->capabilities(caps)) continue;
        if (caps.featureReportByteLength != kAcceptedFeatureLength || attributes.vendorId != vendorId ||
            attributes.productId != productId)
            continue;

        if (probes_.opensNotifyHandle) {
            // The new handle is opened outside the lock; under it, a read pending on the old
            // handle is cancelled before that handle is replaced, so the reader thread does not
            // stay blocked on it.
            auto notify = hid_->open(path, platform::HidAccess::ReadWrite);
            std::lock_guard lock(notifyMutex_);
            if (connection_.NotifyHandle) connection_.NotifyHandle->cancelRead();
            connection_.NotifyHandle = std::move(notify);
            connection_.InputReportLength = caps.inputReportByteLength;
        } else {
            connection_.InputReportLength = caps.inputReportByteLength;
        }
        connection_.FeatureReportLength = caps.featureReportByteLength;
        connection_.VendorId = attributes.vendorId;
        connection_.ProductId = attributes.productId;
        connection_.Path = path;
        found = true;

        // Both probes go to the same query handle; a probe that fails leaves any earlier
        // CommandHandle or ReplyHandle in place.
        if (setFeature(query, probes_.commandProbe)) connection_.CommandHandle = query;
        Report reply = probes_.replyProbe;
        const bool replyOk = probes_.replyProbeIsFetch ? getFeature(query, reply) : setFeature(query, reply);
        if (replyOk) connection_.ReplyHandle = query;
        // A query handle that became neither channel is closed here.
    }
    return found;
}

// Clearing Path makes connectedNodePresent pass until the next OpenMouse; the notify read is
// cancelled before the reset because the reader thread may still hold its own copy.
void DeviceLink::InvalidateHandles() {
    connection_.CommandHandle.reset();
    connection_.ReplyHandle.reset();
    connection_.Path.clear();
    std::lock_guard lock(notifyMutex_);
    if (connection_.NotifyHandle) connection_.NotifyHandle->cancelRead();
    connection_.NotifyHandle.reset();
}

bool DeviceLink::SendReport(const Report& report) {
    return setFeature(connection_.CommandHandle, report);
}

bool DeviceLink::SendCommand(uint8_t code, uint8_t p2, uint8_t p3, uint8_t p4, uint8_t p5) {
    // Bytes 6 and 7 of a command report are always zero.
    return SendReport({REPORT_COMMAND, code, p2, p3, p4, p5, 0x00, 0x00});
}

bool DeviceLink::SendDataChunk(const Chunk& data) {
    // Bytes after the report id start at zero; the seven chunk bytes fill bytes 1 to 7. Data go
    // out on ReplyHandle, not on CommandHandle.
    Report report{REPORT_DATA};
    std::copy(data.begin(), data.end(), report.begin() + 1);
    return setFeature(connection_.ReplyHandle, report);
}

bool DeviceLink::ReadDataChunk() {
    // Reset first, so a failed fetch leaves 0xFF bytes rather than the previous chunk's.
    chunk_.fill(0xFF);
    lastChunkArrived_ = false;
    Report report{REPORT_DATA};
    if (getFeature(connection_.ReplyHandle, report)) {
        std::copy(report.begin() + 1, report.end(), chunk_.begin());
        lastChunkArrived_ = true;
    }
    return lastChunkArrived_;
}

bool DeviceLink::hasNotifyHandle() const {
    std::lock_guard lock(notifyMutex_);
    return connection_.NotifyHandle != nullptr;
}

void DeviceLink::CancelNotificationRead() {
    std::lock_guard lock(notifyMutex_);
    if (connection_.NotifyHandle) connection_.NotifyHandle->cancelRead();
}

size_t DeviceLink::notificationLength() const {
    std::lock_guard lock(notifyMutex_);
    // Never shorter than one report, even when InputReportLength is still 0 before any interface
    // was opened.
    return std::max<size_t>(connection_.InputReportLength, kReportLength);
}

bool DeviceLink::ReadNotification(std::span<uint8_t> buffer) {
    platform::HidHandlePtr handle;
    {
        std::lock_guard lock(notifyMutex_);
        handle = connection_.NotifyHandle;
    }
    // The copy keeps the handle open while we block on it; invalidating
    // cancels the read instead of closing it under us.
    return handle && handle->readInput(buffer);
}

bool DeviceLink::ReadBlock(const Report& command, std::span<uint8_t> destination, bool showBusy) {
    // Everything is reset before the command goes out, so a refused command also leaves 0xFF bytes
    // and lastTransferComplete false.
    std::fill(destination.begin(), destination.end(), 0xFF);
    chunk_.fill(0xFF);
    lastTransferComplete_ = false;
    lastTransferTimedOut_ = false;
    const uint64_t start = clock_.nowMs();
    if (!SendReport(command)) return false;
    if (showBusy) host_.showBusy();
    // The limit is checked before each chunk, with the time since before the command was sent.
    for (size_t offset = 0; offset < destination.size(); offset += kChunkLength) {
        if (showBusy) host_.processPendingEvents();
        // After a lost reply the mouse's position in the block is unknown:
        // later chunks could land at the wrong offsets.
        if (pastLimit(start) || !ReadDataChunk()) return true;
        // Example: a 256-byte block takes 37 chunks; the last copies only 256 − 36·7 = 4 bytes.
        const size_t n = std::min(kChunkLength, destination.size() - offset);
        std::copy_n(chunk_.begin(), n, destination.begin() + static_cast<ptrdiff_t>(offset));
    }
    // Reached only when every chunk arrived in time; the true returned on the early exit above
    // means only that the command was accepted.
    lastTransferComplete_ = true;
    return true;
}

bool DeviceLink::WriteBlock(const Report& command, std::span<const uint8_t> source, bool showBusy) {
    // Filled once per write, so with a block shorter than seven bytes the unused bytes go out as
    // 0xFF.
    chunk_.fill(0xFF);
    lastTransferComplete_ = false;
    lastTransferTimedOut_ = false;
    const uint64_t start = clock_.nowMs();
    if (!SendReport(command)) return false;
    if (showBusy) host_.showBusy();
    for (size_t offset = 0; offset < source.size(); offset += kChunkLength) {
        if (showBusy) host_.processPendingEvents();
        // A short last chunk keeps the previous chunk's bytes behind the data.
        const size_t n = std::min(kChunkLength, source.size() - offset);
        std::copy_n(source.begin() + static_cast<ptrdiff_t>(offset), n, chunk_.begin());
        // Sending on after a lost chunk would store the rest at the wrong
        // offsets; the section keeps its old bytes and check instead.
        if (pastLimit(start) || !SendDataChunk(chunk_)) return true;
    }
    // Reached only when every chunk was sent in time.
    lastTransferComplete_ = true;
    return true;
}

}  // namespace device
