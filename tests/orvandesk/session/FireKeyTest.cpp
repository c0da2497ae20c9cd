// Fire keys and gun presets through the session against the simulated
// mouse: the buttons and the reserve block a fire key change writes, the
// values a read gives back, and the writes of a confirmed gun preset.

#include <gtest/gtest.h>
#include <QFile>

#include <cstdio>

#include <string>
#include <vector>

#include "orvandesk/image/ImageLayout.h"
#include "orvandesk/image/SectionCheck.h"
#include "orvandesk/session/OrvanSession.h"
#include "tests/support/orvan/OrvanRig.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes DefaultImage() {
    QFile file(QStringLiteral(":/res/ORVANDATA_CFG1"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    Bytes image(bytes.begin(), bytes.end());
    image.resize(orvan::kImageSize, 0xFF);
    return image;
}

class FireKeyTest : public rig::Fixture<rig::OrvanBench> {
protected:
    void SetUp() override {
        orvan::DefaultImages defaults;
        for (auto& image : defaults)
            std::copy_n(DefaultImage().begin(), image.size(), image.begin());
        session.configure(defaults, 0, 0);
        // Texts are their own ids, so the names tell which text they are.
        session.assignment().context().texts = [](std::string_view id) {
            return std::u16string(id.begin(), id.end());
        };
    }
    void TearDown() override { session.close(); }

    void connect(const Bytes& image) {
        plugMouse(image);
        session.DevTimerTimer();
        ASSERT_TRUE(session.connectionUsable());
        ASSERT_TRUE(session.detectedI2c());
        clearTraffic();
    }
    Bytes mouseBytes(std::size_t offset, std::size_t n) const {
        const auto memory = mouse->memory();
        return {memory.begin() + static_cast<long>(offset),
                memory.begin() + static_cast<long>(offset + n)};
    }
    Bytes mouseKey(int keySet, int button) const {
        return mouseBytes(orvan::KeyEntryOffset(static_cast<std::size_t>(keySet),
                                                static_cast<std::size_t>(button)),
                          4);
    }
    static void put(Bytes& image, int keySet, int button, Bytes code) {
        std::copy(code.begin(), code.end(),
                  image.begin() +
                      static_cast<long>(orvan::KeyEntryOffset(static_cast<std::size_t>(keySet),
                                                              static_cast<std::size_t>(button))));
    }
    // The profile sections' check bytes after a change of their codes.
    static void seal(Bytes& image) {
        orvan::DataBuf data;
        std::copy_n(image.begin(), data.bytes.size(), data.bytes.begin());
        orvan::RecomputeProfileChecks(data);
        std::copy(data.bytes.begin(), data.bytes.end(), image.begin());
    }

    orvan::OrvanSession session{hid, clock, 3600 * 1000};
};

TEST_F(FireKeyTest, AFireKeyChangeRewritesItsButtonsInAllKeySetsAndTheReserveBlock) {
    Bytes image = DefaultImage();
    // The default reserve block: 2, 3 and 5 clicks, 60 ms each. Fire key 1
    // on a button of every key set, fire key 2 on one.
    put(image, 0, 4, {0x06, 0x11, 0x00, 0x3C});
    put(image, 1, 5, {0x06, 0x11, 0x00, 0x3C});
    put(image, 2, 6, {0x06, 0x91, 0x00, 0x3C});
    put(image, 0, 7, {0x06, 0x12, 0x00, 0x3C});
    seal(image);
    connect(image);
    ASSERT_EQ(session.fireKeys().key(1).count, 2);
    ASSERT_EQ(session.fireKeys().key(3).count, 5);

    auto keys =
        std::array{session.fireKeys().key(1), session.fireKeys().key(2), session.fireKeys().key(3)};
    keys[0].count = 5;
    keys[0].hold = true;
    session.SettingFireKey(keys);

    for (auto [set, button] : {std::pair{0, 4}, std::pair{1, 5}, std::pair{2, 6}}) {
        SCOPED_TRACE(set);
        EXPECT_EQ(mouseKey(set, button), (Bytes{0x06, 0x94, 0x00, 0x3C}));
    }
    EXPECT_EQ(mouseKey(0, 7), (Bytes{0x06, 0x12, 0x00, 0x3C}));
    EXPECT_EQ(mouseBytes(486, 9), (Bytes{0x04, 0x00, 0x3C, 0x02, 0x00, 0x3C, 0x04, 0x00, 0x3C}));
    // One profile write, the reserve block, the user section back, the reload.
    EXPECT_EQ(sent("40 07").size(), 2u);

    // A read gives the values back, with hold from the key set's buttons.
    ASSERT_TRUE(session.ReadImage());
    EXPECT_EQ(session.fireKeys().key(1), (orvan::FireKey{5, 60, true}));
    EXPECT_EQ(session.fireKeys().key(3), (orvan::FireKey{5, 60, false}));
    EXPECT_EQ(session.assignment().name(0, 4), u"Str231");
    EXPECT_EQ(session.assignment().name(0, 7), u"Str232");
}

TEST_F(FireKeyTest, AConfirmedGunPresetWritesColoursUserSectionKeysAndFireMacros) {
    connect(DefaultImage());
    orvan::ConfigImage& img = session.image();
    img.data[orvan::ColourOffset(8)] = 0x12;
    img.data[orvan::ColourOffset(8) + 1] = 0x34;
    img.data[orvan::ColourOffset(8) + 2] = 0x56;
    img.data[orvan::XOffsetOffset(8)] = static_cast<uint8_t>(-3);
    img.fireMacroSteps[7] = {0x04, 0x05, 0xFB, 0xFE, 0x00, 0x32};
    session.assignment().StoreCode(1, 6, "0B170300");
    session.WriteFirePreset();

    EXPECT_EQ(mouseBytes(orvan::ColourOffset(8), 3), (Bytes{0x12, 0x34, 0x56}));
    EXPECT_EQ(mouseBytes(orvan::XOffsetOffset(8), 1), (Bytes{0xFD}));
    EXPECT_EQ(mouseKey(1, 6), (Bytes{0x0B, 0x17, 0x03, 0x00}));
    EXPECT_EQ(mouseBytes(1696 + 7 * 32, 7), (Bytes{0x04, 0x05, 0xFB, 0xFE, 0x00, 0x32, 0x00}));
    // The ten colours also went live, three bytes each, colour 10 at 84.
    EXPECT_EQ(sent("40 05 00 4E"), std::vector<std::string>{"40 05 00 4E 12 34 56 03"});
    EXPECT_EQ(sent("40 05 00 54").size(), 1u);
    EXPECT_EQ(mouse->workingCopy()[orvan::ColourOffset(8)], 0x12);
    // The order: colours, the user section live, then the memory writes of
    // key tables, reserve block, fire macros and both settings sections,
    // the user section back and the key set reloaded.
    std::vector<std::string> commands;
    for (const std::string& r : sent("40")) commands.push_back(r.substr(0, 11));
    std::vector<std::string> expected;
    char at[12];
    for (int offset = 57; offset <= 84; offset += 3) {  // colours 1..10
        std::snprintf(at, sizeof at, "40 05 00 %02X", offset);
        expected.emplace_back(at);
    }
    for (int offset = 164; offset < 192; offset += 3) {  // the user section, 3 bytes a report
        std::snprintf(at, sizeof at, "40 05 00 %02X", offset);
        expected.emplace_back(at);
    }
    for (const char* c : {"40 07 00 C0", "40 07 01 E4", "40 07 06 00", "40 07 00 00", "40 06 00 A4",
                          "40 05 00 A4", "40 05 00 A4"})
        expected.emplace_back(c);
    EXPECT_EQ(commands, expected);
}

TEST_F(FireKeyTest, WhileTheFireMacroListExistsGunCodesAreNamedAfterItsEntries) {
    connect(DefaultImage());
    session.assignment().StoreCode(1, 6, "0B170300");
    session.assignment().RefreshButtonNames();
    EXPECT_EQ(session.assignment().name(1, 6), u"Str606");

    orvan::FireMacroList::Codes codes{};
    codes[0] = {0x0B, 0x82, 0x00, 0x00};
    codes[2] = {0x0B, 0x17, 0x03, 0x00};
    session.fireMacroList().setCodes(codes, true);
    session.refreshKeyContext();
    session.assignment().RefreshButtonNames();
    EXPECT_EQ(session.assignment().name(1, 6), u"Fire Macro3");
}

}  // namespace
