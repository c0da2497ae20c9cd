// Block transfers when single reports go wrong: errno values, short, empty
// and other-id replies, delays. The mouse's chunk counter must never be
// shifted and no byte may be taken for data that the mouse did not send.

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

#include "tests/support/FaultyHid.h"
#include "tests/support/orvan/OrvanRig.h"

namespace {

using rig::HidFault;

// The link on the decorator; the simulated mouse behind it.
struct FaultyLink : rig::OrvanBench {
    std::shared_ptr<rig::FaultyHidSystem> faulty =
        std::make_shared<rig::FaultyHidSystem>(hid, clock);
    device::DeviceLink link{faulty, device::quietHost(), orvan::kProbes, &clock};
    orvan::OrvanDevice device{link};

    void open() {
        plugCountingMouse();
        faulty->onUnplug([this] { hid->unplug(mouse.get()); });
        ASSERT_TRUE(link.OpenMouse(kVid, kPid));
        clearTraffic();
    }
};
using LinkFault = rig::Fixture<FaultyLink>;

// Report 1 of a block transfer is its command, report 2 + i its chunk i.
constexpr unsigned kChunk3 = 5;

TEST_F(LinkFault, ATransientErrorIsTriedOnceMoreAndTheBlockArrivesWhole) {
    open();
    const auto counting = rig::countingImage();
    for (int error : {EINTR, EAGAIN}) {
        faulty->inject(kChunk3, HidFault::failWith(error));
        std::vector<uint8_t> read(2048);
        EXPECT_TRUE(device.ReadDeviceMemory(0, read, false)) << error;
        EXPECT_EQ(read, counting) << error;

        // A write with one interrupted chunk stores every byte at its place.
        std::vector<uint8_t> bytes(147);
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(0xA0 ^ i);
        faulty->inject(kChunk3, HidFault::failWith(error));
        EXPECT_TRUE(device.WriteDeviceMemory(192, bytes)) << error;
        const auto memory = mouse->memory();
        EXPECT_EQ(std::vector<uint8_t>(memory.begin() + 192, memory.begin() + 339), bytes) << error;
        mouse->writeMemory(0, counting);
    }
    // Each chunk went to the mouse once: 293 + 21 data reports, each
    // interrupted one never reached it.
    EXPECT_EQ(rig::countStartingWith(log(), "get 41"), 2u * 293u);
    EXPECT_EQ(rig::countStartingWith(log(), "set 41"), 2u * 21u);
}

TEST_F(LinkFault, AWrongOrFailedChunkEndsTheTransferWithFailure) {
    struct Case {
        const char* what;
        HidFault fault;
        unsigned times;
    };
    const Case cases[] = {
        {"EIO", HidFault::failWith(EIO), 1},         {"EINTR twice", HidFault::failWith(EINTR), 2},
        {"short reply", HidFault::shortReply(4), 1}, {"empty reply", HidFault::emptyReply(), 1},
        {"other report id", HidFault::otherId(), 1},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        faulty->clearFaults();
        faulty->inject(kChunk3, c.fault, c.times);
        clearTraffic();
        std::vector<uint8_t> read(2048, 0x00);
        EXPECT_FALSE(device.ReadDeviceMemory(0, read, false));
        EXPECT_FALSE(link.lastTransferComplete());
        // Chunks 0..2 as read; from the bad one on nothing is taken as data.
        const auto counting = rig::countingImage();
        EXPECT_TRUE(std::equal(read.begin(), read.begin() + 21, counting.begin()));
        EXPECT_TRUE(
            std::all_of(read.begin() + 21, read.end(), [](uint8_t b) { return b == 0xFF; }));
        EXPECT_LE(rig::countStartingWith(log(), "get 41"), 4u) << "no fetch after the bad one";
    }
}

TEST_F(LinkFault, AFailedWriteChunkStopsTheWriteSoNothingLandsShifted) {
    open();
    const auto before = mouse->memory();
    std::vector<uint8_t> bytes(147, 0x5C);
    faulty->inject(kChunk3, HidFault::failWith(EIO));
    EXPECT_FALSE(device.WriteDeviceMemory(192, bytes));
    const auto memory = mouse->memory();
    // Chunks 0..2 stored; the rest of the section is untouched.
    EXPECT_TRUE(std::all_of(memory.begin() + 192, memory.begin() + 213,
                            [](uint8_t b) { return b == 0x5C; }));
    EXPECT_TRUE(std::equal(memory.begin() + 213, memory.end(), before.begin() + 213));
    EXPECT_EQ(rig::countStartingWith(log(), "set 41"), 3u);
}

TEST_F(LinkFault, AHungMouseEndsTheTransferAtTheTimeLimit) {
    open();
    // Every report takes as long as a USB control transfer's time-out.
    faulty->inject(1, HidFault::delay(5000), rig::FaultyHidSystem::kEveryReport);
    const uint64_t start = clock.nowMs();
    std::vector<uint8_t> read(2048);
    EXPECT_FALSE(device.ReadDeviceMemory(0, read, true));
    EXPECT_TRUE(link.lastTransferTimedOut());
    EXPECT_LE(clock.nowMs() - start, device::DeviceLink::kTransferLimitMs + 5000);
    faulty->clearFaults();
    // A slow but working mouse (3 ms a report) still reads the whole image.
    faulty->inject(1, HidFault::delay(3), rig::FaultyHidSystem::kEveryReport);
    EXPECT_TRUE(device.ReadDeviceMemory(0, read, true));
    EXPECT_EQ(read, rig::countingImage());
}

}  // namespace
