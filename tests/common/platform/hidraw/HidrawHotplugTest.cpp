#include <poll.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "common/platform/hidraw/HidrawHotplug.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Whether the handle is readable within the wait; 0 ms asks "right now".
bool Readable(const HidHotplug& watch, int waitMs) {
    pollfd p{watch.waitHandle(), POLLIN, 0};
    return ::poll(&p, 1, waitMs) == 1 && (p.revents & POLLIN);
}

class InotifyHotplug : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/hotplug-test-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        dir_ = name;
        watch_ = makeInotifyHidrawHotplug(dir_);
        ASSERT_NE(watch_, nullptr);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    void touch(const std::string& name) { std::ofstream(dir_ + "/" + name) << ""; }

    std::string dir_;
    HidHotplugPtr watch_;
};

TEST_F(InotifyHotplug, HidrawNodesComingGoingOrChangingRightsWakeTheWaiterOthersDoNot) {
    // Idle: nothing to wait for, nothing to drain.
    EXPECT_FALSE(Readable(*watch_, 0));
    EXPECT_FALSE(watch_->drain());

    struct Step {
        const char* what;
        std::function<void()> act;
        bool hidraw;
    };
    const Step steps[] = {
        {"hidraw node appears", [&] { touch("hidraw5"); }, true},
        {"its rights change", [&] { ::chmod((dir_ + "/hidraw5").c_str(), 0660); }, true},
        {"hidraw node goes", [&] { fs::remove(dir_ + "/hidraw5"); }, true},
        {"another node appears", [&] { touch("ttyUSB0"); }, false},
        {"another node goes", [&] { fs::remove(dir_ + "/ttyUSB0"); }, false},
    };
    for (const auto& step : steps) {
        step.act();
        // Every step wakes the waiter; only hidraw ones count as a change.
        EXPECT_TRUE(Readable(*watch_, 5000)) << step.what;
        EXPECT_EQ(watch_->drain(), step.hidraw) << step.what;
        EXPECT_FALSE(Readable(*watch_, 0)) << step.what << ": drained";
    }

    // Several events between two wake-ups drain as one change.
    touch("hidraw1");
    touch("hidraw2");
    fs::remove(dir_ + "/hidraw1");
    EXPECT_TRUE(Readable(*watch_, 5000));
    EXPECT_TRUE(watch_->drain());
    EXPECT_FALSE(watch_->drain());
}

TEST(HidrawHotplug, AFolderThatCannotBeWatchedGivesNoWatch) {
    EXPECT_EQ(makeInotifyHidrawHotplug("/nonexistent/dev"), nullptr);
    // The real one: udev where it runs, inotify on /dev otherwise.
    auto watch = makeHidrawHotplug();
    ASSERT_NE(watch, nullptr);
    EXPECT_GE(watch->waitHandle(), 0);
}

}  // namespace
}  // namespace platform
