/*
 * Tests PellisDevice's commands and the DeviceLink it uses, against a simulated Pellis mouse on a
 * virtual clock with the traffic log kept. plug() fills the mouse's data with bytes equal to their
 * index mod 256, so a read returns values equal to its offsets. open() opens the mouse by vendor
 * and product id and clears the log, so each test sees only its own commands. Commands are
 * compared as the "set 40 ..." feature reports the bus logged.
 */
#include "pellisdesk/device/PellisDevice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/platform/clock/Clock.h"
#include "common/platform/hid/SimulatedHidSystem.h"
#include "pellisdesk/device/PellisCommands.h"
#include "sim/orvan/OtherHidDevice.h"
#include "sim/pellis/PellisMouse.h"

namespace {

class PellisDeviceTest : public ::testing::Test {
protected:
    platform::VirtualClock clock;
    std::shared_ptr<platform::SimulatedHidSystem> hid =
        std::make_shared<platform::SimulatedHidSystem>(clock, platform::TrafficLog::Kept);
    // The link is built with pellis::kProbes, the probes opening sends.
    device::DeviceLink link{hid, device::quietHost(), pellis::kProbes};
    pellis::PellisDevice pellis{link};

    // A mouse whose data bytes count 0, 1, 2, ... (mod 256).
    std::shared_ptr<sim::PellisMouse> plug(sim::PellisMouse::Options options) {
        std::vector<uint8_t> data(sim::PellisMouse::kDataSize);
        // Data byte i holds i mod 256, e.g. byte 87 holds 87 (0x57).
        for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i);
        return sim::plugPellisMouse(*hid, data, options);
    }
    void open() {
        ASSERT_TRUE(link.OpenMouse(0x1BCF, 0x08A6));
        ASSERT_TRUE(link.usable());
        // Clears the opening probes so logs start with the test's own commands.
        hid->clearTraffic();
    }
};

}  // namespace

TEST_F(PellisDeviceTest, OpeningSendsBothProbesAndOpensNoNotifyHandle) {
    plug(sim::PellisMouse::FlashOptions());
    ASSERT_TRUE(link.OpenMouse(0x1BCF, 0x08A6));
    // Opening sends one "40" and one "41" report, in that order.
    EXPECT_EQ(hid->featureLog(), (std::vector<std::string>{"set 40 04 00 11 00 01 00 00",
                                                           "set 41 00 00 00 00 00 00 00"}));
    EXPECT_TRUE(link.usable());
    EXPECT_FALSE(link.hasNotifyHandle());
}

TEST_F(PellisDeviceTest, OtherDevicesAndOtherIdsAreNotOpened) {
    hid->plug(std::make_shared<sim::OtherHidDevice>());
    auto options = sim::PellisMouse::FlashOptions();
    // A Pellis mouse with another product id, plus a device that is no mouse: the link must open
    // neither.
    options.productId = 0x08B8;
    plug(options);
    EXPECT_FALSE(link.OpenMouse(0x1BCF, 0x08A6));
    EXPECT_FALSE(link.usable());
}

TEST_F(PellisDeviceTest, EveryCommandGoesOutWithItsExactBytes) {
    plug(sim::PellisMouse::FlashOptions());
    open();
    std::vector<uint8_t> six(6);
    pellis.ReadRegister(0x90E7);
    pellis.QueryIdentity();
    pellis.ReadFlash(0x6057, six, false);
    pellis.WriteFlash(0x7000, std::vector<uint8_t>(5, 0x00), false);
    pellis.EraseMacroArea();
    pellis.Reload();
    pellis.ReloadAfterRateChange();
    std::vector<std::string> commands;
    // Only "set 40" lines are kept and "set " is cut, so replies and the "41" probe drop out.
    for (const auto& line : hid->featureLog())
        if (line.rfind("set 40", 0) == 0) commands.push_back(line.substr(4));
    // Addresses and lengths go big-endian: 0x6057 with 6 bytes gives 60 57 00 06, 0x7000 with 5
    // gives 70 00 00 05; the macro erase is ten commands stepping the high byte from 0x60 to 0xF0;
    // the last three lines come from the two reload calls.
    EXPECT_EQ(commands, (std::vector<std::string>{
                            "40 04 90 E7 00 00 00 00",
                            "40 16 00 00 00 00 00 00",
                            "40 0E 60 57 00 06 00 00",
                            "40 12 70 00 00 05 00 00",
                            "40 11 60 00 00 00 00 00",
                            "40 11 70 00 00 00 00 00",
                            "40 11 80 00 00 00 00 00",
                            "40 11 90 00 00 00 00 00",
                            "40 11 A0 00 00 00 00 00",
                            "40 11 B0 00 00 00 00 00",
                            "40 11 C0 00 00 00 00 00",
                            "40 11 D0 00 00 00 00 00",
                            "40 11 E0 00 00 00 00 00",
                            "40 11 F0 00 00 00 00 00",
                            "40 19 00 00 00 00 00 00",
                            "40 03 00 01 00 00 00 00",
                            "40 18 00 00 00 00 00 00",
                        }));
}

TEST_F(PellisDeviceTest, EepromCommandsCarryOnlyTheLowAddressByte) {
    auto mouse = plug(sim::PellisMouse::EepromOptions());
    open();
    std::vector<uint8_t> ids(6);
    ASSERT_TRUE(pellis.ReadEeprom(0x6057, ids, false));
    // Address 0x6057 keeps only its low byte 0x57 = 87, and data byte i holds i, so the six bytes
    // read are 87..92.
    EXPECT_EQ(ids, (std::vector<uint8_t>{87, 88, 89, 90, 91, 92}))
        << "the mouse's block bytes 87..92";
    ASSERT_TRUE(pellis.WriteEeprom(0x6000, std::vector<uint8_t>(256, 0xAB), false));
    const auto log = hid->featureLog();
    EXPECT_EQ(log.front(), "set 40 0B 00 57 00 06 00 00");
    // log[2] is the first line of the write, after the read command and its one fetch.
    EXPECT_EQ(log[2], "set 40 09 00 00 01 00 00 00");
    // Counts all logged reports: the read command and one fetch, then the write command and 37
    // chunks for 256 bytes.
    EXPECT_EQ(log.size(), 2u + 1u + 37u) << "one fetch for 6 bytes, 37 chunks for 256";
    EXPECT_EQ(mouse->parameterBlock(), std::vector<uint8_t>(256, 0xAB));
}

TEST_F(PellisDeviceTest, RegisterReadGivesFirstReplyByteOr0xFFWhenRefused) {
    auto mouse = plug(sim::PellisMouse::FlashOptions());
    open();
    EXPECT_EQ(pellis.ReadRegister(0x90E7), 0xAF);
    EXPECT_EQ(pellis.ReadRegister(0x0008), 0xC8);
    mouse->refuseCommand(pellis::REGISTER_READ);
    // Once the mouse refuses register reads, ReadRegister returns 0xFF.
    EXPECT_EQ(pellis.ReadRegister(0x90E7), 0xFF);
}

TEST_F(PellisDeviceTest, LostChunksAreReportedAsAnIncompleteTransfer) {
    auto mouse = plug(sim::PellisMouse::FlashOptions());
    open();
    std::vector<uint8_t> block(256);
    ASSERT_TRUE(pellis.ReadFlash(0x6000, block, false));
    EXPECT_TRUE(link.lastTransferComplete());
    // Loses one chunk, chunk 3, of each later transfer.
    mouse->loseChunks({.every = 0, .first = 3, .count = 1});
    // The command succeeds even though data went missing; completeness is reported separately by
    // the link.
    ASSERT_TRUE(pellis.ReadFlash(0x6000, block, false)) << "the command itself was accepted";
    EXPECT_FALSE(link.lastTransferComplete());
    // The bytes of the lost chunk read as 0xFF, byte 21 among them.
    EXPECT_EQ(block[21], 0xFF) << "chunk 3 reads as 0xFF";
    ASSERT_TRUE(pellis.WriteFlash(0x6000, block, false));
    // Writes report lost chunks the same way.
    EXPECT_FALSE(link.lastTransferComplete());
}
