/*
 * Exercises the device layer's feature-report protocol against a simulated mouse whose stored
 * memory counts up (byte i holds i modulo 256). Each test plugs that mouse, opens it and calls one
 * transfer: a chunked memory read or write, a live write or read of the working copy, a register
 * access, an identity query or a reset. It then compares the exact logged reports, a "set 40"
 * command followed by "get 41" or "set 41" data chunks of seven bytes, and the resulting memory. A
 * command carries its address and length big-endian; for example, "07 01 E4 00 0C" is address
 * 0x01E4 = 484 and length 0x0C = 12.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "tests/support/orvan/OrvanRig.h"

using Orvan = rig::Fixture<rig::OrvanLink>;

namespace {
// Expected counting bytes: counting(3, 1) is 01 02 03, and values wrap past 0xFF because the
// elements are uint8_t.
std::vector<uint8_t> counting(size_t n, uint8_t start = 0) {
    std::vector<uint8_t> v(n);
    std::iota(v.begin(), v.end(), start);
    return v;
}
// Counts the data chunks fetched during a read.
size_t fetches(const std::vector<std::string>& lines) {
    return rig::countStartingWith(lines, "get 41");
}
}  // namespace

// 2048 bytes in seven-byte chunks is 292 full chunks plus one of 4 bytes, so 293 fetches; the
// command's length field is 0x0800 = 2048.
TEST_F(Orvan, ReadsTheWholeImageIn293Chunks) {
    plugCountingMouse();
    open();
    std::vector<uint8_t> image(2048);
    ASSERT_TRUE(device.ReadDeviceMemory(0, image, true));
    const auto lines = log();
    EXPECT_EQ(lines.front(), "set 40 09 00 00 08 00 00 00");
    EXPECT_EQ(fetches(lines), 293u);
    EXPECT_EQ(image, counting(2048));
}

// Lengths 14, 15, 12 and 1 need 2, 3, 2 and 1 chunks of seven bytes; the three 0xAA guard bytes
// after the span prove a short last chunk copies nothing past the requested length.
TEST_F(Orvan, ReadCopiesOnlyTheBytesOfAShortLastChunk) {
    plugCountingMouse();
    open();
    struct Case {
        size_t length;
        size_t expectedFetches;
    };
    for (const Case c : {Case{14, 2}, Case{15, 3}, Case{12, 2}, Case{1, 1}}) {
        SCOPED_TRACE(c.length);
        hid->clearTraffic();
        std::vector<uint8_t> buffer(c.length + 3, 0xAA);
        ASSERT_TRUE(device.ReadDeviceMemory(100, std::span(buffer).first(c.length), false));
        EXPECT_EQ(fetches(log()), c.expectedFetches);
        EXPECT_EQ(std::vector(buffer.begin(), buffer.begin() + static_cast<long>(c.length)),
                  counting(c.length, 100));
        EXPECT_EQ(std::vector(buffer.end() - 3, buffer.end()), std::vector<uint8_t>(3, 0xAA));
    }
}

// 12 bytes make a full chunk of seven (10..16) and a short one of five (17..1B); the short chunk's
// last two slots still hold 15 16 from the previous chunk, but only the 12 requested bytes reach
// memory.
TEST_F(Orvan, ShortLastWriteChunkCarriesThePreviousChunksTail) {
    plugCountingMouse();
    open();
    const auto block = counting(12, 0x10);
    ASSERT_TRUE(device.WriteDeviceMemory(484, block));
    const std::vector<std::string> expected{
        "set 40 07 01 E4 00 0C 00 00",
        "set 41 10 11 12 13 14 15 16",
        "set 41 17 18 19 1A 1B 15 16",
    };
    EXPECT_EQ(log(), expected);
    const auto memory = mouse->memory();
    EXPECT_EQ(std::vector(memory.begin() + 484, memory.begin() + 496), block);
    EXPECT_EQ(memory[496], static_cast<uint8_t>(496)) << "nothing beyond the length is stored";
}

// With no earlier chunk to carry over, the unused slots of a lone short chunk are FF.
TEST_F(Orvan, SingleShortWriteChunkIsPaddedWithFF) {
    plugCountingMouse();
    open();
    ASSERT_TRUE(device.WriteDeviceMemory(0x0102, counting(3, 1)));
    EXPECT_EQ(log().back(), "set 41 01 02 03 FF FF FF FF");
}

// The buffer started as zeros, so the FF bytes show the read fills the whole buffer with FF when
// the command is refused, and no chunk is fetched.
TEST_F(Orvan, RefusedReadCommandLeavesOnlyFF) {
    plugCountingMouse();
    open();
    mouse->refuseCommand(orvan::MEM_READ);
    std::vector<uint8_t> buffer(20, 0);
    EXPECT_FALSE(device.ReadDeviceMemory(0, buffer, false));
    EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](uint8_t b) { return b == 0xFF; }));
    EXPECT_EQ(fetches(log()), 0u);
}

// The second chunk is lost: the first seven bytes arrive, the read stops after two fetches, and
// the remaining 14 bytes stay FF.
TEST_F(Orvan, ALostReadChunkEndsTheReadAndLeavesTheRestFF) {
    plugCountingMouse();
    open();
    mouse->loseChunks({.every = 0, .first = 1, .count = 1});
    std::vector<uint8_t> buffer(21);
    EXPECT_FALSE(device.ReadDeviceMemory(0, buffer, false));
    EXPECT_EQ(std::vector(buffer.begin(), buffer.begin() + 7), counting(7));
    EXPECT_EQ(std::vector(buffer.begin() + 7, buffer.end()), std::vector<uint8_t>(14, 0xFF));
    EXPECT_EQ(fetches(log()), 2u) << "nothing fetched after the lost chunk";
}

TEST_F(Orvan, LiveWritesHaveTheirExactReports) {
    plugCountingMouse();
    open();
    EXPECT_TRUE(device.WriteLiveBytes(4, 0xBF, 0, 0, 1));
    // 127 + 4 * 3 = 139 = 0x8B, the address byte in the second report.
    EXPECT_TRUE(device.WriteLiveEntry(127 + 4 * 3, 0x02, 0x01, 0x06, 0x00));
    const std::vector<std::string> expected{
        "set 40 05 00 04 BF 00 00 01",
        "set 40 05 01 8B 02 01 06 00",
    };
    EXPECT_EQ(log(), expected);
}

// Each piece is an address, three data bytes and a count of valid bytes; 28 bytes are nine full
// pieces plus one of a single byte at 164 + 27 = 0xBF, padded with the previous piece's 99 9A.
TEST_F(Orvan, LiveBlockGoesOutInThreeBytePieces) {
    plugCountingMouse();
    open();
    const auto user = counting(28, 0x80);
    ASSERT_TRUE(device.WriteLiveBlock(164, user));
    const auto lines = log();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "set 40 05 00 A4 80 81 82 03");
    EXPECT_EQ(lines[1], "set 40 05 00 A7 83 84 85 03");
    EXPECT_EQ(lines[9], "set 40 05 00 BF 9B 99 9A 01")
        << "last piece: one byte, then the previous piece's";
    const auto working = mouse->workingCopy();
    EXPECT_EQ(std::vector(working.begin() + 164, working.begin() + 192), user);

    hid->clearTraffic();
    // 164 bytes are 54 full pieces and one of two bytes at 0xA2, so 55 reports, with A1 carried
    // over from the previous piece.
    ASSERT_TRUE(device.WriteLiveBlock(0, counting(164)));
    EXPECT_EQ(log().size(), 55u);
    EXPECT_EQ(log().back(), "set 40 05 00 A2 A2 A3 A1 02");
}

TEST_F(Orvan, LiveReadReturnsTheWorkingCopy) {
    plugCountingMouse();
    open();
    ASSERT_TRUE(device.WriteLiveBytes(165, 0x77, 0x66, 0, 2));
    std::vector<uint8_t> user(28);
    ASSERT_TRUE(device.ReadLiveBlock(0, 164, user));
    // log()[0] is the live write; the read asks for length 0x1C = 28 at 0xA4 = 164, which takes
    // four seven-byte fetches.
    EXPECT_EQ(log()[1], "set 40 06 00 A4 00 1C 00 00");
    EXPECT_EQ(fetches(log()), 4u);
    // user[0] is address 164, so user[1] and user[2] are the bytes written live at 165 and 166.
    EXPECT_EQ(user[1], 0x77);
    EXPECT_EQ(user[2], 0x66);
    EXPECT_EQ(mouse->memory()[165], 165) << "a live write is not stored";
}

TEST_F(Orvan, RegistersIdentityAndReset) {
    plugCountingMouse();
    open();
    ASSERT_TRUE(device.WriteXData(0x1234, 0x5A));
    EXPECT_EQ(device.ReadXData(0x1234), 0x5A);
    EXPECT_EQ(log()[0], "set 40 01 12 34 5A 00 00 00");
    EXPECT_EQ(log()[1], "set 40 02 12 34 00 01 00 00");

    ASSERT_TRUE(device.QueryDeviceInfo());
    // These three bytes are checked against the identity's first bytes; ConnectionTest treats a
    // mouse answering 40 3A C0 as foreign.
    EXPECT_LT(link.chunk()[0], 0x40);
    EXPECT_EQ(link.chunk()[1], 0x3A);
    EXPECT_EQ(link.chunk()[2], 0xC0);

    hid->clearTraffic();
    ASSERT_TRUE(device.ResetMouse());
    EXPECT_EQ(log(), std::vector<std::string>{"set 40 0E 00 00 00 00 00 00"});
    EXPECT_EQ(link.CountHidInterfaces(), 0) << "the mouse restarts";
    // On the simulated clock, the mouse comes back after 17 seconds.
    clock.advance(17'000);
    EXPECT_EQ(link.CountHidInterfaces(), 1) << "and enumerates again";
}
