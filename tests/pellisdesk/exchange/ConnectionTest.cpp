/*
 * Tests how the connection's detection tick identifies a Pellis mouse, chooses its memory kind and
 * reads it, on a PellisRig with a simulated bus, virtual clock and a host that records its calls
 * as strings. connect() plugs nothing; tests plug the mouse first, then expect the commands seen
 * and the host calls made. Refusals are checked for which host message, if any, appears and which
 * commands stop the sequence. Changes in the number of HID interfaces drive reconnection and the
 * no-device view.
 */
#include "pellisdesk/exchange/Connection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sim/orvan/OtherHidDevice.h"
#include "tests/support/pellis/PellisRig.h"

namespace {

using pellis::MemoryKind;
using pellis::Variant;
using pellis_test::PellisRig;

// True when some line equals `line` exactly.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// rfind(prefix, 0) == 0 is true only when the line begins with the prefix.
bool AnyStartsWith(const std::vector<std::string>& lines, const std::string& prefix) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const auto& l) { return l.rfind(prefix, 0) == 0; });
}

class ConnectionTest : public ::testing::Test, protected PellisRig {};

}  // namespace

TEST_F(ConnectionTest, FlashMouseAttachedAtStartIsIdentifiedAndReadOnTheFirstTick) {
    plug(sim::PellisMouse::FlashOptions());
    const uint64_t before = clock.nowMs();
    ASSERT_TRUE(connect());
    // Connecting waits at least 2000 ms on the virtual clock before identifying.
    EXPECT_GE(clock.nowMs() - before, 2000u) << "the settling wait";
    EXPECT_EQ(exchange->kind(), MemoryKind::Flash);
    EXPECT_EQ(connection->lastInterfaceCount(), 1);
    const auto sent = commands();
    // The first seven commands: the probe, identity queries, the id read and the start of the full
    // read.
    const std::vector<std::string> identification(sent.begin(), sent.begin() + 7);
    EXPECT_EQ(identification,
              (std::vector<std::string>{
                  "40 04 00 11 00 01 00 00",  // command probe
                  "40 04 90 E7 00 00 00 00", "40 04 90 E4 00 00 00 00", "40 16 00 00 00 00 00 00",
                  "40 04 00 08 00 00 00 00", "40 0E 60 57 00 06 00 00",
                  "40 0E 60 00 01 00 00 00",  // the read begins
              }));
    // The host is told in this order: the timer is stopped during the read and restarted after.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"stop timer", "hide labels", "macro names",
                                                    "show flash", "start timer"}));
    EXPECT_TRUE(host.timerRunning);
    EXPECT_FALSE(host.blocked);
}

TEST_F(ConnectionTest, IdentityOptionBitsAndFlashTypeChooseTheKindOrRefuseSilently) {
    struct Case {
        const char* name;
        Variant program;
        uint8_t variantCode, kindCode, optionByte, flashType;
        MemoryKind kind;
        bool handlesKept;
        const char* idsRead;  // the command that reads the ids, or "" for none
    };
    // The bits in each name are the option byte's 0x08 and 0x04 bits: 0x04 is "01", 0x0C is "11",
    // 0x08 is "10".
    const Case cases[] = {
        {"':' EEPROM, bits 01", Variant::Colon, 0x3A, 0x50, 0x04, 0xC8, MemoryKind::Eeprom, true,
         "40 0B 00 57 00 06 00 00"},
        {"':' EEPROM, bits 11", Variant::Colon, 0x3A, 0x50, 0x0C, 0xC8, MemoryKind::None, false,
         ""},
        {"':' EEPROM, bits 00", Variant::Colon, 0x3A, 0x50, 0x00, 0xC8, MemoryKind::None, false,
         ""},
        {"'*' EEPROM, bits 01", Variant::Star, 0x1D, 0x50, 0x04, 0xC8, MemoryKind::Eeprom, true,
         "40 0B 00 53 00 06 00 00"},
        {"'*' EEPROM, bits 11", Variant::Star, 0x1D, 0x50, 0x0C, 0xC8, MemoryKind::Eeprom, true,
         "40 0B 00 53 00 06 00 00"},
        {"':' Flash A5, bits 00", Variant::Colon, 0x3A, 0xA5, 0x00, 0xC8, MemoryKind::Flash, true,
         "40 0E 60 57 00 06 00 00"},
        {"'*' Flash AA, bits 10", Variant::Star, 0x1D, 0xAA, 0x08, 0xC8, MemoryKind::Flash, true,
         "40 0E 60 57 00 06 00 00"},
        {"32 KiB flash", Variant::Colon, 0x3A, 0xA0, 0x00, 0x9D, MemoryKind::None, false, ""},
        {"Flash, bits 01", Variant::Colon, 0x3A, 0xA0, 0x04, 0xC8, MemoryKind::None, true, ""},
        {"unknown kind code", Variant::Colon, 0x3A, 0x77, 0x00, 0xC8, MemoryKind::None, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PellisRig rig(c.program);
        sim::PellisMouse::Options options;
        options.kind =
            c.kindCode == 0x50 ? sim::PellisMouse::Kind::Eeprom : sim::PellisMouse::Kind::Flash;
        options.variantCode = c.variantCode;
        options.kindCode = c.kindCode;
        options.optionByte = c.optionByte;
        options.flashType = c.flashType;
        rig.plug(options);

        // Each case uses its own rig and one tick.
        rig.connection->DevTimerTimer();
        EXPECT_EQ(rig.exchange->kind(), c.kind);
        EXPECT_EQ(rig.link.usable(), c.handlesKept);
        // A read succeeds exactly when a kind was chosen.
        EXPECT_EQ(rig.exchange->lastRead().ok(), c.kind != MemoryKind::None);
        const auto sent = rig.commands();
        // An empty idsRead string means no "40 0B" or "40 0E" read may appear.
        if (*c.idsRead) {
            EXPECT_TRUE(Has(sent, c.idsRead));
        } else {
            EXPECT_FALSE(AnyStartsWith(sent, "40 0B")) << "no ids read";
            EXPECT_FALSE(AnyStartsWith(sent, "40 0E"));
        }
        // Every case refuses without an error message: neither "type error" nor "id error" is
        // shown.
        EXPECT_FALSE(Has(rig.host.calls, "type error"));
        EXPECT_FALSE(Has(rig.host.calls, "id error"));
    }
}

TEST_F(ConnectionTest, EepromKindIsReadWithItsOwnCommandsAndNoMacroTransfers) {
    plug(sim::PellisMouse::EepromOptions(0x3A, 0x04));
    ASSERT_TRUE(connect());
    EXPECT_EQ(exchange->kind(), MemoryKind::Eeprom);
    const auto sent = commands();
    // The last command reads 256 bytes (01 00) from address 0 with the EEPROM read command; no
    // flash read or macro names follow.
    EXPECT_EQ(sent.back(), "40 0B 00 00 01 00 00 00");
    EXPECT_FALSE(AnyStartsWith(sent, "40 0E"));
    EXPECT_FALSE(Has(host.calls, "macro names"));
    EXPECT_TRUE(Has(host.calls, "show eeprom"));
}

TEST(ConnectionRefusalTest, OtherVariantWrongIdsAndAStrangeChipAreRefused) {
    {
        PellisRig rig;
        // A '*' mouse plugged for the ':' program is refused with "type error" only.
        rig.plug(sim::PellisMouse::FlashOptions(0x1D));  // a '*' mouse for the ':' program
        EXPECT_FALSE(rig.connect());
        EXPECT_EQ(rig.host.calls, (std::vector<std::string>{"type error"}));
        EXPECT_EQ(rig.exchange->kind(), MemoryKind::None);
    }
    {
        PellisRig rig;
        auto data = rig.defaults;
        // Changing byte 87 changes the ids read, which the connection refuses with "id error" and
        // keeps for display.
        data[87] = 1;  // manufacturer id 1, product id 255
        rig.plug(sim::PellisMouse::FlashOptions(), data);
        EXPECT_FALSE(rig.connect());
        EXPECT_EQ(rig.host.calls, (std::vector<std::string>{"id error"}));
        EXPECT_EQ(rig.connection->idsRead()[0], 1);
        EXPECT_EQ(rig.exchange->kind(), MemoryKind::None);
    }
    {
        PellisRig rig;
        auto mouse = rig.plug(sim::PellisMouse::FlashOptions());
        // With the chip mark register cleared, the sequence ends right after reading it, without
        // any host message.
        mouse->setRegister(sim::PellisMouse::kRegChipMark, 0x00);
        EXPECT_FALSE(rig.connect());
        EXPECT_TRUE(rig.host.calls.empty());
        EXPECT_EQ(rig.commands().back(), "40 04 90 E7 00 00 00 00")
            << "nothing after the chip mark";
    }
}

TEST_F(ConnectionTest, AnySettledChangeOfTheCountStartsOverAndAnEmptyEntryShowsNoDevice) {
    auto mouse = plug(sim::PellisMouse::FlashOptions());
    ASSERT_TRUE(connect());

    // Another device arrives: the mouse is opened and read again.
    auto keyboard = std::make_shared<sim::OtherHidDevice>(sim::OtherHidDevice::keyboard());
    hid->plug(keyboard);
    host.calls.clear();
    hid->clearTraffic();
    connection->DevTimerTimer();
    EXPECT_EQ(connection->lastInterfaceCount(), 2);
    EXPECT_TRUE(Has(host.calls, "show flash"));
    EXPECT_EQ(commands().front(), "40 04 00 11 00 01 00 00");

    // The same count again: nothing happens.
    hid->clearTraffic();
    // An unchanged count sends nothing.
    connection->DevTimerTimer();
    EXPECT_TRUE(commands().empty());

    // The mouse goes: the connection is forgotten and the no-device view shown.
    hid->unplug(mouse.get());
    host.calls.clear();
    // Unplugging lowers the count; the host gets only "no device", the link closes and clears its
    // vendor id, and downloads report NoConnection.
    connection->DevTimerTimer();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"no device"}));
    EXPECT_FALSE(link.usable());
    EXPECT_EQ(link.connection().VendorId, 0u);
    EXPECT_EQ(exchange->kind(), MemoryKind::None);
    EXPECT_EQ(exchange->DownloadParameter().outcome, pellis::Outcome::NoConnection);

    // And comes back.
    hid->plug(mouse);
    // The same mouse plugged back connects again.
    EXPECT_TRUE(connect());
}
