#include "common/platform/pointer/DesktopPointer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <numeric>
#include <string_view>

#include "common/platform/pointer/PointerStore.h"

extern char** environ;

namespace platform {

namespace {

// kwriteconfig and dbus-send answer in milliseconds; far longer means stuck.
constexpr int kCommandTimeLimitMs = 3000;

bool ValidSpeed(int speed) {
    return speed >= 1 && speed <= 20;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// "ubuntu:GNOME" -> {"ubuntu", "gnome"}.
std::vector<std::string> DesktopNames(const char* value) {
    std::vector<std::string> names;
    if (!value) return names;
    std::string_view rest(value);
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        names.push_back(Lower(rest.substr(0, colon)));
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return names;
}

bool Set(const char* value) {
    return value != nullptr && *value != '\0';
}

class PlasmaPointer final : public DesktopPointer {
public:
    PlasmaPointer(std::string tool, CommandRunner run)
        : tool_(std::move(tool)), run_(std::move(run)) {}

    void apply(const PointerApplied& s) override {
        bool changed = false;
        auto write = [&](const char* file, const char* group, const char* key,
                         const std::string& value) {
            changed |= run_({tool_, "--file", file, "--group", group, "--key", key, value});
        };
        if (ValidSpeed(s.speed)) {
            // Not printf: the program's locale may want a decimal comma.
            char speed[16];
            const auto end = std::to_chars(speed, speed + sizeof speed, LibinputSpeed(s.speed),
                                           std::chars_format::fixed, 3);
            write("kcminputrc", "Mouse", "XLbInptPointerAcceleration", std::string(speed, end.ptr));
        }
        write("kcminputrc", "Mouse", "XLbInptAccelProfileFlat",
              s.acceleration != 0 ? "false" : "true");
        if (s.doubleClickMs > 0)
            write("kdeglobals", "KDE", "DoubleClickInterval", std::to_string(s.doubleClickMs));
        // Plasma has no "one screen per notch"; that stays with the store.
        if (s.wheelLines > 0)
            write("kdeglobals", "KDE", "WheelScrollLines", std::to_string(s.wheelLines));
        // KGlobalSettings' SettingsChanged (3) for the mouse settings (0): what
        // the desktop's own settings page sends after a change.
        if (changed)
            run_({"dbus-send", "--session", "--type=signal", "/KGlobalSettings",
                  "org.kde.KGlobalSettings.notifyChange", "int32:3", "int32:0"});
    }

private:
    std::string tool_;
    CommandRunner run_;
};

class X11Pointer final : public DesktopPointer {
public:
    explicit X11Pointer(X11Apply apply) : apply_(std::move(apply)) {}
    void apply(const PointerApplied& s) override { apply_(X11Control(s)); }

private:
    X11Apply apply_;
};

}  // namespace

DesktopPointerSettings::DesktopPointerSettings(std::shared_ptr<PointerSettings> store,
                                               std::unique_ptr<DesktopPointer> desktop)
    : store_(std::move(store)), desktop_(std::move(desktop)) {}

std::optional<PointerValues> DesktopPointerSettings::read(PointerGroup group) {
    return store_->read(group);
}

bool DesktopPointerSettings::write(PointerGroup group, const PointerValues& values) {
    return store_->write(group, values);
}

void DesktopPointerSettings::apply(const PointerApplied& settings) {
    store_->apply(settings);
    if (desktop_) desktop_->apply(settings);
}

DesktopKind DetectDesktop(const EnvironmentLookup& environment) {
    for (const char* variable : {"XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION"}) {
        for (const std::string& name : DesktopNames(environment(variable))) {
            if (name == "gnome" || name == "gnome-xorg" || name == "gnome-classic")
                return DesktopKind::Gnome;
            if (name == "kde" || name == "plasma" || name == "plasmawayland" || name == "plasmax11")
                return DesktopKind::Plasma;
        }
    }
    const char* session = environment("XDG_SESSION_TYPE");
    const bool wayland =
        Set(environment("WAYLAND_DISPLAY")) || (session && Lower(session) == "wayland");
    // Under Wayland the X server is only a guest: its pointer control moves nothing.
    if (Set(environment("DISPLAY")) && !wayland) return DesktopKind::X11;
    return DesktopKind::Other;
}

double LibinputSpeed(int speed) {
    speed = std::clamp(speed, 1, 20);
    return speed <= 10 ? (speed - 10) / 9.0 : (speed - 10) / 10.0;
}

bool RunCommand(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The tools' chatter is of no use to the user.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return false;
    // The window waits for the tool, so a tool that hangs is stopped: wait on
    // its pid descriptor with a time limit. (Through syscall(): glibc 2.36's
    // header declares pidfd_open without C linkage.)
    if (const int process = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); process >= 0) {
        pollfd p{process, POLLIN, 0};
        int ready = 0;
        while ((ready = ::poll(&p, 1, kCommandTimeLimitMs)) < 0 && errno == EINTR) {
        }
        ::close(process);
        if (ready == 0) ::kill(pid, SIGKILL);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string FindProgram(const std::vector<std::string>& names) {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    for (const auto& name : names) {
        std::string_view rest(path);
        while (true) {
            const size_t colon = rest.find(':');
            const std::string dir(rest.substr(0, colon));
            const std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
            if (::access(candidate.c_str(), X_OK) == 0) return candidate;
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
    return {};
}

std::unique_ptr<DesktopPointer> MakePlasmaPointer(std::string kwriteconfig, CommandRunner run) {
    return std::make_unique<PlasmaPointer>(std::move(kwriteconfig), std::move(run));
}

X11PointerControl X11Control(const PointerApplied& s) {
    X11PointerControl control;
    if (s.acceleration == 0) return control;  // 1/1: no acceleration at any threshold
    // Twice the motion past the threshold at the untuned speed 10 (X's own
    // default ratio), scaled with the speed: 0.2 at 1, 4 at 20.
    const int speed = ValidSpeed(s.speed) ? s.speed : 10;
    const int divisor = std::gcd(2 * speed, 10);
    control.numerator = 2 * speed / divisor;
    control.denominator = 10 / divisor;
    if (s.threshold1 > 0) {
        control.threshold = s.threshold1;
        control.setThreshold = true;
    }
    return control;
}

std::unique_ptr<DesktopPointer> MakeX11Pointer(X11Apply apply) {
    return std::make_unique<X11Pointer>(std::move(apply));
}

std::shared_ptr<PointerSettings> MakeDesktopPointerSettings() {
    auto store = std::make_shared<PointerStore>(PointerStore::DefaultPath());
    const auto environment = [](const char* name) -> const char* { return std::getenv(name); };
    std::unique_ptr<DesktopPointer> desktop;
    switch (DetectDesktop(environment)) {
        case DesktopKind::Gnome:
            desktop = MakeGnomePointer();
            break;
        case DesktopKind::Plasma:
            if (auto tool = FindProgram({"kwriteconfig6", "kwriteconfig5"}); !tool.empty())
                desktop = MakePlasmaPointer(std::move(tool), RunCommand);
            break;
        case DesktopKind::X11:
        case DesktopKind::Other:
            break;
    }
    if (!desktop && Set(std::getenv("DISPLAY")) && !Set(std::getenv("WAYLAND_DISPLAY")))
        desktop = MakeX11Pointer(ApplyToX11Display);
    return std::make_shared<DesktopPointerSettings>(std::move(store), std::move(desktop));
}

}  // namespace platform
