/*
 * Tests the simulated Pellis mouse in its two kinds, EEPROM and flash, by calling setFeature and
 * getFeature directly on the device object without a handle. Each test plugs a fresh mouse whose
 * data byte i holds i mod 256, so expected values read back as offsets. The tests cover flash
 * erase and programming, which memory commands each kind accepts, registers and identity, the
 * reload commands, and the fault hooks.
 */
#include "sim/pellis/PellisMouse.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Report = std::vector<uint8_t>;

// The bus runs on a virtual clock, so latency and unplugging are measured without real waiting.
class PellisMouseTest : public ::testing::Test {
protected:
    platform::VirtualClock clock;
    platform::SimulatedHidSystem hid{clock};

    // The data holds i mod 256 at offset i. Plugging again replaces `mouse` with a new device.
    std::shared_ptr<sim::PellisMouse> plug(sim::PellisMouse::Options options) {
        std::vector<uint8_t> data(sim::PellisMouse::kDataSize);
        for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i);
        mouse = sim::plugPellisMouse(hid, data, options);
        return mouse;
    }
    bool command(Report r) { return mouse->setFeature(r); }
    // Prepends id 0x41 and zero-pads to 8 bytes, so an empty vector still sends a full data
    // report.
    bool send(Report data) {
        data.insert(data.begin(), 0x41);
        data.resize(8, 0x00);
        return mouse->setFeature(data);
    }
    // One fetch; empty when refused.
    Report fetch() {
        // A reply comes back as its 7 bytes without the id.
        Report r{0x41, 0, 0, 0, 0, 0, 0, 0};
        if (!mouse->getFeature(r)) return {};
        return Report(r.begin() + 1, r.end());
    }
    std::shared_ptr<sim::PellisMouse> mouse;
};

}  // namespace

TEST_F(PellisMouseTest, FlashIsErasedBySectorAndWritesOnlyClearBits) {
    plug(sim::PellisMouse::FlashOptions());
    // The flash starts with copies of the data: 0x7000 holds data bytes 27 to 31, 0x7005 holds 32
    // to 35, and 0x8000 starts with data byte 1280, which reads 0x00 and 0x01.
    EXPECT_EQ(mouse->flash(0x7000, 5), (Report{27, 28, 29, 30, 31}))
        << "parameter B copy from the block";
    EXPECT_EQ(mouse->flash(0x7005, 4), (Report{32, 33, 34, 35})) << "':' user breath copy";
    EXPECT_EQ(mouse->flash(0x8000, 2), (Report{0x00, 0x01}))
        << "macro block 0 is data byte 1280 on";

    // Without an erase, 0x0F over 0xF0 gives 0x00.
    mouse->writeFlash(0x9000, Report{0xF0});
    // Program 0x12 takes the address in parameters 2 and 3 and the length in 4 and 5. Programming
    // only clears bits, so 0xF0 AND 0x0F gives 0x00.
    ASSERT_TRUE(command({0x40, 0x12, 0x90, 0x00, 0x00, 0x01, 0, 0}));
    ASSERT_TRUE(send({0x0F}));
    EXPECT_EQ(mouse->flash(0x9000, 1), Report{0x00});

    // Erase 0x11 at 0x9000 sets the whole 0x1000-byte sector to 0xFF. After that, programming 0x0F
    // reads back as 0x0F.
    ASSERT_TRUE(command({0x40, 0x11, 0x90, 0x00, 0, 0, 0, 0}));
    EXPECT_EQ(mouse->flash(0x9000, 0x1000), Report(0x1000, 0xFF));
    EXPECT_NE(mouse->flash(0xA000, 1), Report{0xFF}) << "the next sector is untouched";
    ASSERT_TRUE(command({0x40, 0x12, 0x90, 0x00, 0x00, 0x01, 0, 0}));
    ASSERT_TRUE(send({0x0F}));
    EXPECT_EQ(mouse->flash(0x9000, 1), Report{0x0F});
    // 0x9800 is not a multiple of 0x1000, so that erase is refused and the count stays at 1.
    EXPECT_FALSE(command({0x40, 0x11, 0x98, 0x00, 0, 0, 0, 0})) << "not a sector start";
    EXPECT_EQ(mouse->eraseCount(), 1u);
}

TEST_F(PellisMouseTest, EachKindAnswersOnlyItsOwnMemoryCommands) {
    struct Case {
        Report command;
        bool eeprom, flash;
    };
    // Each case records whether the EEPROM kind and the flash kind accept it. An EEPROM range must
    // end by 0x100, so 0xF0 + 0x10 fits and 0xF0 + 0x11 does not. A flash range must end by
    // 0x10000, so 0xFF01 + 0x100 is refused.
    const Case cases[] = {
        {{0x40, 0x0B, 0x00, 0x00, 0x01, 0x00, 0, 0}, true, false},
        {{0x40, 0x09, 0x00, 0xF0, 0x00, 0x10, 0, 0}, true, false},
        {{0x40, 0x0B, 0x00, 0xF0, 0x00, 0x11, 0, 0}, false, false},  // past the block
        {{0x40, 0x0E, 0x60, 0x00, 0x01, 0x00, 0, 0}, false, true},
        {{0x40, 0x12, 0xFF, 0x00, 0x01, 0x00, 0, 0}, false, true},
        {{0x40, 0x0E, 0xFF, 0x01, 0x01, 0x00, 0, 0}, false, false},  // past the flash
        {{0x40, 0x11, 0x60, 0x00, 0x00, 0x00, 0, 0}, false, true},
        {{0x40, 0x16, 0, 0, 0, 0, 0, 0}, true, true},
        {{0x40, 0x04, 0x90, 0xE7, 0, 0, 0, 0}, true, true},
        {{0x40, 0x19, 0, 0, 0, 0, 0, 0}, true, true},
        {{0x40, 0x07, 0, 0, 0, 0, 0, 0}, false, false},  // not a command of this family
    };
    // Each kind gets a freshly plugged mouse, and the trace names the report and the kind on
    // failure.
    for (const bool eeprom : {true, false}) {
        plug(eeprom ? sim::PellisMouse::EepromOptions() : sim::PellisMouse::FlashOptions());
        for (const Case& c : cases) {
            SCOPED_TRACE(platform::hexBytes(c.command) + (eeprom ? " EEPROM" : " Flash"));
            EXPECT_EQ(command(c.command), eeprom ? c.eeprom : c.flash);
        }
    }
}

// The two option values show up as identity byte 3 (0x1D) and register 0x90E4 (0x0C), while
// register 0x90E7 answers 0xAF.
TEST_F(PellisMouseTest, RegistersIdentityAndTheReplyProbe) {
    auto options = sim::PellisMouse::EepromOptions(0x1D, 0x0C);
    plug(options);
    EXPECT_TRUE(send({})) << "a data report with nothing to write is taken";
    EXPECT_TRUE(fetch().empty()) << "a fetch with nothing to read is refused";
    command({0x40, 0x04, 0x90, 0xE7, 0, 0, 0, 0});
    EXPECT_EQ(fetch().front(), 0xAF);
    command({0x40, 0x04, 0x90, 0xE4, 0, 0, 0, 0});
    EXPECT_EQ(fetch().front(), 0x0C);
    command({0x40, 0x16, 0, 0, 0, 0, 0, 0});
    const Report identity = fetch();
    EXPECT_EQ(identity[3], 0x1D);
    EXPECT_EQ(identity[5], 0x50);
    // Read 0x0B at 0x53 (83) with length 6 returns data bytes 83 to 88, then one byte of zero
    // padding.
    command({0x40, 0x0B, 0x00, 0x53, 0x00, 0x06, 0, 0});
    EXPECT_EQ(fetch(), (Report{83, 84, 85, 86, 87, 88, 0}));
}

TEST_F(PellisMouseTest, ReloadsTakeTheStoredBlockAndTheRateReloadNeedsBothHalves) {
    plug(sim::PellisMouse::EepromOptions());
    mouse->writeEeprom(28, Report{0x01});
    // 0x18 alone does not reload, so the active block keeps its plugged value 28 at offset 28 even
    // though memory now holds 0x01 there.
    command({0x40, 0x18, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(mouse->rateReloadCount(), 0u);
    EXPECT_EQ(mouse->activeBlock()[28], 28);
    // After 0x03 with 1 in parameter 3, a following 0x18 counts one rate reload and copies the
    // stored 0x01 into the active block.
    command({0x40, 0x03, 0x00, 0x01, 0, 0, 0, 0});
    command({0x40, 0x18, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(mouse->rateReloadCount(), 1u);
    EXPECT_EQ(mouse->activeBlock()[28], 0x01);
    // Full reload 0x19 picks up the stored 0x99 at offset 0.
    mouse->writeEeprom(0, Report{0x99});
    command({0x40, 0x19, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(mouse->reloadCount(), 1u);
    EXPECT_EQ(mouse->activeBlock()[0], 0x99);
}

TEST_F(PellisMouseTest, FaultsRefuseLoseUnplugAndDelay) {
    plug(sim::PellisMouse::FlashOptions());
    // The next two 0x16 commands are refused, and the third passes.
    mouse->refuseNext(0x16, 2);
    EXPECT_FALSE(command({0x40, 0x16, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(command({0x40, 0x16, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(command({0x40, 0x16, 0, 0, 0, 0, 0, 0}));

    // A 21-byte read takes three chunks. The second is lost, and the third still carries transfer
    // bytes 14 to 20.
    mouse->loseChunks({.every = 2});
    command({0x40, 0x0E, 0x60, 0x00, 0x00, 0x15, 0, 0});
    EXPECT_FALSE(fetch().empty());
    EXPECT_TRUE(fetch().empty()) << "every second chunk is lost";
    EXPECT_EQ(fetch(), (Report{14, 15, 16, 17, 18, 19, 20})) << "the transfer moved on";
    mouse->clearFaults();

    // Latency is charged per report on the virtual clock, so one command advances it by 3 ms.
    mouse->setLatencyMs(3);
    const uint64_t before = clock.nowMs();
    command({0x40, 0x19, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(clock.nowMs() - before, 3u);

    mouse->setIdentity({0, 0, 0, 0x3A, 0, 0x99, 0});
    command({0x40, 0x16, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(fetch()[5], 0x99);

    // The mouse stays plugged until its second report, then leaves the bus.
    mouse->unplugAfterReports(2);
    EXPECT_TRUE(hid.isPlugged(mouse.get()));
    command({0x40, 0x19, 0, 0, 0, 0, 0, 0});
    command({0x40, 0x19, 0, 0, 0, 0, 0, 0});
    EXPECT_FALSE(hid.isPlugged(mouse.get()));
}
