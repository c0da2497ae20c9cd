// The session's sequences without a window: the read after the mouse is
// found, the no-device view, the three reset buttons and the built-in
// defaults, on the virtual clock against the simulated mouse.

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <string>
#include <vector>

#include "orvandesk/image/ImageLayout.h"
#include "orvandesk/image/Settings.h"
#include "orvandesk/session/OrvanSession.h"
#include "tests/orvandesk/session/ShippedImages.h"
#include "tests/support/orvan/OrvanRig.h"

namespace {

using sessiontest::Defaults;
using sessiontest::Resource;

// Everything the session tells its host and observers, in order.
struct Recorder : orvan::SessionHost, orvan::SessionObserver {
    // Each call appends one label, so a test can check which host calls and notifications came and
    // in what order, by comparing plain strings.
    std::vector<std::string> events;
    void showBusy() override { events.push_back("busy"); }
    void hideBusy() override { events.push_back("unbusy"); }
    void setPagesBlocked(bool b) override { events.push_back(b ? "block" : "unblock"); }
    void closeMenus() override { events.push_back("menus"); }
    void showMessageId(const char* id) override { events.push_back(std::string("message ") + id); }
    void showIdsRejected() override { events.push_back("ids rejected"); }
    void imageDistributed(orvan::ImageEvent e, bool replaced) override {
        // Labels are picked by the event's integer value, so this list's order has to follow the
        // enumerators of orvan::ImageEvent; a replaced image gets the extra suffix " replaced".
        static const char* const names[] = {"no-device", "read", "defaults", "file"};
        events.push_back(std::string("image ") + names[static_cast<int>(e)] +
                         (replaced ? " replaced" : ""));
    }
    void mouseLost() override { events.push_back("lost"); }
    void keySetChanged(int k) override { events.push_back("key set " + std::to_string(k)); }
    void dpiLevelChanged(int l) override { events.push_back("dpi " + std::to_string(l)); }
    // Counts whole-label matches only: "image defaults" does not match "image defaults replaced",
    // which lets the built-in-defaults test tell the two notifications apart.
    std::size_t count(const std::string& e) const {
        return static_cast<std::size_t>(std::count(events.begin(), events.end(), e));
    }
};

class SessionTest : public rig::Fixture<rig::OrvanBench> {
protected:
    void SetUp() override {
        // The recorder is both host and observer, so host calls and observer notifications land in
        // one ordered list.
        session.setHost(&recorder);
        session.addObserver(&recorder);
        // Every test starts with the three shipped default images configured, the same set the
        // helper header describes.
        session.configure(Defaults(), 0, 0);
    }
    void TearDown() override { session.close(); }

    // A mouse holding default image 1, found and read.
    void connect() {
        // A failed ASSERT in this helper only leaves the helper, so the calling test would go on
        // running with no usable connection.
        plugMouse(Resource(1));
        session.DevTimerTimer();
        ASSERT_TRUE(session.connectionUsable());
        // Clearing events and traffic here means each test sees only what its own calls cause, not
        // the detection read.
        recorder.events.clear();
        clearTraffic();
    }

    std::vector<uint8_t> mouseSection(orvan::ImageRegion r) const {
        // Copies bytes [offset, end) of the simulated mouse's memory so a region can be compared
        // with the same region of an image.
        const auto memory = mouse->memory();
        return {memory.begin() + static_cast<long>(r.offset),
                memory.begin() + static_cast<long>(r.end())};
    }
    std::vector<uint8_t> section(const orvan::WorkingImage& image, orvan::ImageRegion r) const {
        return {image.begin() + static_cast<long>(r.offset),
                image.begin() + static_cast<long>(r.end())};
    }

    Recorder recorder;
    // Declared after the recorder, so it is destroyed first and never outlives the host and
    // observer it points at.
    orvan::OrvanSession session{hid, clock, 3600 * 1000};
};

TEST_F(SessionTest, TheFirstTickFindsTheMouseAndReadsItsImageOnce) {
    plugMouse(Resource(1));
    session.DevTimerTimer();
    ASSERT_TRUE(session.connectionUsable());
    EXPECT_TRUE(session.detectedI2c());
    // Pages blocked and busy window up around the read (the link shows the
    // busy window for its block transfers too); the pages told once, before
    // they are unblocked.
    const auto& e = recorder.events;
    // At least five events make the two front indices and three back indices checked below valid.
    ASSERT_GE(e.size(), 5u);
    EXPECT_EQ(e.front(), "block");
    EXPECT_EQ(e[1], "busy");
    EXPECT_EQ(recorder.count("image read"), 1u);
    // The read is announced before the busy window goes and the pages unblock, so the pages take
    // the new image while still blocked.
    EXPECT_EQ(e[e.size() - 3], "image read");
    EXPECT_EQ(e[e.size() - 2], "unbusy");
    EXPECT_EQ(e.back(), "unblock");
    EXPECT_FALSE(session.loading());
    EXPECT_TRUE(session.reader().running());
    // DataBuf holds what the mouse holds; the models follow it.
    const auto& data = session.image().data;
    const auto memory = mouse->memory();
    for (std::size_t at :
         {orvan::field::CpiSteps, orvan::field::LedMode, orvan::field::ProfileSelect})
        EXPECT_EQ(data[at], memory[at]) << at;
    // The level count is one more than the stored step byte: a byte of 4 gives 5 levels.
    EXPECT_EQ(session.dpi().count(), memory[orvan::field::CpiSteps] + 1);
    EXPECT_EQ(session.leds().type().text().empty(), false);
}

TEST_F(SessionTest, WithoutAMouseTheFirstDefaultImageIsShown) {
    session.ShowDefaultImage();
    // Exactly one event: showing the first default needs no block, busy window or read around it.
    EXPECT_EQ(recorder.events, std::vector<std::string>{"image no-device replaced"});
    EXPECT_EQ(section(session.image().working, orvan::region::Vendor),
              section(Defaults()[0], orvan::region::Vendor));
    EXPECT_FALSE(session.loading());
    // Nothing was plugged in, so no traffic may exist at all.
    EXPECT_TRUE(sent().empty()) << "nothing reaches a mouse";
}

class ResetTest : public SessionTest, public ::testing::WithParamInterface<int> {};

TEST_P(ResetTest, DefaultImageNIsWrittenWholeThenTheMouseRestartsAndIsReadAgain) {
    const int n = GetParam();
    connect();
    session.RestoreDefaultImage(n);
    // Parameters 1..3 index the zero-based defaults array, so 1 picks Defaults()[0].
    const auto wanted = Defaults()[static_cast<std::size_t>(n - 1)];
    for (orvan::ImageRegion r :
         {orvan::region::Vendor, orvan::region::User, orvan::region::Profiles})
        EXPECT_EQ(mouseSection(r), section(wanted, r)) << r.offset;
    // Shown first, written, then read back after the restart.
    ASSERT_GE(recorder.events.size(), 4u);
    // Menus close before anything else happens.
    EXPECT_EQ(recorder.events[0], "menus");
    EXPECT_EQ(recorder.count("image defaults replaced"), 1u);
    EXPECT_EQ(recorder.count("image read"), 1u);
    // The sequence ends with the pages unblocked after the read that follows the restart.
    EXPECT_EQ(recorder.events.back(), "unblock");
    EXPECT_TRUE(session.connectionUsable());
    EXPECT_FALSE(session.loading());
    EXPECT_EQ(section(session.image().working, orvan::region::Vendor),
              section(wanted, orvan::region::Vendor));
}

INSTANTIATE_TEST_SUITE_P(Images, ResetTest, ::testing::Values(1, 2, 3));

TEST_F(SessionTest, BuiltInDefaultsEmptyTheMacroAreaAndRestart) {
    connect();
    session.RestoreBuiltInDefaults();
    const auto memory = mouse->memory();
    // Every byte from offset 496 up to but not including 1008 must be zero after the reset.
    EXPECT_TRUE(
        std::all_of(memory.begin() + 496, memory.begin() + 1008, [](uint8_t b) { return b == 0; }));
    // Counted without the " replaced" suffix, so this expects the plain defaults notification, not
    // the one the numbered resets send.
    EXPECT_EQ(recorder.count("image defaults"), 1u);
    EXPECT_EQ(recorder.count("image read"), 1u);
    EXPECT_TRUE(session.connectionUsable());
    EXPECT_FALSE(session.loading());
}

TEST_F(SessionTest, ResetsNeedAMouseThatWasFound) {
    // No connect() here, and 0 and 4 lie outside 1..3; neither call may notify or send anything.
    session.RestoreDefaultImage(0);
    session.RestoreDefaultImage(4);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_TRUE(sent().empty());
}

TEST_F(SessionTest, TheLiveWriterSendsNothingWhileAnImageLoads) {
    connect();
    // While loading, set() refuses and returns false instead of sending.
    session.setLoading(true);
    EXPECT_FALSE(session.live().set(orvan::setting::CurrentDpi, 2));
    EXPECT_TRUE(sent().empty());
    session.setLoading(false);
    EXPECT_TRUE(session.live().set(orvan::setting::CurrentDpi, 2));
    // Once loading ends, exactly one report with that prefix goes out for the same call.
    EXPECT_EQ(sent("40 05"), std::vector<std::string>{"40 05 00 A6 02 00 00 01"});
}

TEST_F(SessionTest, AWritePatternBlocksThePagesAndRestoresTheLoadingFlag) {
    connect();
    session.WriteProfiles();
    ASSERT_FALSE(recorder.events.empty());
    EXPECT_EQ(recorder.events.front(), "block");
    EXPECT_EQ(recorder.events.back(), "unblock");
    // Writing profiles sends data but is not followed by a read back.
    EXPECT_EQ(recorder.count("image read"), 0u);
    EXPECT_FALSE(session.loading());
    EXPECT_FALSE(sent().empty());
}

TEST_F(SessionTest, AnUnpluggedMouseIsReportedOnceAndItsLedTypeForgotten) {
    connect();
    ASSERT_FALSE(session.leds().type().text().empty());
    hid->unplug(mouse.get());
    // The loss is noticed only on the next timer tick, and reported there once.
    session.DevTimerTimer();
    EXPECT_EQ(recorder.count("lost"), 1u);
    EXPECT_TRUE(session.leds().type().text().empty());
    // The remembered rate drops back to 0 once the mouse is gone.
    EXPECT_EQ(session.dpi().rememberedRate(), 0);
}

}  // namespace

int main(int argc, char** argv) {
    // The application object exists for the whole run, before any test creates a session or Qt
    // file objects.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
