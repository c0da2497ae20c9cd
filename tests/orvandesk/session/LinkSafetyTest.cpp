// The session's sequences when the link misbehaves: reads and writes whose
// transfers fail, a hung mouse, ticks during a write, reconnects after a
// slow restart and after a quick unplug and replug, and saving a file when
// there is nothing good to save. The faults come from the fault-injecting
// HID system around the simulated mouse, on the virtual clock.

#include <gtest/gtest.h>
#include <QFile>

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "orvandesk/image/ImageLayout.h"
#include "orvandesk/image/SectionCheck.h"
#include "orvandesk/session/OrvanSession.h"
#include "tests/support/FaultyHid.h"
#include "tests/orvandesk/session/ShippedImages.h"
#include "tests/support/orvan/OrvanRig.h"

namespace {

using rig::HidFault;
namespace fs = std::filesystem;

using sessiontest::Defaults;
using sessiontest::Resource;

// The user's own profile 2 (a valid section that differs from the default).
std::vector<uint8_t> UserImage() {
    auto image = Resource(1);
    const auto p2 = orvan::region::Profile2;
    for (std::size_t i = 0; i + 1 < p2.length; ++i)
        image[p2.offset + i] = static_cast<uint8_t>(0x10 + i);
    image[p2.checkOffset()] =
        orvan::SectionCheckByte(std::span<const uint8_t>(image).subspan(p2.offset, p2.length - 1));
    return image;
}

struct Host : orvan::SessionHost, orvan::SessionObserver {
    std::vector<std::string> messages;
    int lost = 0;
    std::function<void()> onPump;
    void showMessageId(const char* id) override { messages.emplace_back(id); }
    void processPendingEvents() override {
        if (onPump) onPump();
    }
    void mouseLost() override { ++lost; }
};

class LinkSafetyTest : public rig::Fixture<rig::OrvanBench> {
protected:
    void SetUp() override {
        faulty->onUnplug([this] { hid->unplug(mouse.get()); });
        session.setHost(&host);
        session.addObserver(&host);
        session.configure(Defaults(), 0, 0);
    }
    void TearDown() override { session.close(); }

    // One DevTimer period later, the tick.
    void tick() {
        clock.advance(orvan::Connection::kTickMs);
        session.DevTimerTimer();
    }
    void connect(const std::vector<uint8_t>& image, sim::OrvanMouse::Options options = {}) {
        plugMouse(image, options);
        session.DevTimerTimer();
        ASSERT_TRUE(session.connectionUsable());
        ASSERT_TRUE(session.detectedI2c());
        host.messages.clear();
        host.lost = 0;
        clearTraffic();
    }
    std::vector<uint8_t> mouseBytes(orvan::ImageRegion r) const {
        const auto memory = mouse->memory();
        return {memory.begin() + static_cast<long>(r.offset),
                memory.begin() + static_cast<long>(r.end())};
    }
    std::vector<uint8_t> dataBytes(orvan::ImageRegion r) {
        const auto s = session.image().data.section(r);
        return {s.begin(), s.end()};
    }

    std::shared_ptr<rig::FaultyHidSystem> faulty =
        std::make_shared<rig::FaultyHidSystem>(hid, clock);
    Host host;
    orvan::OrvanSession session{faulty, clock, 3600 * 1000};
};

// Report 1 of the image read is MEM_READ, report 2 + i its chunk i; chunk 35
// carries bytes of profile 2.
constexpr unsigned kProfile2Chunk = 2 + 35;

TEST_F(LinkSafetyTest, AReadWithALostChunkNeverPutsDefaultsWhereTheUsersProfileWas) {
    const auto image = UserImage();
    const std::vector<uint8_t> usersProfile(image.begin() + 241, image.begin() + 290);
    struct Case {
        const char* what;
        unsigned failures;  // reads in a row that lose the chunk
    };
    for (const Case c : {Case{"once, then read again", 1}, Case{"twice: the mouse is lost", 2}}) {
        SCOPED_TRACE(c.what);
        connect(image);
        ASSERT_EQ(dataBytes(orvan::region::Profile2), usersProfile);
        faulty->inject(kProfile2Chunk, HidFault::failWith(EIO));
        // The second read starts right after the lost chunk.
        if (c.failures == 2) faulty->inject(2 * kProfile2Chunk, HidFault::failWith(EIO));
        session.ReadImage();
        // Then any key change writes the profiles.
        session.WriteProfiles();
        EXPECT_EQ(mouseBytes(orvan::region::Profile2), usersProfile);
        if (c.failures == 1) {
            EXPECT_TRUE(session.connectionUsable());
            EXPECT_EQ(dataBytes(orvan::region::Profile2), usersProfile);
            EXPECT_EQ(host.lost, 0);
        } else {
            EXPECT_EQ(host.lost, 1);
            EXPECT_FALSE(session.connectionUsable());
            // The next tick finds it again (the count was forgotten) and reads it whole.
            faulty->clearFaults();
            tick();
            EXPECT_TRUE(session.connectionUsable());
            EXPECT_EQ(dataBytes(orvan::region::Profile2), usersProfile);
        }
        EXPECT_FALSE(session.loading());
        hid->unplug(mouse.get());
        session.DevTimerTimer();
    }
}

TEST_F(LinkSafetyTest, ATickDuringAWriteDoesNotCutIt) {
    // Another device went away while the mouse stayed: every tick probes.
    auto other = sim::plugOrvanMouse(*hid, {}, {.vendorId = 0x1111, .productId = 0x2222});
    connect(Resource(1));
    hid->unplug(other.get());
    bool timerRan = false;
    host.onPump = [&] {
        timerRan = timerRan || session.DevTimer().isActive();
        session.DevTimerTimer();  // as a tick that was already due would run
    };
    auto& profile = session.image().data;
    profile[orvan::region::Profile1.offset + 4] = 0x02;  // a key change
    session.WriteProfiles();
    host.onPump = nullptr;
    EXPECT_FALSE(timerRan) << "DevTimer stopped for the whole write";
    EXPECT_EQ(mouseBytes(orvan::region::Profiles), dataBytes(orvan::region::Profiles));
    EXPECT_TRUE(orvan::SectionCheckPasses(mouseBytes(orvan::region::Profile3)));
    EXPECT_EQ(rig::countStartingWith(log(), "set 40 0D"), 0u) << "no probe during the write";
    EXPECT_TRUE(session.DevTimer().isActive()) << "running again afterwards";
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(LinkSafetyTest, AWriteWhoseTransferFailedSaysSoAndTheMouseIsReadAgain) {
    connect(UserImage());
    const auto before = mouseBytes(orvan::region::Profiles);
    faulty->inject(5, HidFault::failWith(EIO));  // chunk 3 of the profiles
    session.image().data[orvan::region::Profile1.offset + 4] = 0x02;
    session.WriteProfiles();
    EXPECT_EQ(host.messages, std::vector<std::string>{"Str820"});
    EXPECT_EQ(host.lost, 1);
    // Nothing was stored shifted; profile 2 and 3 keep their bytes and checks.
    const auto after = mouseBytes(orvan::region::Profiles);
    EXPECT_TRUE(std::equal(after.begin() + 49, after.end(), before.begin() + 49));
    // The count was forgotten: the next tick connects and shows what the mouse holds.
    tick();
    EXPECT_TRUE(session.connectionUsable());
    EXPECT_EQ(dataBytes(orvan::region::Profile2), mouseBytes(orvan::region::Profile2));
    EXPECT_FALSE(session.loading());
}

TEST_F(LinkSafetyTest, AHungMouseIsGivenUpInSecondsWithTheLostView) {
    connect(Resource(1));
    faulty->inject(1, HidFault::delay(5000), rig::FaultyHidSystem::kEveryReport);
    const uint64_t start = clock.nowMs();
    session.ReadImage();
    const uint64_t tookMs = clock.nowMs() - start;
    RecordProperty("given_up_after_virtual_ms", std::to_string(tookMs));
    EXPECT_LE(tookMs, 30000u);
    EXPECT_EQ(host.lost, 1);
    EXPECT_FALSE(session.connectionUsable());
    EXPECT_FALSE(session.loading());
}

TEST_F(LinkSafetyTest, AMouseThatTakes19SecondsToRestartIsFoundByALaterTick) {
    connect(Resource(1), {.resetDelayMs = 19000});
    const uint64_t start = clock.nowMs();
    session.RestartMouse();
    EXPECT_FALSE(session.connectionUsable()) << "not back within the 17 s of the restart";
    for (int i = 0; i < 20 && !session.connectionUsable(); ++i) tick();
    ASSERT_TRUE(session.connectionUsable());
    RecordProperty("reconnected_after_virtual_ms", std::to_string(clock.nowMs() - start));
    EXPECT_LE(clock.nowMs() - start, 19000u + 2 * orvan::Connection::kTickMs + 2100u);
    EXPECT_TRUE(session.detectedI2c());
}

TEST_F(LinkSafetyTest, AnUnplugAndReplugBetweenTwoTicksLeavesNoDeadHandles) {
    connect(Resource(1));
    hid->unplug(mouse.get());
    plugMouse(Resource(1));
    tick();
    ASSERT_TRUE(session.connectionUsable());
    EXPECT_TRUE(session.device().QueryDeviceInfo()) << "the new handles answer";
    EXPECT_TRUE(session.detectedI2c());
}

TEST_F(LinkSafetyTest, SaveBinWritesNothingWithoutAGoodFreshRead) {
    char pattern[] = "/tmp/link-safety-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path dir = pattern;
    const std::string good(2048, 'G');
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"the mouse drops out during the read",
         [&] {
             connect(Resource(1));
             faulty->inject(40, HidFault::unplug());
         }},
        {"the mouse was opened but refused",
         [&] {
             plugMouse(Resource(1));
             mouse->setIdentity({0x15, 0x3B, 0xC0, 0, 0, 0, 0});
             session.DevTimerTimer();
             ASSERT_TRUE(session.connectionUsable()) << "handles valid";
             host.messages.clear();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path chosen = dir / "backup";
        std::ofstream(chosen.string() + ".bin", std::ios::binary) << good;
        c.arrange();
        const auto result = session.SaveBin(chosen.string());
        EXPECT_FALSE(result.ok);
        std::ifstream in(chosen.string() + ".bin", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), good);
        EXPECT_EQ(std::count(host.messages.begin(), host.messages.end(), "Str821"), 1);
        hid->unplug(mouse.get());
        session.DevTimerTimer();
        faulty->clearFaults();
    }
    fs::remove_all(dir);
}

}  // namespace
