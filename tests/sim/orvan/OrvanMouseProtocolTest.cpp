/*
 * Protocol tests for the Orvan mouse over 8-byte feature reports. They cover memory write and read
 * (0x07, 0x09) on the 2048-byte store, live write and read (0x05, 0x06) on the 192-byte working
 * copy, device info (0x0D), registers (0x01, 0x02) and reset (0x0E). The tests also check that
 * malformed reports are refused without changing state, that a new command ends any pending
 * transfer, that key sets reload, and that a variant with 64-byte reports behaves the same. State
 * is checked through the mouse's own accessors alongside what the fetches return.
 */
#include "tests/sim/orvan/OrvanMouseFixture.h"

namespace sim::test {
namespace {

// Copies n bytes starting at `at`.
std::vector<uint8_t> slice(const std::vector<uint8_t>& v, size_t at, size_t n) {
    return {v.begin() + at, v.begin() + at + n};
}

// Twelve bytes at 484 take two chunks. The second chunk also carries the leftover 6 and 7, but
// only 12 bytes are stored.
TEST_F(OrvanMouseTest, MemoryWriteStoresOnlyTheGivenLengthAndReadsBack) {
    const std::vector<uint8_t> block{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const auto before = mouse->memory();
    writeMemory(484, block);

    const auto after = mouse->memory();
    EXPECT_EQ(slice(after, 484, 12), block);
    // The short second chunk also carried bytes 6 and 7 of the first one.
    EXPECT_EQ(slice(after, 496, 8), slice(before, 496, 8));
    // Everything before 484 must also be unchanged, and once the 12 bytes are in, a further data
    // report has no write to belong to.
    EXPECT_EQ(slice(after, 0, 484), slice(before, 0, 484));
    EXPECT_FALSE(data({0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA})) << "transfer is complete";

    // Reading 0x01E4 (484) with length 12 pads the second reply chunk with zeros past the length.
    ASSERT_TRUE(command(0x09, 0x01, 0xE4, 0x00, 0x0C));
    EXPECT_EQ(fetch(), (Chunk{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(fetch(), (Chunk{8, 9, 10, 11, 12, 0, 0}));
    EXPECT_EQ(fetch(), std::nullopt) << "no third chunk";

    // A full 2048-byte read must match the mouse's memory exactly.
    EXPECT_EQ(readMemory(0, 2048), after);
}

// A memory write changes only stored memory. The working copy keeps its bytes until a reset
// reloads it.
TEST_F(OrvanMouseTest, MemoryWriteLeavesTheWorkingCopyUntilReset) {
    const auto working = mouse->workingCopy();
    writeMemory(4, {0x11, 0x22});
    EXPECT_EQ(mouse->workingCopy(), working);
    EXPECT_EQ(mouse->memory()[4], 0x11);
}

TEST_F(OrvanMouseTest, LiveWritesChangeTheWorkingCopyNotMemory) {
    const auto memory = mouse->memory();
    // The live write layout is form, offset, three value bytes, then a count. In form 0 the count
    // is 1 to 3 bytes, so a count of 2 writes A1 and A2 at 0x30 and 0x31 and drops A3.
    ASSERT_TRUE(send({0x40, 0x05, 0x00, 0x04, 0xBF, 0x00, 0x00, 0x01}));
    ASSERT_TRUE(send({0x40, 0x05, 0x00, 0x30, 0xA1, 0xA2, 0xA3, 0x02}));  // two of three
    // Form 1 writes a four-byte entry, with the last byte taken from the count position. Offset
    // 0x83 (131) therefore receives 02 01 06 00 at 131 to 134.
    ASSERT_TRUE(send({0x40, 0x05, 0x01, 0x83, 0x02, 0x01, 0x06, 0x00}));  // entry at 131
    ASSERT_TRUE(send({0x40, 0x05, 0x00, 0xBF, 0x77, 0x00, 0x00, 0x01}));  // last byte

    auto expected = slice(memory, 0, 192);
    expected[4] = 0xBF;
    expected[0x30] = 0xA1;
    expected[0x31] = 0xA2;
    expected[131] = 0x02;
    expected[132] = 0x01;
    expected[133] = 0x06;
    expected[134] = 0x00;
    expected[191] = 0x77;
    EXPECT_EQ(mouse->workingCopy(), expected);
    EXPECT_EQ(mouse->memory(), memory);

    // Live read 0x06 at offset 164 with length 28 ends exactly at 191 in four chunks, with no
    // fifth.
    ASSERT_TRUE(command(0x06, 0x00, 164, 0x00, 28));
    EXPECT_EQ(fetchBlock(28), slice(expected, 164, 28));
    EXPECT_EQ(fetch(), std::nullopt);
    ASSERT_TRUE(command(0x06, 0x00, 0, 0x00, 192));
    EXPECT_EQ(fetchBlock(192), expected);
}

// Every report below is refused, and afterwards neither the working copy nor memory has changed.
// The limits involved: live data must stay below 192, so offset 0xB0 (176) with length 17 reaches
// 193. Memory must stay below 2048, so 0x07FA (2042) with length 7 reaches 2049.
TEST_F(OrvanMouseTest, MalformedReportsAreRefusedAndChangeNothing) {
    const auto working = mouse->workingCopy();
    const auto memory = mouse->memory();
    const Report refused[] = {
        {0x40, 0x05, 0x00, 0x04, 0x01, 0x02, 0x03, 0x00},  // no bytes
        {0x40, 0x05, 0x00, 0x04, 0x01, 0x02, 0x03, 0x04},  // four in form 0
        {0x40, 0x05, 0x02, 0x04, 0x01, 0x02, 0x03, 0x01},  // unknown form
        {0x40, 0x05, 0x00, 0xBE, 0x01, 0x02, 0x03, 0x03},  // past offset 191
        {0x40, 0x05, 0x01, 0xBD, 0x01, 0x02, 0x03, 0x04},  // entry past 191
        {0x40, 0x05, 0x00, 0xC0, 0x01, 0x00, 0x00, 0x01},  // outside the working copy
        {0x40, 0x06, 0x00, 0xB0, 0x00, 0x11, 0x00, 0x00},  // live read past 191
        {0x40, 0x06, 0x02, 0x00, 0x00, 0x01, 0x00, 0x00},  // unknown read form
        {0x40, 0x09, 0x07, 0xFA, 0x00, 0x07, 0x00, 0x00},  // memory read past 2047
        {0x40, 0x07, 0x08, 0x00, 0x00, 0x01, 0x00, 0x00},  // memory write at 2048
        {0x40, 0x07, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00},
        {0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // unknown commands
        {0x40, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
        {0x40, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
        {0x41, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07},  // data with no write pending
        {0x42, 0x0D, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // unknown report id
        {0x00, 0x0D, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    };
    for (const auto& r : refused) EXPECT_FALSE(send(r)) << platform::hexBytes(r);

    // This device takes only 8-byte buffers, so 2-byte, 64-byte and empty feature buffers are
    // refused.
    const std::vector<uint8_t> shortReport{0x40, 0x0D};
    const std::vector<uint8_t> longReport(64, 0x40);
    EXPECT_FALSE(handle->setFeature(shortReport));
    EXPECT_FALSE(handle->setFeature(longReport));
    EXPECT_FALSE(handle->setFeature({}));
    EXPECT_EQ(fetch(), std::nullopt) << "nothing to fetch";
    // A fetch must use id 0x41 and a full 8-byte buffer.
    std::array<uint8_t, 8> wrongId{0x40};
    EXPECT_FALSE(handle->getFeature(wrongId));
    std::vector<uint8_t> shortFetch{0x41, 0, 0};
    EXPECT_FALSE(handle->getFeature(shortFetch));

    EXPECT_EQ(mouse->workingCopy(), working);
    EXPECT_EQ(mouse->memory(), memory);
}

// A 21-byte read (three chunks) is replaced after one fetch by the identity reply, which is then
// the only chunk left.
TEST_F(OrvanMouseTest, ANewCommandEndsTheTransferInProgress) {
    ASSERT_TRUE(command(0x09, 0x00, 0x00, 0x00, 0x15));
    ASSERT_TRUE(fetch());
    ASSERT_TRUE(command(0x0D));
    EXPECT_EQ(fetch(), OrvanMouse::kIdentity);
    EXPECT_EQ(fetch(), std::nullopt);

    // A live write ends the pending 14-byte memory write, so the next data report is refused.
    ASSERT_TRUE(command(0x07, 0x00, 0x00, 0x00, 0x0E));
    ASSERT_TRUE(liveByte(4, 0x01));
    EXPECT_FALSE(data({9, 9, 9, 9, 9, 9, 9}));
}

// The identity reply is a single chunk whose first byte is below 0x40, followed by 0x3A and 0xC0.
TEST_F(OrvanMouseTest, DeviceInfoAnswersTheIdentity) {
    ASSERT_TRUE(command(0x0D));
    const auto reply = fetch();
    ASSERT_TRUE(reply);
    EXPECT_LT((*reply)[0], 0x40);
    EXPECT_EQ((*reply)[1], 0x3A);
    EXPECT_EQ((*reply)[2], 0xC0);
    EXPECT_EQ(fetch(), std::nullopt);
}

TEST_F(OrvanMouseTest, RegistersAreReadAndWrittenAtSixteenBitAddresses) {
    // Register write 0x01 takes the address high byte first in parameters 2 and 3 and the value in
    // 4. Register read 0x02 returns one byte in a zero-padded chunk.
    ASSERT_TRUE(command(0x01, 0xAB, 0xCD, 0x5E));
    ASSERT_TRUE(command(0x01, 0x00, 0xCD, 0x11));
    EXPECT_EQ(mouse->registerValue(0xABCD), 0x5E);
    EXPECT_EQ(mouse->registerValue(0x00CD), 0x11);

    ASSERT_TRUE(command(0x02, 0xAB, 0xCD, 0x00, 0x01));
    EXPECT_EQ(fetch(), (Chunk{0x5E, 0, 0, 0, 0, 0, 0}));
    mouse->setRegister(0xFFFF, 0x99);
    ASSERT_TRUE(command(0x02, 0xFF, 0xFF, 0x00, 0x01));
    EXPECT_EQ(fetch(), (Chunk{0x99, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(fetch(), std::nullopt);
}

// Profiles at 192 + 49 k: writing new keys to memory alone does not change
// what the mouse uses; 0x0F and then the real value loads them.
TEST_F(OrvanMouseTest, KeySetReloadsAfterLiveWriteOf0x0FThenTheRealValue) {
    // 147 bytes fill three 49-byte profiles at 192 to 338. Each profile byte is 0xA0 plus its
    // position in the profile.
    std::vector<uint8_t> keys(147);
    for (size_t i = 0; i < keys.size(); ++i) keys[i] = static_cast<uint8_t>(0xA0 + i % 49);
    // Changing the live value from 0x30 to 0x31 selects set 1 and counts the first reload.
    ASSERT_TRUE(liveByte(164, 0x31));  // key set 1, colour 3
    EXPECT_EQ(mouse->reloadCount(), 1u) << "switching sets loads the new one";
    writeMemory(192, keys);
    const auto oldKeys = mouse->activeKeys();
    EXPECT_NE(std::vector<uint8_t>(oldKeys.begin(), oldKeys.end()), slice(keys, 49, 48));

    // Rewriting the same value does not reload, so the keys newly written to memory stay inactive.
    ASSERT_TRUE(liveByte(164, 0x31));
    EXPECT_EQ(mouse->reloadCount(), 1u) << "the same value alone does not reload";
    EXPECT_EQ(mouse->activeKeys(), oldKeys);

    // Passing through 0x0F forces the change that loads set 1 from memory, so the active keys
    // equal profile bytes 49 to 96.
    ASSERT_TRUE(liveByte(164, 0x0F));
    ASSERT_TRUE(liveByte(164, 0x31));
    EXPECT_EQ(mouse->reloadCount(), 2u);
    EXPECT_EQ(mouse->workingCopy()[164], 0x31);
    const auto active = mouse->activeKeys();
    EXPECT_EQ(std::vector<uint8_t>(active.begin(), active.end()), slice(keys, 49, 48));
    EXPECT_EQ(mouse->memory()[164], patternImage()[164]) << "live writes are not stored";
}

TEST_F(OrvanMouseTest, ResetDisappearsAndComesBackWithTheWorkingCopyFromMemory) {
    // After reset the mouse leaves the bus and the old handle fails. It comes back exactly 3000 ms
    // later on the virtual clock, with offset 4 reloaded from memory as 57 instead of the live
    // 0xBF.
    ASSERT_TRUE(liveByte(4, 0xBF));
    ASSERT_TRUE(command(0x0E));
    EXPECT_TRUE(hid->enumerate().empty());
    EXPECT_FALSE(command(0x0D)) << "old handles are dead";

    clock.advance(2999);
    EXPECT_FALSE(hid->isPlugged(mouse.get()));
    clock.advance(1);
    EXPECT_TRUE(hid->isPlugged(mouse.get()));
    handle = openMouseHandle(platform::HidAccess::Query);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(mouse->workingCopy()[4], patternImage()[4]);
    EXPECT_TRUE(command(0x0D));
}

TEST(OrvanMouseVariant, SixtyFourByteFeatureReportsCarryTheSameCommands) {
    rig::OrvanBench bench;
    OrvanMouse::Options options;
    options.featureReportLength = 64;
    // Plugged with no image, memory is 2048 bytes of 0xFF. The handle reports a feature length of
    // 64.
    const auto mouse = bench.plugMouse({}, options);
    const auto handle = bench.hid->open(bench.hid->enumerate().at(0), platform::HidAccess::Query);
    platform::HidCaps caps;
    ASSERT_TRUE(handle->capabilities(caps));
    EXPECT_EQ(caps.featureReportByteLength, 64);

    // On this variant an 8-byte report is refused. The 64-byte one carries the same command id and
    // code in its first two bytes.
    const Report eight{0x40, 0x0D};
    EXPECT_FALSE(handle->setFeature(eight));
    std::vector<uint8_t> report(64, 0x00);
    report[0] = 0x40;
    report[1] = 0x0D;
    EXPECT_TRUE(handle->setFeature(report));
    // The 0xEE fill shows that the reply overwrites the whole buffer: the identity in bytes 1 to 7
    // and zeros from 8 to 63.
    std::fill(report.begin(), report.end(), 0xEE);
    report[0] = 0x41;
    ASSERT_TRUE(handle->getFeature(report));
    EXPECT_TRUE(
        std::equal(OrvanMouse::kIdentity.begin(), OrvanMouse::kIdentity.end(), report.begin() + 1));
    EXPECT_TRUE(std::all_of(report.begin() + 8, report.end(), [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(mouse->memory(), std::vector<uint8_t>(2048, 0xFF));
}

}  // namespace
}  // namespace sim::test
