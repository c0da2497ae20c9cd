/*
 * Fault injection on the simulated Orvan mouse: refused command codes, lost 7-byte chunks,
 * unplugging mid-transfer, a replaced identity reply, and per-report latency. Each test arms a
 * fault through the mouse object, then checks two things through the fixture's command and fetch
 * helpers: that the affected report fails, and what happens to the transfer or stored state
 * afterwards. The last test uses a real steady clock, where latency is spent as wall time instead
 * of on the virtual clock.
 */
#include <chrono>

#include "tests/sim/orvan/OrvanMouseFixture.h"

namespace sim::test {
namespace {

// A refused code fails its command and leaves the working copy untouched, with nothing queued to
// fetch. refuseCommand(0x09, false) lifts only the memory-read refusal, so live writes (0x05) stay
// refused until clearFaults.
TEST_F(OrvanMouseTest, RefusedCommandFailsUntilAllowedAgain) {
    const auto working = mouse->workingCopy();
    mouse->refuseCommand(0x05);
    mouse->refuseCommand(0x09);
    EXPECT_FALSE(liveByte(4, 0x00));
    EXPECT_FALSE(command(0x09, 0x00, 0x00, 0x00, 0x07));
    EXPECT_EQ(fetch(), std::nullopt);
    EXPECT_EQ(mouse->workingCopy(), working);
    EXPECT_TRUE(command(0x0D)) << "other commands still pass";

    mouse->refuseCommand(0x09, false);
    const auto image = patternImage();
    // With 0x09 allowed again, a 7-byte read returns pattern bytes 0 to 6 in one chunk.
    EXPECT_EQ(readMemory(0, 7), std::vector<uint8_t>(image.begin(), image.begin() + 7));
    EXPECT_FALSE(liveByte(4, 0x00));
    mouse->clearFaults();
    EXPECT_TRUE(liveByte(4, 0x00));
}

// A lost chunk is missing on its own: the chunks after it still carry the
// bytes of their own positions.
TEST_F(OrvanMouseTest, LostChunksFailWhileTheTransferMovesOn) {
    const auto image = patternImage();
    // With every = 3, the third chunk of the read is lost. 0x1C is 28 bytes, which is four chunks,
    // and chunk i still carries image bytes 7i to 7i+6, so the fourth chunk holds bytes 21 to 27.
    mouse->loseChunks({.every = 3});
    ASSERT_TRUE(command(0x09, 0x00, 0x00, 0x00, 0x1C));  // 4 chunks
    for (size_t i = 0; i < 4; ++i) {
        const auto chunk = fetch();
        if (i == 2) {
            EXPECT_EQ(chunk, std::nullopt);
        } else {
            ASSERT_TRUE(chunk) << i;
            EXPECT_TRUE(std::equal(chunk->begin(), chunk->end(), image.begin() + 7 * i)) << i;
        }
    }

    // The write 0x07 goes to 0x0700 (1792) with 28 bytes. first = 1 and count = 2 lose chunks 1
    // and 2, so their data reports return false.
    mouse->loseChunks({.first = 1, .count = 2});
    ASSERT_TRUE(command(0x07, 0x07, 0x00, 0x00, 0x1C));  // 28 bytes at 1792
    for (uint8_t i = 0; i < 4; ++i) EXPECT_EQ(data({i, i, i, i, i, i, i}), i == 0 || i == 3) << +i;
    const auto memory = mouse->memory();
    for (size_t i = 0; i < 28; ++i) {
        const size_t chunk = i / 7;
        // Lost chunks leave pattern bytes in memory, while the others hold their chunk index. For
        // example, byte 1792 + 25 is in chunk 3 and becomes 3.
        const uint8_t expected =
            chunk == 1 || chunk == 2 ? image[1792 + i] : static_cast<uint8_t>(chunk);
        EXPECT_EQ(memory[1792 + i], expected) << i;
    }

    // Losing the next chunk drops the single-chunk identity reply to 0x0D.
    mouse->loseChunks({.first = 0, .count = 1});
    ASSERT_TRUE(command(0x0D));
    EXPECT_EQ(fetch(), std::nullopt) << "replies are chunks too";
}

TEST_F(OrvanMouseTest, UnplugsItselfInTheMiddleOfATransfer) {
    // The command and two fetches get through, then the mouse leaves the bus, so the third fetch
    // fails. With no return time, it stays unplugged even after 60 s of virtual time.
    mouse->unplugAfterReports(3);
    ASSERT_TRUE(command(0x09, 0x00, 0x00, 0x00, 0x1C));
    EXPECT_TRUE(fetch());
    EXPECT_TRUE(fetch());
    EXPECT_EQ(fetch(), std::nullopt);
    EXPECT_FALSE(hid->isPlugged(mouse.get()));
    clock.advance(60'000);
    EXPECT_FALSE(hid->isPlugged(mouse.get())) << "stays away without a return time";

    // A replugged device needs a fresh handle, so the test opens a new one before arming the next
    // fault.
    hid->plug(mouse);
    handle = openMouseHandle(platform::HidAccess::Query);
    ASSERT_NE(handle, nullptr);
    // The live write of 0 at offset 4 passes, then the mouse drops off and comes back after 500 ms
    // with its working copy rebuilt from memory. Offset 4 therefore reads the pattern value 57 (4
    // × 13 + 5) again.
    mouse->unplugAfterReports(1, 500);
    ASSERT_TRUE(liveByte(4, 0x00));
    EXPECT_FALSE(hid->isPlugged(mouse.get()));
    clock.advance(500);
    EXPECT_TRUE(hid->isPlugged(mouse.get()));
    EXPECT_EQ(mouse->workingCopy()[4], patternImage()[4]) << "power was lost";
}

TEST_F(OrvanMouseTest, WrongIdentityReply) {
    // setIdentity replaces the 0x0D reply byte for byte, even with a first byte of 0x40.
    mouse->setIdentity({0x40, 0x3A, 0xC0, 0, 0, 0, 0});
    ASSERT_TRUE(command(0x0D));
    EXPECT_EQ(fetch(), (Chunk{0x40, 0x3A, 0xC0, 0, 0, 0, 0}));
}

TEST_F(OrvanMouseTest, LatencyIsSpentOnTheSystemClock) {
    // Latency is charged once per feature report on the virtual clock, so a command plus a fetch
    // at 7 ms each advances it by 14.
    mouse->setLatencyMs(7);
    const uint64_t start = clock.nowMs();
    ASSERT_TRUE(command(0x0D));
    ASSERT_TRUE(fetch());
    EXPECT_EQ(clock.nowMs() - start, 14u);
}

// On a SteadyClock the same latency blocks for real time, so a single setFeature takes at least 20
// ms.
TEST(OrvanMouseLatency, TakesRealTimeOnASteadyClock) {
    platform::SteadyClock clock;
    platform::SimulatedHidSystem system{clock};
    const auto mouse = plugOrvanMouse(system);
    mouse->setLatencyMs(20);
    const auto handle = system.open(system.enumerate().at(0), platform::HidAccess::Query);
    const Report info{0x40, 0x0D};
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(handle->setFeature(info));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
}

}  // namespace
}  // namespace sim::test
