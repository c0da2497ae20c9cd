/*
 * Simulates the mouse's firmware as a device on a simulated HID system. The host sends a command
 * report with id 0x40 to start a read or write and then moves the data seven bytes per report with
 * id 0x41. The constructor lays the given image into EEPROM or flash, by kind, and keeps an active
 * copy of the parameter block that only reload commands refresh. All state is read and changed
 * under mutex_. Test hooks inject faults: refused commands, lost chunks, an unplug after a number
 * of reports, another identity and a latency; clearFaults removes them.
 */
#include "sim/pellis/PellisMouse.h"

#include <algorithm>

namespace sim {

namespace {

constexpr uint8_t REPORT_COMMAND = 0x40;
constexpr uint8_t REPORT_DATA = 0x41;

// Command codes, taken from byte 1 of a command report.
constexpr uint8_t RELOAD_RATE_BEGIN = 0x03;
constexpr uint8_t REGISTER_READ = 0x04;
constexpr uint8_t EEPROM_WRITE = 0x09;
constexpr uint8_t EEPROM_READ = 0x0B;
constexpr uint8_t FLASH_READ = 0x0E;
constexpr uint8_t FLASH_ERASE = 0x11;
constexpr uint8_t FLASH_WRITE = 0x12;
constexpr uint8_t IDENTITY = 0x16;
constexpr uint8_t RELOAD_RATE_END = 0x18;
constexpr uint8_t RELOAD = 0x19;

// Data bytes per data report, after the report id byte.
constexpr size_t kChunkSize = 7;
constexpr size_t kNameTableSize = 1024;
// Parameter B is bytes 27..31 of the block; the flash kind also keeps a copy of it at
// kParameterBCopy.
constexpr size_t kParameterB = 27;
constexpr size_t kParameterBLength = 5;
constexpr size_t kUserBreathLength = 4;

// Variant 0x1D keeps these four bytes at 89, any other variant at 32.
size_t UserBreathOffset(uint8_t variantCode) {
    return variantCode == 0x1D ? 89 : 32;
}

}  // namespace

bool PellisMouse::ChunkLoss::covers(uint32_t index) const {
    // Lost chunks: every every-th chunk (every 3 loses indexes 2, 5, 8 ...) and each index in
    // first..first+count-1; index - first is computed only once index >= first, so it cannot wrap.
    if (every != 0 && (index + 1) % every == 0) return true;
    return index >= first && index - first < count;
}

PellisMouse::Options PellisMouse::EepromOptions(uint8_t variantCode, uint8_t optionByte) {
    Options o;
    o.kind = Kind::Eeprom;
    // The kind code becomes byte 5 of the default identity.
    o.kindCode = 0x50;
    o.variantCode = variantCode;
    o.optionByte = optionByte;
    return o;
}

PellisMouse::Options PellisMouse::FlashOptions(uint8_t variantCode, uint8_t optionByte) {
    Options o;
    o.kind = Kind::Flash;
    o.kindCode = 0xA0;
    o.variantCode = variantCode;
    o.optionByte = optionByte;
    return o;
}

PellisMouse::PellisMouse(platform::SimulatedHidSystem& system, std::span<const uint8_t> data,
                         Options options)
    : system_(system),
      options_(options),
      eeprom_(kBlockSize, 0xFF),
      flash_(kFlashSize, 0xFF),
      registers_(0x10000, 0x00) {
    // A shorter image is padded with 0xFF and a longer one is cut at kDataSize.
    std::vector<uint8_t> full(kDataSize, 0xFF);
    std::copy_n(data.begin(), std::min(data.size(), kDataSize), full.begin());
    const auto block = std::span<const uint8_t>(full).first(kBlockSize);
    if (options_.kind == Kind::Eeprom) {
        std::copy(block.begin(), block.end(), eeprom_.begin());
    } else {
        // Flash kind: block at kBlockAddress, the next 1024 bytes as the name table, the rest at
        // kMacroAddress, plus copies of parameter B and the variant's four bytes.
        std::copy(block.begin(), block.end(), flash_.begin() + kBlockAddress);
        std::copy_n(full.begin() + kBlockSize, kNameTableSize, flash_.begin() + kNameTableAddress);
        std::copy(full.begin() + kBlockSize + kNameTableSize, full.end(),
                  flash_.begin() + kMacroAddress);
        std::copy_n(block.begin() + kParameterB, kParameterBLength,
                    flash_.begin() + kParameterBCopy);
        std::copy_n(block.begin() + UserBreathOffset(options_.variantCode), kUserBreathLength,
                    flash_.begin() + kUserBreathCopy);
    }
    // The active block starts as the given block, as after a reload.
    active_.assign(block.begin(), block.end());
    registers_[kRegChipMark] = 0xAF;
    registers_[kRegOptions] = options_.optionByte;
    registers_[kRegFlashType] = options_.flashType;
    identity_ = defaultIdentity();
}

std::array<uint8_t, 7> PellisMouse::defaultIdentity() const {
    return {0x01, 0x00, 0x00, options_.variantCode, 0x00, options_.kindCode, 0x00};
}

platform::HidAttributes PellisMouse::attributes() const {
    return {options_.vendorId, options_.productId, 0x0100};
}

platform::HidCaps PellisMouse::capabilities() const {
    return {8, 0, options_.featureReportLength};
}

// Malformed reports (wrong length, unknown report id or command, addresses
// outside the space, a command of the other memory kind) are refused and
// change nothing. A data report with no write in progress is accepted and
// dropped: that is how the host tests the reply channel. A fetch with no
// read in progress is refused. A new command ends the transfer in progress.
bool PellisMouse::setFeature(std::span<const uint8_t> report) {
    // The latency is read under the lock but slept without it, so other calls are not held up by
    // the sleep.
    uint32_t latency = 0;
    {
        std::lock_guard lock(mutex_);
        latency = latencyMs_;
    }
    if (latency != 0) system_.clock().sleepMs(latency);

    bool ok = false;
    bool unplug = false;
    {
        std::lock_guard lock(mutex_);
        // Only a report of exactly the configured length, at least 8, is handled, and only its
        // first 8 bytes are read; every report, valid or not, counts towards an unplug.
        if (report.size() == options_.featureReportLength && report.size() >= 8) {
            const auto head = report.first<8>();
            if (head[0] == REPORT_COMMAND) ok = handleCommand(head);
            if (head[0] == REPORT_DATA) ok = handleDataWrite(head);
        }
        unplug = countReport();
    }
    // Called outside the lock, because it takes the lock itself.
    if (unplug) disappear();
    return ok;
}

bool PellisMouse::getFeature(std::span<uint8_t> report) {
    uint32_t latency = 0;
    {
        std::lock_guard lock(mutex_);
        latency = latencyMs_;
    }
    if (latency != 0) system_.clock().sleepMs(latency);

    bool ok = false;
    bool unplug = false;
    {
        std::lock_guard lock(mutex_);
        if (report.size() == options_.featureReportLength && report.size() >= 8 &&
            report[0] == REPORT_DATA)
            ok = fetchData(report);
        unplug = countReport();
    }
    if (unplug) disappear();
    return ok;
}

void PellisMouse::startRead(std::span<const uint8_t> bytes) {
    // The reply is copied, so later fetches see the bytes as they were at the command.
    reply_.assign(bytes.begin(), bytes.end());
    transferLength_ = bytes.size();
    transferDone_ = 0;
    chunkIndex_ = 0;
    // An empty read starts no transfer, so the next fetch is refused.
    transfer_ = bytes.empty() ? Transfer::None : Transfer::Read;
}

bool PellisMouse::handleCommand(std::span<const uint8_t, 8> r) {
    const uint8_t code = r[1];
    // Permanent refusals come first; one-off refusals count down and are erased at zero, so
    // refuseNext(code, 2) fails two commands and lets the third through. Both return before the
    // transfer in progress is touched.
    if (refused_.contains(code)) return false;
    if (auto next = refuseNext_.find(code); next != refuseNext_.end()) {
        if (--next->second == 0) refuseNext_.erase(next);
        return false;
    }
    // Address in bytes 2..3 and length in bytes 4..5, high byte first.
    const auto address16 = static_cast<size_t>(r[2] << 8 | r[3]);
    const auto length16 = static_cast<size_t>(r[4] << 8 | r[5]);
    const bool eeprom = options_.kind == Kind::Eeprom;

    auto startWrite = [&](Space space, size_t address, size_t length) {
        writeSpace_ = space;
        writeAddress_ = address;
        transferLength_ = length;
        transferDone_ = 0;
        chunkIndex_ = 0;
        transfer_ = length == 0 ? Transfer::None : Transfer::Write;
    };

    // Every command past the refusals ends the transfer in progress, before its code is checked.
    transfer_ = Transfer::None;
    switch (code) {
        case REGISTER_READ: {
            // The host takes the first byte; the rest of the chunk is padding.
            const std::array<uint8_t, 7> reply{registers_[address16], 0, 0, 0, 0, 0, 0};
            startRead(reply);
            return true;
        }
        case IDENTITY:
            startRead(identity_);
            return true;
        case EEPROM_READ:
            // Only the low address byte counts: the block is the whole space.
            if (!eeprom || r[3] + length16 > kBlockSize) return false;
            startRead(std::span<const uint8_t>(eeprom_).subspan(r[3], length16));
            return true;
        case EEPROM_WRITE:
            if (!eeprom || r[3] + length16 > kBlockSize) return false;
            startWrite(Space::Eeprom, r[3], length16);
            return true;
        case FLASH_READ:
            if (eeprom || address16 + length16 > kFlashSize) return false;
            startRead(std::span<const uint8_t>(flash_).subspan(address16, length16));
            return true;
        case FLASH_WRITE:
            if (eeprom || address16 + length16 > kFlashSize) return false;
            startWrite(Space::Flash, address16, length16);
            return true;
        case FLASH_ERASE: {
            // The sector is byte 2 times 256, so 0x10 erases from 0x1000, and it must fall on a
            // kSectorSize boundary; erasing sets every byte of the sector to 0xFF.
            const size_t sector = static_cast<size_t>(r[2]) << 8;
            if (eeprom || sector % kSectorSize != 0) return false;
            std::fill_n(flash_.begin() + static_cast<std::ptrdiff_t>(sector), kSectorSize, 0xFF);
            ++eraseCount_;
            return true;
        }
        case RELOAD:
            // A plain reload also cancels a rate reload that was begun.
            active_ = parameterBlockLocked();
            ++reloadCount_;
            rateReloadBegun_ = false;
            return true;
        case RELOAD_RATE_BEGIN:
            rateReloadBegun_ = true;
            return true;
        case RELOAD_RATE_END:
            // Only an end after a begin reloads; an end alone is accepted and changes nothing.
            if (rateReloadBegun_) {
                active_ = parameterBlockLocked();
                ++rateReloadCount_;
            }
            rateReloadBegun_ = false;
            return true;
        default:
            return false;
    }
}

// A lost chunk still moves the transfer on, as the host goes on with the
// next chunk: only that chunk's bytes are missing.
bool PellisMouse::handleDataWrite(std::span<const uint8_t, 8> r) {
    if (transfer_ != Transfer::Write) return true;
    // The last chunk may be short: a length of 10 moves 7 bytes, then 3.
    const size_t n = std::min(kChunkSize, transferLength_ - transferDone_);
    const bool lost = loss_.covers(chunkIndex_++);
    if (!lost) {
        for (size_t i = 0; i < n; ++i) {
            const size_t at = writeAddress_ + transferDone_ + i;
            if (writeSpace_ == Space::Eeprom)
                eeprom_[at] = r[1 + i];
            else
                flash_[at] &= r[1 + i];  // programming clears bits only
        }
    }
    transferDone_ += n;
    if (transferDone_ == transferLength_) transfer_ = Transfer::None;
    return !lost;
}

bool PellisMouse::fetchData(std::span<uint8_t> report) {
    if (transfer_ != Transfer::Read) return false;
    const size_t n = std::min(kChunkSize, transferLength_ - transferDone_);
    const bool lost = loss_.covers(chunkIndex_++);
    if (!lost) {
        // Zero fill pads a short last chunk; a lost chunk leaves the report untouched.
        std::fill(report.begin() + 1, report.end(), 0x00);
        std::copy_n(reply_.begin() + static_cast<std::ptrdiff_t>(transferDone_), n,
                    report.begin() + 1);
    }
    transferDone_ += n;
    if (transferDone_ == transferLength_) transfer_ = Transfer::None;
    return !lost;
}

std::vector<uint8_t> PellisMouse::parameterBlockLocked() const {
    if (options_.kind == Kind::Eeprom) return eeprom_;
    // For flash the block is read from flash memory, so host writes there show up at the next
    // reload.
    return {flash_.begin() + kBlockAddress, flash_.begin() + kBlockAddress + kBlockSize};
}

bool PellisMouse::countReport() {
    // True once, on the report that brings the count to zero; the countdown is then gone.
    if (!reportsUntilUnplug_) return false;
    if (--*reportsUntilUnplug_ != 0) return false;
    reportsUntilUnplug_.reset();
    return true;
}

void PellisMouse::disappear() {
    {
        std::lock_guard lock(mutex_);
        // Any transfer and begun rate reload end before the device is unplugged.
        transfer_ = Transfer::None;
        rateReloadBegun_ = false;
    }
    system_.unplug(this);
}

std::vector<uint8_t> PellisMouse::parameterBlock() const {
    std::lock_guard lock(mutex_);
    return parameterBlockLocked();
}

std::vector<uint8_t> PellisMouse::flash(uint16_t address, size_t length) const {
    std::lock_guard lock(mutex_);
    // The length is clipped at the end of flash: address kFlashSize - 4 with length 10 gives 4
    // bytes.
    const size_t n = std::min(length, kFlashSize - address);
    return {flash_.begin() + address, flash_.begin() + address + static_cast<std::ptrdiff_t>(n)};
}

// Copies plainly, without the bit clearing of host flash writes; the length is clipped at the end
// of flash.
void PellisMouse::writeFlash(uint16_t address, std::span<const uint8_t> bytes) {
    std::lock_guard lock(mutex_);
    std::copy_n(bytes.begin(), std::min(bytes.size(), kFlashSize - address),
                flash_.begin() + address);
}

void PellisMouse::writeEeprom(uint8_t address, std::span<const uint8_t> bytes) {
    std::lock_guard lock(mutex_);
    // The length is clipped at the end of the block.
    std::copy_n(bytes.begin(), std::min(bytes.size(), kBlockSize - address),
                eeprom_.begin() + address);
}

uint8_t PellisMouse::registerValue(uint16_t address) const {
    std::lock_guard lock(mutex_);
    return registers_[address];
}

void PellisMouse::setRegister(uint16_t address, uint8_t value) {
    std::lock_guard lock(mutex_);
    registers_[address] = value;
}

std::vector<uint8_t> PellisMouse::activeBlock() const {
    std::lock_guard lock(mutex_);
    // The block as it stood at the last reload.
    return active_;
}

unsigned PellisMouse::reloadCount() const {
    std::lock_guard lock(mutex_);
    return reloadCount_;
}

unsigned PellisMouse::rateReloadCount() const {
    std::lock_guard lock(mutex_);
    return rateReloadCount_;
}

unsigned PellisMouse::eraseCount() const {
    std::lock_guard lock(mutex_);
    return eraseCount_;
}

void PellisMouse::refuseCommand(uint8_t code, bool refuse) {
    std::lock_guard lock(mutex_);
    if (refuse)
        refused_.insert(code);
    else
        refused_.erase(code);
}

void PellisMouse::refuseNext(uint8_t code, unsigned times) {
    std::lock_guard lock(mutex_);
    // Zero removes the count; any other number replaces it.
    if (times == 0)
        refuseNext_.erase(code);
    else
        refuseNext_[code] = times;
}

void PellisMouse::loseChunks(ChunkLoss loss) {
    std::lock_guard lock(mutex_);
    loss_ = loss;
}

void PellisMouse::unplugAfterReports(unsigned reports) {
    {
        std::lock_guard lock(mutex_);
        // Any earlier countdown is dropped; zero unplugs at once, outside the lock.
        reportsUntilUnplug_.reset();
        if (reports != 0) {
            reportsUntilUnplug_ = reports;
            return;
        }
    }
    disappear();
}

void PellisMouse::setIdentity(const std::array<uint8_t, 7>& identity) {
    std::lock_guard lock(mutex_);
    identity_ = identity;
}

void PellisMouse::setLatencyMs(uint32_t ms) {
    std::lock_guard lock(mutex_);
    latencyMs_ = ms;
}

// Memory, registers and counters are kept; only the faults, identity and latency go back.
void PellisMouse::clearFaults() {
    std::lock_guard lock(mutex_);
    refused_.clear();
    refuseNext_.clear();
    loss_ = {};
    reportsUntilUnplug_.reset();
    identity_ = defaultIdentity();
    latencyMs_ = 0;
}

std::shared_ptr<PellisMouse> plugPellisMouse(platform::SimulatedHidSystem& system,
                                             std::span<const uint8_t> data,
                                             PellisMouse::Options options) {
    // Plugs the new device in and returns a shared handle for tests.
    auto mouse = std::make_shared<PellisMouse>(system, data, options);
    system.plug(mouse);
    return mouse;
}

}  // namespace sim
