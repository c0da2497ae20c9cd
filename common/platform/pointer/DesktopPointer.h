#pragma once
// Pointer settings that take effect on the running desktop. The per-user
// store keeps every value (it is what the window shows, and it holds what a
// desktop has no setting for); after each change the desktop the session runs
// is told in its own terms: GNOME through GSettings, KDE Plasma through its
// configuration tool and reload signal, any other X11 session through the
// core pointer control. See docs/pointer-settings.md for the scales.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/platform/pointer/PointerSettings.h"

namespace platform {

// One desktop's way of taking the applied values. Values out of range
// (a setting never read, a speed of 0) leave the desktop's own value alone.
class DesktopPointer {
public:
    virtual ~DesktopPointer() = default;
    virtual void apply(const PointerApplied& settings) = 0;
};

// The store for reading and writing; apply() reaches the store and the desktop.
class DesktopPointerSettings final : public PointerSettings {
public:
    DesktopPointerSettings(std::shared_ptr<PointerSettings> store,
                           std::unique_ptr<DesktopPointer> desktop);

    std::optional<PointerValues> read(PointerGroup group) override;
    bool write(PointerGroup group, const PointerValues& values) override;
    void apply(const PointerApplied& settings) override;

private:
    std::shared_ptr<PointerSettings> store_;
    std::unique_ptr<DesktopPointer> desktop_;
};

enum class DesktopKind { Other, Gnome, Plasma, X11 };

// Environment lookup: the value of a variable, or nullptr.
using EnvironmentLookup = std::function<const char*(const char*)>;

// Which desktop the session runs, from XDG_CURRENT_DESKTOP (then
// XDG_SESSION_DESKTOP and DESKTOP_SESSION); X11 for any other session with an
// X display and no Wayland; Other otherwise.
DesktopKind DetectDesktop(const EnvironmentLookup& environment);

// The store at its default path, with the backend of this session's desktop.
// A desktop whose tools are missing falls back to X11 where there is a
// display, else to the store alone.
std::shared_ptr<PointerSettings> MakeDesktopPointerSettings();

// --- The backends, each with the mapping it uses, for tests. ---

// libinput's pointer speed (-1..1) for the 1..20 speed: 10, the untuned
// value, is 0; 1 is -1 and 20 is +1, linear on each side.
double LibinputSpeed(int speed);

// GNOME: org.gnome.desktop.peripherals.mouse "speed", "accel-profile" and
// "double-click". nullptr when the schema is not installed.
std::unique_ptr<DesktopPointer> MakeGnomePointer();

// Runs a program with arguments (no shell); false when it did not exit with 0.
using CommandRunner = std::function<bool(const std::vector<std::string>& argv)>;
bool RunCommand(const std::vector<std::string>& argv);
// The first of these programs found on PATH; empty when none is.
std::string FindProgram(const std::vector<std::string>& names);

// KDE Plasma: kcminputrc and kdeglobals through kwriteconfig, then the
// settings-changed signal that makes running programs reload them.
std::unique_ptr<DesktopPointer> MakePlasmaPointer(std::string kwriteconfig, CommandRunner run);

// Plain X11: acceleration numerator/denominator and threshold of the core
// pointer, as XChangePointerControl takes them.
struct X11PointerControl {
    int numerator = 1;
    int denominator = 1;
    int threshold = 0;
    bool setThreshold = false;
    bool operator==(const X11PointerControl&) const = default;
};
X11PointerControl X11Control(const PointerApplied& settings);
using X11Apply = std::function<bool(const X11PointerControl&)>;
// Applies on the display named by DISPLAY.
bool ApplyToX11Display(const X11PointerControl& control);
std::unique_ptr<DesktopPointer> MakeX11Pointer(X11Apply apply);

}  // namespace platform
