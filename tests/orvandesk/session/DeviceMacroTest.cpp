// The mouse's macro list through the session: additions and deletions reach
// the simulated mouse's memory with the key tables, buttons that play a
// macro follow it when it moves, and refusals leave the mouse alone.

#include <gtest/gtest.h>
#include <QFile>

#include <algorithm>
#include <string>
#include <vector>

#include "common/macro/MacroName.h"
#include "orvandesk/image/ImageLayout.h"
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

// `keyEvents` key presses and releases, closed by 0x00; with a leading pause
// when `pause`.
Bytes Events(int keyEvents, bool pause = false) {
    // Worked sizes: Events(13, true) is the 3-byte pause, 13 two-byte events and the closing 0x00,
    // which makes 30 bytes. Events(4) is 9 bytes. Even indices get 0x82 and odd ones 0x02, each
    // followed by 0x04.
    Bytes events;
    if (pause) events.insert(events.end(), {0xFE, 0x00, 0x0A});
    for (int i = 0; i < keyEvents; ++i)
        events.insert(events.end(), {uint8_t(i % 2 ? 0x02 : 0x82), 0x04});
    events.push_back(0x00);
    return events;
}

// Collects each message id the session shows, in call order, so tests can check which refusals
// reached the user.
struct Messages : orvan::SessionHost {
    std::vector<std::string> ids;
    void showMessageId(const char* id) override { ids.emplace_back(id); }
};

class DeviceMacroTest : public rig::Fixture<rig::OrvanBench> {
protected:
    void SetUp() override {
        orvan::DefaultImages defaults;
        for (auto& image : defaults)
            std::copy_n(DefaultImage().begin(), image.size(), image.begin());
        session.setHost(&messages);
        session.configure(defaults, 0, 0);
    }
    void TearDown() override { session.close(); }

    // One DevTimer tick finds the plugged mouse. clearTraffic afterwards means sent() in a test
    // only holds reports that follow the connection.
    void connect(Bytes image = DefaultImage()) {
        plugMouse(image);
        session.DevTimerTimer();
        ASSERT_TRUE(session.connectionUsable());
        clearTraffic();
    }

    // Library macros: name and events, in slot order.
    void library(const std::vector<std::pair<std::u16string, Bytes>>& macros) {
        const macro::MacroOptions& o = session.macroLibrary().options();
        Bytes all(o.allFileSize(), 0x00);
        for (std::size_t k = 0; k < macros.size(); ++k) {
            auto record = all.begin() + static_cast<long>(k * o.recordSize());
            macro::EncodeName(macros[k].first, std::span<uint8_t>(&*record, 16));
            std::copy(macros[k].second.begin(), macros[k].second.end(), record + 16);
        }
        session.macroLibrary().setAllBytes(all);
    }

    // Copies n bytes of the simulated mouse's memory from offset; offset + n must not pass the
    // memory's end.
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
    // Refreshes the key context before each assignment, and the test stops unless the assignment
    // reports Stored.
    void assign(int keySet, int button, uint16_t address) {
        session.refreshKeyContext();
        ASSERT_EQ(session.assignment().AssignDeviceMacro(keySet, button, address),
                  orvan::AssignResult::Stored);
    }

    Messages messages;
    orvan::OrvanSession session{hid, clock, 3600 * 1000};
};

TEST_F(DeviceMacroTest, AdditionsAreWrittenAsKeyTablesAndTwoAreaBlocks) {
    connect();
    library({{u"A", Events(13, true)}, {u"B", Events(4)}});
    ASSERT_EQ(session.AddDeviceMacro(0), orvan::DeviceMacroAdd::Added);
    EXPECT_EQ(sent("40 07"),
              (std::vector<std::string>{"40 07 00 C0 00 93 00 00", "40 07 01 F0 01 00 00 00",
                                        "40 07 02 F0 01 00 00 00"}));
    ASSERT_EQ(session.AddDeviceMacro(1), orvan::DeviceMacroAdd::Added);

    const auto macros = session.deviceMacros().entries();
    ASSERT_EQ(macros.size(), 2u);
    // The addresses follow from record sizes: A takes 16 name bytes plus 30 event bytes, so B
    // starts 46 bytes after 0x0200, at 0x022E.
    EXPECT_EQ(macros[0].address, 0x0200);
    EXPECT_EQ(macros[1].address, 0x022E);
    const auto area = session.deviceMacros().area();
    // The mouse's 512 bytes at 496 equal the session's packed area, and B's name starts 46 bytes
    // in.
    EXPECT_EQ(mouseBytes(496, 512), Bytes(area.begin(), area.end()));
    EXPECT_EQ(mouseBytes(496 + 46, 2), (Bytes{0x00, 'B'}));
    EXPECT_TRUE(messages.ids.empty());

    // A new session reading that mouse finds both.
    orvan::OrvanSession again{hid, clock, 3600 * 1000};
    again.configure(session.defaultImages(), 0, 0);
    again.DevTimerTimer();
    ASSERT_TRUE(again.connectionUsable());
    EXPECT_EQ(again.deviceMacros().count(), 2);
    EXPECT_EQ(again.deviceMacros().name(1), u"B");
    again.close();
}

TEST_F(DeviceMacroTest, DeletingRepointsKeySetsOneAndTwoAndClearsButtonsOfTheDeletedMacro) {
    connect();
    library({{u"A", Events(13, true)}, {u"B", Events(4)}});
    session.AddDeviceMacro(0);
    session.AddDeviceMacro(1);
    assign(0, 3, 0x022E);
    assign(1, 4, 0x022E);
    assign(2, 5, 0x022E);
    assign(0, 6, 0x0200);
    session.SaveDeviceMacros();
    // The macro address sits in the entry's second and third bytes, high byte first: 0x022E shows
    // as 0x02, 0x2E.
    EXPECT_EQ(mouseKey(2, 5), (Bytes{0x10, 0x02, 0x2E, 0x00}));

    // Deleting A moves B down to 0x0200. B's buttons in key sets 0 and 1 follow it, key set 2
    // keeps 0x022E, and A's button in key set 0 is cleared to zeros.
    ASSERT_TRUE(session.DeleteDeviceMacro(0));
    EXPECT_EQ(session.deviceMacros().address(0), 0x0200);
    EXPECT_EQ(mouseBytes(496, 2), (Bytes{0x00, 'B'}));
    EXPECT_EQ(mouseKey(0, 3), (Bytes{0x10, 0x02, 0x00, 0x00}));
    EXPECT_EQ(mouseKey(1, 4), (Bytes{0x10, 0x02, 0x00, 0x00}));
    EXPECT_EQ(mouseKey(2, 5), (Bytes{0x10, 0x02, 0x2E, 0x00})) << "key set 3 is not visited";
    EXPECT_EQ(mouseKey(0, 6), (Bytes{0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(session.assignment().name(0, 3), u"B");

    // The key tables went with their check bytes.
    for (const orvan::ImageRegion r : orvan::kProfileRegions) {
        const Bytes table = mouseBytes(r.offset, r.length);
        unsigned sum = 0;
        // Each profile table's byte 48 must be the low byte of the sum of bytes 0..47, XORed with
        // 0x5A.
        for (std::size_t i = 0; i < 48; ++i) sum += table[i];
        EXPECT_EQ(table[48], static_cast<uint8_t>((sum & 0xFF) ^ 0x5A));
    }
}

TEST_F(DeviceMacroTest, RefusalsTellTheUserAndLeaveTheMouseUnchanged) {
    connect();
    Bytes longest;
    while (longest.size() < 254) longest.insert(longest.end(), {0x82, 0x04});
    // The loop stops at 254 bytes and the closing 0x00 makes 255, so one such record takes 16 +
    // 255 = 271 bytes.
    longest.push_back(0x00);
    library({{u"L1", longest}, {u"L2", longest}, {u"B", Events(2)}, {u"L1", Events(4)}});
    ASSERT_EQ(session.AddDeviceMacro(0), orvan::DeviceMacroAdd::Added);
    const Bytes before = mouse->memory();
    clearTraffic();

    // Index 3 repeats the name L1 and is refused as NameExists. Index 1 would need another 271
    // bytes behind the first 271, more than the 512-byte area, so it is TooLong.
    EXPECT_EQ(session.AddDeviceMacro(3), orvan::DeviceMacroAdd::NameExists);
    EXPECT_EQ(session.AddDeviceMacro(1), orvan::DeviceMacroAdd::TooLong);
    EXPECT_EQ(messages.ids, (std::vector<std::string>{"Str106", "Str103"}));
    EXPECT_TRUE(sent("40 07").empty());
    EXPECT_EQ(mouse->memory(), before);
    EXPECT_EQ(session.deviceMacros().count(), 1);
    // The area was restored, so a smaller macro still fits behind the first.
    EXPECT_EQ(session.AddDeviceMacro(2), orvan::DeviceMacroAdd::Added);
    // B needs 16 + 5 = 21 bytes and lands right behind L1's 271-byte record.
    EXPECT_EQ(session.deviceMacros().address(1), 0x0200 + 16 + 255);
}

TEST_F(DeviceMacroTest, ReadsAndResetsUnpackTheArea) {
    Bytes image = DefaultImage();
    // The whole 512-byte area is set to 0xFF before the mouse is plugged.
    std::fill_n(image.begin() + 496, 512, 0xFF);
    connect(image);
    EXPECT_EQ(session.deviceMacros().count(), 0) << "erased memory holds no macros";

    library({{u"A", Events(2)}});
    session.AddDeviceMacro(0);
    ASSERT_EQ(session.deviceMacros().count(), 1);
    session.RestoreBuiltInDefaults();
    EXPECT_EQ(session.deviceMacros().count(), 0);
    // Restoring the built-in defaults writes the area back as 512 zero bytes.
    EXPECT_EQ(mouseBytes(496, 512), Bytes(512, 0x00));
}

TEST_F(DeviceMacroTest, AnImportedAreaIsUnpackedAndWrittenWithoutTheKeyTables) {
    connect();
    // A hand-built area: a 16-byte name with 'Z' at byte 1, then the five bytes of Events(2), so
    // the list ends at byte 21, then four bytes after it.
    Bytes area(16, 0x00);
    area[1] = 'Z';
    const Bytes events = Events(2);
    area.insert(area.end(), events.begin(), events.end());
    area.insert(area.end(), {0xFF, 0xFF, 0x12, 0x34});  // behind the list's end
    session.ImportDeviceMacroArea(area);

    // Only the two area writes go out; the key-table write that an addition sends first (40 07 00
    // C0) is absent.
    EXPECT_EQ(sent("40 07"),
              (std::vector<std::string>{"40 07 01 F0 01 00 00 00", "40 07 02 F0 01 00 00 00"}));
    ASSERT_EQ(session.deviceMacros().count(), 1);
    EXPECT_EQ(session.deviceMacros().name(0), u"Z");
    // The expected memory is the first 21 bytes padded with zeros to 512, so the four trailing
    // bytes are dropped.
    Bytes packed(area.begin(), area.begin() + 21);
    packed.resize(512, 0x00);
    EXPECT_EQ(mouseBytes(496, 512), packed) << "the packed form, nothing behind the list";
}

}  // namespace
