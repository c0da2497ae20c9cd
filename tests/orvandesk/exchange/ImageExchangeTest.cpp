/*
 * Tests ImageExchange, which moves the configuration image between the program's ConfigImage and
 * the simulated mouse. ReadImage fetches the stored memory into image.working, checks each
 * section, rebuilds a damaged one and reports a patch check through the hooks; the write calls
 * send profiles, the vendor section and the user section with exact report patterns. The i2c
 * lambda supplies the detected kind; when it is false, only the live steps run. Most tests start
 * from the shipped default image.
 */
#include "orvandesk/exchange/ImageExchange.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "orvandesk/image/SectionCheck.h"
#include "tests/support/orvan/OrvanRig.h"

namespace {

// Returns an empty vector if the file cannot be opened; connect's size assertion then fails the
// test.
std::vector<uint8_t> shippedImage() {
    std::ifstream in(ORVAN_DEFAULT_IMAGE_PATH, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class ImageExchangeTest : public rig::Fixture<rig::OrvanLink> {
protected:
    orvan::ConfigImage image;
    bool i2c = true;
    // Declared after image because the exchange keeps a reference to it; the lambda lets a test
    // switch the kind after construction.
    orvan::ImageExchange exchange{device, image, [this] { return i2c; }};

    void connect(const std::vector<uint8_t>& memory) {
        ASSERT_EQ(memory.size(), 2048u);
        plugMouse(memory);
        open();
    }
};

}  // namespace

TEST_F(ImageExchangeTest, ReadShowsTheImageAndThePatchCheck) {
    const auto shipped = shippedImage();
    connect(shipped);
    std::string patchCheck;
    orvan::DistributeHooks hooks;
    hooks.showPatchCheck = [&](uint16_t check) {
        char text[8];
        std::snprintf(text, sizeof text, "%04X", check);
        patchCheck = text;
    };
    const auto results = exchange.ReadImage({}, hooks);
    ASSERT_TRUE(results.has_value());
    EXPECT_TRUE(results->allPassed());
    EXPECT_EQ(std::vector(image.working.begin(), image.working.end()), shipped);
    EXPECT_EQ(patchCheck, "261A");
    // One read command plus 293 seven-byte fetches, as in the device tests.
    EXPECT_EQ(hid->featureLog().size(), 294u);
}

TEST_F(ImageExchangeTest, DamagedProfileIsRebuiltOthersShowAsRead) {
    auto memory = shippedImage();
    // Profile 2 starts at 241; one flipped bit without a matching check byte fails its section
    // check.
    memory[241 + 5] ^= 0x01;  // profile 2 without a new check byte
    connect(memory);
    const auto results = exchange.ReadImage({}, {});
    ASSERT_TRUE(results.has_value());
    EXPECT_FALSE(results->profiles[1]);
    EXPECT_TRUE(results->profiles[0] && results->profiles[2] && results->vendor && results->user);
    orvan::DataBuf defaults = image.data;
    orvan::BuildProfileDefault(defaults, 1);
    const auto rebuilt = image.data.section(orvan::region::Profile2);
    const auto expected = defaults.section(orvan::region::Profile2);
    EXPECT_TRUE(std::equal(rebuilt.begin(), rebuilt.end(), expected.begin()));
}

TEST_F(ImageExchangeTest, AReadThatFailsAsATransferChangesNothing) {
    connect(shippedImage());
    // Pre-filled with 0x5A so any write into the working buffer by a failed read would show.
    image.working.fill(0x5A);
    const auto data = image.data;
    for (bool refused : {true, false}) {
        mouse->clearFaults();
        if (refused)
            mouse->refuseCommand(orvan::MEM_READ);
        else
            mouse->loseChunks({.every = 0, .first = 40, .count = 1});
        EXPECT_FALSE(exchange.ReadImage({}, {}).has_value()) << refused;
        EXPECT_TRUE(std::all_of(image.working.begin(), image.working.end(),
                                [](uint8_t b) { return b == 0x5A; }));
        EXPECT_TRUE(image.data.bytes == data.bytes);
    }
}

TEST_F(ImageExchangeTest, WriteProfilesSendsItsExactPatternAndTakesTheUserSectionBack) {
    connect(shippedImage());
    exchange.ReadImage({}, {});
    image.data[orvan::region::Profile2.offset + 12] = 0x02;  // a new code for button 4 of Mode B
    image.data[orvan::region::User.offset + 3] ^= 0x55;  // a stale value the mouse does not hold
    hid->clearTraffic();

    exchange.WriteProfiles();

    const auto log = hid->featureLog();
    // A profile write command for 0x93 = 147 bytes at 0xC0 = 192 (three 49-byte profiles, Profile2
    // at 241) in 21 chunks, then a live read of the 28-byte user section in 4 fetches, then two
    // live writes.
    ASSERT_EQ(log.size(), 1 + 21 + 1 + 4 + 2u);
    EXPECT_EQ(log[0], "set 40 07 00 C0 00 93 00 00");
    EXPECT_EQ(log[22], "set 40 06 00 A4 00 1C 00 00");
    EXPECT_EQ(log[27], "set 40 05 00 A4 0F 00 00 01");
    EXPECT_EQ(log[28].substr(0, 15), "set 40 05 00 A4");
    const auto memory = mouse->memory();
    EXPECT_EQ(memory[orvan::region::Profile2.offset + 12], 0x02);
    EXPECT_TRUE(orvan::SectionCheckPasses(std::span(memory).subspan(241, 49)));
    const auto working = mouse->workingCopy();
    const auto user = image.data.section(orvan::region::User);
    // The stale user byte was replaced by what the mouse's working copy holds.
    EXPECT_TRUE(std::equal(user.begin(), user.end(), working.begin() + 164));
    EXPECT_GE(mouse->reloadCount(), 1u);
}

TEST_F(ImageExchangeTest, WithoutTheI2CKindOnlyTheLiveStepsRun) {
    connect(shippedImage());
    i2c = false;
    EXPECT_TRUE(exchange.ReadImage({}, {}).value().allPassed());
    // No reports at all, yet every section passes.
    EXPECT_TRUE(hid->featureLog().empty());
    exchange.WriteProfilesAndReserve();
    // No bulk profile write (command 07) is sent without the I2C kind.
    for (const auto& line : hid->featureLog()) EXPECT_NE(line.substr(0, 9), "set 40 07") << line;
}

TEST_F(ImageExchangeTest, SectionWritesGoToTheWorkingCopy) {
    connect(shippedImage());
    exchange.ReadImage({}, {});
    image.data[10] ^= 0x01;
    hid->clearTraffic();
    exchange.WriteVendorSection();
    const auto log = hid->featureLog();
    EXPECT_EQ(log[0].substr(0, 15), "set 40 05 00 00");
    // The 164-byte vendor section takes 55 three-byte pieces (54 full plus one of two), then the
    // profiles are written.
    EXPECT_EQ(log[55], "set 40 07 00 C0 00 93 00 00") << "55 pieces, then the profiles";
    EXPECT_EQ(mouse->workingCopy()[10], image.data[10]);
    const auto working = mouse->workingCopy();
    // The check byte sent with the vendor section matches the changed byte.
    EXPECT_TRUE(orvan::SectionCheckPasses(std::span(working).first(164)));

    hid->clearTraffic();
    exchange.WriteUserSection();
    // The 28-byte user section takes ten three-byte pieces.
    EXPECT_EQ(hid->featureLog().size(), 10u);
}
