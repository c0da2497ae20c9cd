/*
 * Checks how pointer settings reach each desktop: GNOME through GSettings' in-memory backend,
 * Plasma through a fake command runner that records every argv, and X11 through a private Xvfb. It
 * also checks the pure functions that map the speed, compute the X11 acceleration and detect the
 * session. ScratchFile gives each GNOME test its own store file, so PointerStore never touches a
 * real configuration. The GNOME fixture resets the mouse keys before each test, and the X11 test
 * points DISPLAY at its own server and restores the old value afterwards.
 */
#include <gio/gio.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
// After gtest: Xlib's macros (Bool, None, Status) would break its headers.
#include <X11/Xlib.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/platform/pointer/DesktopPointer.h"
#include "common/platform/pointer/PointerStore.h"
#include "orvandesk/performance/PointerModel.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Owns a fresh directory that mkdtemp makes from the template, rewriting the X's in name in place;
// the destructor removes it recursively with an error_code, so a failed removal does not throw.
class ScratchFile {
public:
    ScratchFile() {
        char name[] = "/tmp/pointer-test-XXXXXX";
        dir_ = ::mkdtemp(name) ? name : "/tmp";
    }
    ~ScratchFile() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Only builds the path; nothing here creates the file.
    fs::path path() const { return dir_ / "pointer.conf"; }

private:
    fs::path dir_;
};

// --- GNOME, through GSettings' in-memory backend ---

class GnomePointerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Chosen once per process, at the first GSettings use: never the
        // real desktop's settings.
        ::setenv("GSETTINGS_BACKEND", "memory", 1);
    }
    // MakeGnomePointer gives null when the schema is missing. The memory backend keeps values for
    // the whole process, so the three keys are reset to keep one test's writes out of the next.
    void SetUp() override {
        auto gnome = MakeGnomePointer();
        ASSERT_NE(gnome, nullptr) << "org.gnome.desktop.peripherals.mouse is not installed "
                                     "(Debian package gsettings-desktop-schemas)";
        settings_ = std::make_shared<DesktopPointerSettings>(
            std::make_shared<PointerStore>(file_.path()), std::move(gnome));
        mouse_ = g_settings_new("org.gnome.desktop.peripherals.mouse");
        g_settings_reset(mouse_, "speed");
        g_settings_reset(mouse_, "accel-profile");
        g_settings_reset(mouse_, "double-click");
    }
    void TearDown() override {
        if (mouse_) g_object_unref(mouse_);
    }
    // g_settings_get_string returns a newly allocated copy, which is freed once it has been copied
    // into out.
    std::string profile() const {
        gchar* value = g_settings_get_string(mouse_, "accel-profile");
        std::string out = value;
        g_free(value);
        return out;
    }

    // Declared before settings_, so by reverse destruction order the directory is removed only
    // after settings_ has been released.
    ScratchFile file_;
    std::shared_ptr<DesktopPointerSettings> settings_;
    GSettings* mouse_ = nullptr;
};

// Slider positions map onto speeds: position 1 is speed 1, 6 is 10 and 11 is 20, which
// LibinputSpeed turns into -1.0, 0.0 and 1.0.
TEST_F(GnomePointerTest, TheAdvancedPageSlidersAndSwitchReachGSettings) {
    orvan::PointerModel model(*settings_);
    model.RefreshMouseSystemParameterA();
    model.RefreshMouseSystemParameterB();

    model.setSpeedPosition(11);  // speed 20
    EXPECT_DOUBLE_EQ(g_settings_get_double(mouse_, "speed"), 1.0);
    // The untuned store has acceleration on; every click applies everything.
    EXPECT_EQ(profile(), "adaptive");
    // The untuned 500 ms sits at position 7, which writes 480.
    EXPECT_EQ(g_settings_get_int(mouse_, "double-click"), 480);

    model.setSpeedPosition(1);
    EXPECT_DOUBLE_EQ(g_settings_get_double(mouse_, "speed"), -1.0);
    model.setSpeedPosition(6);  // speed 10: libinput's neutral
    EXPECT_DOUBLE_EQ(g_settings_get_double(mouse_, "speed"), 0.0);

    model.setDoubleClickPosition(1);
    EXPECT_EQ(g_settings_get_int(mouse_, "double-click"), 900);
    model.toggleAcceleration();
    EXPECT_EQ(profile(), "flat");
    model.toggleAcceleration();
    EXPECT_EQ(profile(), "adaptive");

    // The store still holds what the window shows, and what GNOME cannot take.
    PointerStore store(file_.path());
    // MouseSensitivity is 10 because position 6 was the last speed set; the wheel value 7 reaches
    // only the store.
    EXPECT_EQ(store.read(PointerGroup::Mouse)->at("MouseSensitivity"), "10");
    EXPECT_EQ(store.read(PointerGroup::Mouse)->at("DoubleClickSpeed"), "900");
    model.setWheelPosition(7);
    EXPECT_EQ(store.read(PointerGroup::Desktop)->at("WheelScrollLines"), "7");
}

TEST_F(GnomePointerTest, ValuesNeverReadLeaveTheDesktopsOwn) {
    g_settings_set_double(mouse_, "speed", 0.25);
    g_settings_set_int(mouse_, "double-click", 333);
    // A zero in each field means the value was never read, so apply must leave the desktop's 0.25
    // and 333 as they are.
    settings_->apply({0, 0, 0, 0, 0, 0});
    EXPECT_DOUBLE_EQ(g_settings_get_double(mouse_, "speed"), 0.25);
    EXPECT_EQ(g_settings_get_int(mouse_, "double-click"), 333);
}

// --- Mappings ---

TEST(DesktopPointer, SpeedMapsOntoLibinputsScaleWithTheUntunedValueInTheMiddle) {
    // Two straight pieces meet at speed 10: below it each step is 1/9, so 4 gives (4 - 10) / 9 =
    // -2/3; above it each step is 1/10, so 15 gives 0.5.
    const std::map<int, double> cases = {{1, -1.0}, {4, -2.0 / 3}, {10, 0.0},
                                         {11, 0.1}, {15, 0.5},     {20, 1.0}};
    for (const auto& [speed, want] : cases) EXPECT_DOUBLE_EQ(LibinputSpeed(speed), want) << speed;
    // Monotonic over the whole range, so a faster slider is never slower.
    for (int speed = 2; speed <= 20; ++speed)
        EXPECT_GT(LibinputSpeed(speed), LibinputSpeed(speed - 1));
}

// The ratio runs from 1/5 at speed 1 through 2/1 at 10 and 3/1 at 15 to 4/1 at 20. The threshold 6
// and the final flag appear only when a threshold is given and the switch is on; otherwise the
// flag is false.
TEST(DesktopPointer, X11AccelerationFollowsTheSwitchAndScalesWithTheSpeed) {
    struct Case {
        PointerApplied in;
        X11PointerControl want;
    };
    const Case cases[] = {
        {{10, 6, 10, 1, 500, 3}, {2, 1, 6, true}},  // X's own default ratio at speed 10
        {{1, 6, 10, 1, 500, 3}, {1, 5, 6, true}},
        {{20, 6, 10, 1, 500, 3}, {4, 1, 6, true}},
        {{15, 6, 10, 1, 500, 3}, {3, 1, 6, true}},
        {{0, 6, 10, 1, 500, 3}, {2, 1, 6, true}},   // speed never read: untuned
        {{10, 0, 0, 1, 500, 3}, {2, 1, 0, false}},  // no threshold: X keeps its own
        {{20, 0, 0, 0, 500, 3}, {1, 1, 0, false}},  // switch off: no acceleration
    };
    for (const auto& c : cases) {
        const X11PointerControl got = X11Control(c.in);
        EXPECT_EQ(got, c.want) << "speed " << c.in.speed << " accel " << c.in.acceleration << ": "
                               << got.numerator << "/" << got.denominator << " t" << got.threshold;
    }
}

// DetectDesktop takes a lookup instead of reading the environment, so each case is a map and a
// missing name gives nullptr. A GNOME or KDE desktop name wins over the display variables, while
// X11 is chosen only when DISPLAY is set and no Wayland variable or session type is present.
TEST(DesktopPointer, TheSessionPicksTheBackend) {
    struct Case {
        std::map<std::string, std::string> env;
        DesktopKind want;
    };
    const Case cases[] = {
        {{{"XDG_CURRENT_DESKTOP", "GNOME"}, {"WAYLAND_DISPLAY", "wayland-0"}}, DesktopKind::Gnome},
        {{{"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"}, {"DISPLAY", ":0"}}, DesktopKind::Gnome},
        {{{"XDG_CURRENT_DESKTOP", "KDE"}, {"DISPLAY", ":0"}}, DesktopKind::Plasma},
        {{{"DESKTOP_SESSION", "plasmawayland"}}, DesktopKind::Plasma},
        {{{"XDG_CURRENT_DESKTOP", "XFCE"}, {"DISPLAY", ":0"}}, DesktopKind::X11},
        {{{"DISPLAY", ":1"}}, DesktopKind::X11},
        {{{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}}, DesktopKind::Other},
        {{{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "wayland"}}, DesktopKind::Other},
        {{{"XDG_CURRENT_DESKTOP", "sway"}, {"WAYLAND_DISPLAY", "wayland-1"}}, DesktopKind::Other},
        {{}, DesktopKind::Other},
    };
    for (const auto& c : cases) {
        const auto lookup = [&](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        std::string described;
        for (const auto& [k, v] : c.env) described += k + "=" + v + " ";
        EXPECT_EQ(DetectDesktop(lookup), c.want) << described;
    }
}

// --- Plasma, with a fake command runner ---

TEST(DesktopPointer, PlasmaWritesThroughItsToolThenSignalsTheChange) {
    std::vector<std::vector<std::string>> ran;
    bool succeed = true;
    // The runner records each argv and returns succeed, so the test decides whether the writes
    // appear to work.
    auto plasma = MakePlasmaPointer("kwriteconfig6", [&](const std::vector<std::string>& argv) {
        ran.push_back(argv);
        return succeed;
    });
    // Speed 15 is written as 0.500, matching LibinputSpeed(15), and switch on as a non-flat
    // profile. Double-click 900 and 7 wheel lines follow, and the reload signal comes only after
    // all of the writes.
    plasma->apply({15, 6, 10, 1, 900, 7});
    using Argv = std::vector<std::string>;
    const std::vector<Argv> want = {
        {"kwriteconfig6", "--file", "kcminputrc", "--group", "Mouse", "--key",
         "XLbInptPointerAcceleration", "0.500"},
        {"kwriteconfig6", "--file", "kcminputrc", "--group", "Mouse", "--key",
         "XLbInptAccelProfileFlat", "false"},
        {"kwriteconfig6", "--file", "kdeglobals", "--group", "KDE", "--key", "DoubleClickInterval",
         "900"},
        {"kwriteconfig6", "--file", "kdeglobals", "--group", "KDE", "--key", "WheelScrollLines",
         "7"},
        {"dbus-send", "--session", "--type=signal", "/KGlobalSettings",
         "org.kde.KGlobalSettings.notifyChange", "int32:3", "int32:0"},
    };
    EXPECT_EQ(ran, want);

    // One screen per notch has no Plasma setting; switch off is a flat profile.
    ran.clear();
    // Wheel -1 writes no WheelScrollLines, so three writes plus the signal make four commands.
    plasma->apply({1, 0, 0, 0, 200, -1});
    ASSERT_EQ(ran.size(), 4u);
    EXPECT_EQ(ran[0].back(), "-1.000");
    EXPECT_EQ(ran[1].back(), "true");
    EXPECT_EQ(ran[2].back(), "200");
    EXPECT_EQ(ran[3][0], "dbus-send");

    // Nothing written, nothing to reload.
    ran.clear();
    succeed = false;
    plasma->apply({10, 6, 10, 1, 500, 3});
    ASSERT_FALSE(ran.empty());
    for (const auto& argv : ran) EXPECT_NE(argv[0], "dbus-send");
}

TEST(DesktopPointer, CommandsRunWithoutAShellAndReportTheirExit) {
    EXPECT_TRUE(RunCommand({"true"}));
    EXPECT_FALSE(RunCommand({"false"}));
    EXPECT_FALSE(RunCommand({"/nonexistent/kwriteconfig6"}));
    EXPECT_FALSE(RunCommand({}));
    // An argument is one argument, whatever it holds.
    EXPECT_TRUE(RunCommand({"test", "a b; false", "=", "a b; false"}));
    // A tool that hangs is stopped and counts as failed.
    EXPECT_FALSE(RunCommand({"sleep", "30"}));
    // FindProgram returns an empty string when none of the names is found, which is how
    // PrivateXServer notices a missing Xvfb.
    EXPECT_FALSE(FindProgram({"sh"}).empty());
    EXPECT_TRUE(FindProgram({"no-such-program-here"}).empty());
}

// --- X11, against a private X server ---

// An Xvfb of our own, on a display number it picks; stopped when it goes.
class PrivateXServer {
public:
    // Xvfb picks a free display and prints its number to the descriptor given by -displayfd; any
    // failure leaves display_ empty, which the tests check before going on.
    PrivateXServer() {
        const std::string xvfb = FindProgram({"Xvfb"});
        int fds[2];
        if (xvfb.empty() || ::pipe(fds) != 0) return;
        pid_ = ::fork();
        // The child keeps only the write end and exits with 127 if exec fails.
        if (pid_ == 0) {
            ::close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            ::execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen",
                    "0", "64x64x24", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        // Xvfb writes its display number once it takes clients.
        std::string number;
        char c;
        while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        // number stays empty when Xvfb exits without writing, because the parent closed its own
        // write end and the read then sees end of file.
        if (!number.empty()) display_ = ":" + number;
    }
    // Stops and reaps the server; pid_ stays -1 when no child was started.
    ~PrivateXServer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    // Not copyable, since two copies would signal and wait for the same child.
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

TEST(DesktopPointer, X11ControlReachesTheServer) {
    PrivateXServer server;
    ASSERT_FALSE(server.display().empty()) << "no Xvfb (Debian package xvfb)";
    const char* old = std::getenv("DISPLAY");
    const std::string saved = old ? old : "";
    ::setenv("DISPLAY", server.display().c_str(), 1);

    // The values read back must equal X11Control's results for the same inputs: 4/1 at speed 20
    // and 1/5 at speed 1.
    auto x11 = MakeX11Pointer(ApplyToX11Display);
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    struct Case {
        PointerApplied in;
        int numerator, denominator, threshold;
    };
    // Order matters: the last case leaves the threshold alone, so the 6 it expects is the value
    // the earlier cases wrote.
    const Case cases[] = {
        {{20, 6, 10, 1, 500, 3}, 4, 1, 6},
        {{1, 6, 10, 1, 500, 3}, 1, 5, 6},
        {{20, 0, 0, 0, 500, 3}, 1, 1, 6},  // off: ratio 1, threshold left alone
    };
    for (const auto& c : cases) {
        x11->apply(c.in);
        int numerator = 0, denominator = 0, threshold = 0;
        XGetPointerControl(display, &numerator, &denominator, &threshold);
        EXPECT_EQ(numerator, c.numerator) << c.in.speed;
        EXPECT_EQ(denominator, c.denominator) << c.in.speed;
        EXPECT_EQ(threshold, c.threshold) << c.in.speed;
    }
    XCloseDisplay(display);
    if (old)
        ::setenv("DISPLAY", saved.c_str(), 1);
    else
        ::unsetenv("DISPLAY");
}

}  // namespace
}  // namespace platform
