#pragma once
// A simulated Pellis mouse: the firmware pellisdesk talks to. It answers the
// 8-byte feature reports (0x40 commands, 0x41 data chunks) from a 64 KiB
// controller register space and, by its memory kind, either a 256-byte
// EEPROM parameter block or a 64 KiB flash map (parameter block at 0x6000,
// name table at 0x6400, parameter B and user breath copies at 0x7000 and
// 0x7005, macro blocks from 0x8000). Flash behaves as flash: an erase sets a
// 4 KiB sector to 0xFF and a write can only clear bits, so a write without
// its erase shows up as wrong data.
//
// Beyond what the program relies on, it offers faults for tests: refused
// commands, lost chunks, unplugging in the middle of a transfer, a wrong
// identity and a delay per report. Thread safety as the Orvan mouse: the
// system calls it under its own lock; accessors lock the mouse.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "common/platform/hid/SimulatedHidSystem.h"

namespace sim {

class PellisMouse final : public platform::SimulatedHidDevice,
                          public std::enable_shared_from_this<PellisMouse> {
public:
    static constexpr size_t kBlockSize = 256;
    static constexpr size_t kFlashSize = 0x10000;
    static constexpr size_t kSectorSize = 0x1000;
    static constexpr uint16_t kBlockAddress = 0x6000;
    static constexpr uint16_t kNameTableAddress = 0x6400;
    static constexpr uint16_t kParameterBCopy = 0x7000;
    static constexpr uint16_t kUserBreathCopy = 0x7005;
    static constexpr uint16_t kMacroAddress = 0x8000;
    static constexpr size_t kDataSize = 34048;  // block, name table, 32 macro blocks

    static constexpr uint16_t kRegChipMark = 0x90E7;  // 0xAF on this family
    static constexpr uint16_t kRegOptions = 0x90E4;
    static constexpr uint16_t kRegFlashType = 0x0008;

    enum class Kind { Eeprom, Flash };

    struct Options {
        uint16_t vendorId = 0x1BCF;
        uint16_t productId = 0x08A6;
        uint16_t featureReportLength = 8;
        Kind kind = Kind::Flash;
        uint8_t variantCode = 0x3A;  // identity byte 3
        // Identity byte 5: 0x50 for EEPROM, 0xA0 / 0xA5 / 0xAA for Flash.
        uint8_t kindCode = 0xA0;
        // Register 0x90E4; bits 3..2 tell where the ids are.
        uint8_t optionByte = 0x00;
        // Register 0x0008: 0xC8 for the 64 KiB part, 0x9D for the 32 KiB one.
        uint8_t flashType = 0xC8;
    };
    static Options EepromOptions(uint8_t variantCode = 0x3A, uint8_t optionByte = 0x04);
    static Options FlashOptions(uint8_t variantCode = 0x3A, uint8_t optionByte = 0x00);

    // Which data reports of each transfer get lost, by chunk index from 0.
    struct ChunkLoss {
        uint32_t every = 0;
        uint32_t first = 0;
        uint32_t count = 0;
        bool covers(uint32_t index) const;
    };

    // `data` in the default data layout (missing bytes are 0xFF) fills the
    // parameter block and, in the Flash kind, the name table, the macro
    // blocks and the two copies taken from the block.
    PellisMouse(platform::SimulatedHidSystem& system, std::span<const uint8_t> data,
                Options options);

    // platform::SimulatedHidDevice
    platform::HidAttributes attributes() const override;
    platform::HidCaps capabilities() const override;
    bool setFeature(std::span<const uint8_t> report) override;
    bool getFeature(std::span<uint8_t> report) override;

    // State, copied under the mouse's lock.
    std::vector<uint8_t> parameterBlock() const;  // EEPROM, or flash at 0x6000
    std::vector<uint8_t> flash(uint16_t address, size_t length) const;
    void writeFlash(uint16_t address, std::span<const uint8_t> bytes);  // plain store, for set-up
    void writeEeprom(uint8_t address, std::span<const uint8_t> bytes);
    uint8_t registerValue(uint16_t address) const;
    void setRegister(uint16_t address, uint8_t value);
    // The parameters in force: the block as of the last reload.
    std::vector<uint8_t> activeBlock() const;
    unsigned reloadCount() const;      // 0x19
    unsigned rateReloadCount() const;  // 0x03 followed by 0x18
    unsigned eraseCount() const;

    // Faults.
    void refuseCommand(uint8_t code, bool refuse = true);
    // Refuses only the next `times` commands with this code.
    void refuseNext(uint8_t code, unsigned times = 1);
    void loseChunks(ChunkLoss loss);
    // After `reports` more feature reports the mouse unplugs itself (0: at once).
    void unplugAfterReports(unsigned reports);
    void setIdentity(const std::array<uint8_t, 7>& identity);
    void setLatencyMs(uint32_t ms);
    void clearFaults();

private:
    enum class Transfer { None, Read, Write };
    enum class Space { Eeprom, Flash };

    bool handleCommand(std::span<const uint8_t, 8> report);
    bool handleDataWrite(std::span<const uint8_t, 8> report);
    bool fetchData(std::span<uint8_t> report);
    void startRead(std::span<const uint8_t> bytes);
    std::array<uint8_t, 7> defaultIdentity() const;
    std::vector<uint8_t> parameterBlockLocked() const;
    bool countReport();
    void disappear();

    platform::SimulatedHidSystem& system_;
    const Options options_;

    mutable std::mutex mutex_;
    std::vector<uint8_t> eeprom_;
    std::vector<uint8_t> flash_;
    std::vector<uint8_t> registers_;
    std::vector<uint8_t> active_;
    unsigned reloadCount_ = 0;
    unsigned rateReloadCount_ = 0;
    unsigned eraseCount_ = 0;
    bool rateReloadBegun_ = false;

    Transfer transfer_ = Transfer::None;
    Space writeSpace_ = Space::Eeprom;
    std::vector<uint8_t> reply_;
    size_t writeAddress_ = 0;
    size_t transferLength_ = 0;
    size_t transferDone_ = 0;
    uint32_t chunkIndex_ = 0;

    std::set<uint8_t> refused_;
    std::map<uint8_t, unsigned> refuseNext_;
    ChunkLoss loss_;
    std::optional<unsigned> reportsUntilUnplug_;
    std::array<uint8_t, 7> identity_{};
    uint32_t latencyMs_ = 0;
};

// Creates a mouse and plugs it in.
std::shared_ptr<PellisMouse> plugPellisMouse(platform::SimulatedHidSystem& system,
                                             std::span<const uint8_t> data,
                                             PellisMouse::Options options);

}  // namespace sim
