/*
 * Tests the simulated Orvan mouse's physical buttons, plus a non-mouse HID device on the same
 * simulated bus. A press goes through the mouse object and shows up in three places: as an 8-byte
 * input report with id 0x42 on a read-write handle, as new values at offsets 164 and 166 of the
 * working copy and the stored memory, and as a key-set reload. The fixture's feature-report
 * helpers drive the same device from the test thread. The last mouse test runs presses on a second
 * thread at the same time as command and fetch pairs.
 */
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "sim/orvan/OtherHidDevice.h"
#include "tests/sim/orvan/OrvanMouseFixture.h"

namespace sim::test {
namespace {

using Input = std::array<uint8_t, 8>;

// The reader stops after four reports or as soon as readInput fails, then signals the promise so
// the main thread can wait with a timeout instead of joining blindly.
TEST_F(OrvanMouseTest, NotificationsReachABlockedReaderOnAReadWriteHandle) {
    const auto notify = openMouseHandle(platform::HidAccess::ReadWrite);
    ASSERT_NE(notify, nullptr);
    std::vector<Input> received;
    std::promise<void> done;
    std::thread reader([&] {
        Input buffer{};
        while (received.size() < 4 && notify->readInput(buffer)) received.push_back(buffer);
        done.set_value();
    });
    // This real-time sleep gives the reader time to reach its blocking readInput before the first
    // press, so the reports must reach a reader that is already waiting.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // let it block
    EXPECT_TRUE(mouse->pressDpiButton(2));
    EXPECT_TRUE(mouse->releaseButton());
    EXPECT_TRUE(mouse->pressKeySetButton());
    EXPECT_TRUE(mouse->releaseButton());
    // If fewer than four reports arrive within 5 s, cancelRead makes the blocked readInput return
    // false, which ends the loop so join cannot hang and the comparison shows what did arrive.
    if (done.get_future().wait_for(std::chrono::seconds(5)) != std::future_status::ready)
        notify->cancelRead();
    reader.join();

    // Byte 3 carries the pressed code: the DPI button with code 2 gives 2, the key-set button
    // gives 8, and each release gives 0.
    const std::vector<Input> expected{
        {0x42, 0, 0, 2, 0, 0, 0, 0},
        {0x42, 0, 0, 0, 0, 0, 0, 0},
        {0x42, 0, 0, 8, 0, 0, 0, 0},
        {0x42, 0, 0, 0, 0, 0, 0, 0},
    };
    EXPECT_EQ(received, expected);
}

// Each case writes the DPI level at offset 166 live, presses with a code, and expects the new
// level in both the working copy and memory, with offset 191 still matching userCheck. Code 1
// steps and wraps, so 3 or an out-of-range 7 goes to 0. Code 2 steps up and clamps, so 3 and 9
// both give 3. Code 4 steps down and stops at 0, while an out-of-range 9 gives 3.
TEST_F(OrvanMouseTest, DpiButtonsMoveTheLevelAndStoreIt) {
    struct Case {
        uint8_t start;
        uint8_t code;
        uint8_t level;
    };
    // Four levels in use (offset 43 holds 3).
    const Case cases[] = {
        {1, 1, 2}, {3, 1, 0}, {7, 1, 0},  // next, wrapping
        {1, 2, 2}, {3, 2, 3}, {9, 2, 3},  // up, stopping at the top
        {1, 4, 0}, {0, 4, 0}, {9, 4, 3},  // down, stopping at the first
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(liveByte(166, c.start));
        ASSERT_TRUE(mouse->pressDpiButton(c.code));
        const auto working = mouse->workingCopy();
        const auto memory = mouse->memory();
        EXPECT_EQ(working[166], c.level) << +c.start << " code " << +c.code;
        EXPECT_EQ(memory[166], c.level) << +c.start << " code " << +c.code;
        EXPECT_EQ(memory[191], userCheck(memory)) << "stored section stays valid";
    }
    // Codes 3 and 8 are not among 1, 2 and 4, so both presses are refused and nothing is added to
    // the bus traffic.
    const auto before = hid->traffic().size();
    EXPECT_FALSE(mouse->pressDpiButton(3));
    EXPECT_FALSE(mouse->pressDpiButton(8));
    EXPECT_EQ(hid->traffic().size(), before);
}

// The pattern image starts at 0x30: key set 0 in the low nibble, colour 3 in the high one. Each
// press moves to the next of three sets (1, 2, 0, 1), keeps the colour, and counts one reload. The
// active keys then match the profile at 192 + 49 × set, for example byte 290 for set 2.
TEST_F(OrvanMouseTest, KeySetButtonCyclesKeepingTheColourAndLoadsTheSet) {
    const auto image = patternImage();
    const uint8_t expected[] = {0x31, 0x32, 0x30, 0x31};
    unsigned loads = mouse->reloadCount();
    for (const uint8_t value : expected) {
        ASSERT_TRUE(mouse->pressKeySetButton());
        EXPECT_EQ(mouse->workingCopy()[164], value);
        EXPECT_EQ(mouse->memory()[164], value);
        EXPECT_EQ(mouse->reloadCount(), ++loads);
        const auto keys = mouse->activeKeys();
        EXPECT_TRUE(
            std::equal(keys.begin(), keys.end(), image.begin() + 192 + 49 * (value & 0x0F)));
    }
    // A low nibble of 0x0F is outside the cycle, so the press goes to set 0. The colour nibble of
    // 0x0F is 0, which gives 0x00.
    ASSERT_TRUE(liveByte(164, 0x0F));
    ASSERT_TRUE(mouse->pressKeySetButton());
    EXPECT_EQ(mouse->workingCopy()[164], 0x00) << "from no valid set to the first";
}

// After unplug, every button call returns false, and the cleared traffic log shows that none of
// them reached the bus.
TEST_F(OrvanMouseTest, ButtonsOfAnUnpluggedMouseSendNothing) {
    hid->unplug(mouse.get());
    hid->clearTraffic();
    EXPECT_FALSE(mouse->pressDpiButton(1));
    EXPECT_FALSE(mouse->pressKeySetButton());
    EXPECT_FALSE(mouse->releaseButton());
    EXPECT_TRUE(hid->traffic().empty());
}

// Buttons take the mouse's lock and then the system's; reports take them the
// other way round. Neither may wait for the other.
TEST_F(OrvanMouseTest, ButtonsAndReportsFromTwoThreadsDoNotDeadlock) {
    std::atomic<bool> stop{false};
    // The presser thread presses and releases until stop is set. Meanwhile, the main thread makes
    // 200 one-byte reads of offset 166, and each fetched level must stay below the four levels in
    // use.
    std::thread presser([&] {
        while (!stop) {
            mouse->pressDpiButton(1);
            mouse->releaseButton();
        }
    });
    for (int i = 0; i < 200; ++i) {
        // Memory read 0x09 with address 0x00A6 (166) and length 0x0001 returns the stored DPI
        // level in one chunk.
        ASSERT_TRUE(command(0x09, 0x00, 0xA6, 0x00, 0x01));
        const auto level = fetch();
        ASSERT_TRUE(level);
        EXPECT_LT((*level)[0], 4);
    }
    stop = true;
    presser.join();
}

// The keyboard counts toward enumerate alongside the mouse. It can be opened for Query but not
// ReadWrite, it answers attributes with a vendor id other than 0x1BCF, and it refuses feature
// reports. With openable set to false, even a Query open fails.
TEST(OtherHidDevice, CountsAsAnInterfaceButRefusesReadWriteAndFeatures) {
    rig::OrvanBench bench;
    platform::SimulatedHidSystem& system = *bench.hid;
    bench.plugMouse();
    const auto keyboard = std::make_shared<OtherHidDevice>(OtherHidDevice::keyboard());
    const auto path = system.plug(keyboard);
    EXPECT_EQ(system.enumerate().size(), 2u);

    EXPECT_EQ(system.open(path, platform::HidAccess::ReadWrite), nullptr);
    const auto query = system.open(path, platform::HidAccess::Query);
    ASSERT_NE(query, nullptr);
    platform::HidAttributes attributes;
    ASSERT_TRUE(query->attributes(attributes));
    EXPECT_NE(attributes.vendorId, 0x1BCF);
    const Report info{0x40, 0x0D};
    EXPECT_FALSE(query->setFeature(info));
    Report fetch{0x41};
    EXPECT_FALSE(query->getFeature(fetch));

    system.unplug(keyboard.get());
    EXPECT_EQ(system.enumerate().size(), 1u);

    OtherHidDevice::Options hidden;
    hidden.openable = false;
    const auto hiddenPath = system.plug(std::make_shared<OtherHidDevice>(hidden));
    EXPECT_EQ(system.open(hiddenPath, platform::HidAccess::Query), nullptr);
}

}  // namespace
}  // namespace sim::test
