/*
 * Mirrors the system pointer settings as slider positions and writes them back. The two Refresh
 * methods read the Mouse and Desktop groups into s_ and derive each position from its raw value.
 * The setters and toggles change s_, then applyAll writes both groups and hands all six raw values
 * to the platform together. Positions outside 1..kPointerPositions are skipped when writing.
 */
#include "orvandesk/performance/PointerModel.h"

#include <optional>
#include <string>

namespace orvan {

namespace {

using platform::PointerGroup;
using platform::PointerValues;

std::optional<int> Number(const PointerValues& values, const char* name) {
    return platform::PointerNumber(values, name);
}

bool InRange(int position) {
    return position >= 1 && position <= kPointerPositions;
}

}  // namespace

// Speeds map two per position: 0 and 1 give 1, 7 gives 7/2+1 = 4, 12 gives 7, and 20 gives 11. 10,
// 11 and anything outside 0..20 fall back to 6.
int SpeedPosition(int speed) {
    if (speed == 0 || speed == 1) return 1;
    if (speed >= 2 && speed <= 9) return speed / 2 + 1;
    if (speed >= 12 && speed <= 19) return speed / 2 + 1;
    if (speed == 20) return 11;
    return 6;
}

// Each position below 1 covers 70 ms less, since position p needs at least 900 - 70(p-1) ms. So
// 500 ms misses 550 (p 6) and meets 480 (p 7), and anything under 270 ms gives 11.
int DoubleClickPosition(int milliseconds) {
    if (milliseconds >= 900) return 1;
    for (int p = 2; p <= 10; ++p) {
        if (milliseconds >= 900 - 70 * (p - 1)) return p;
    }
    return 11;
}

// -1, the one-screen value RefreshMouseSystemParameterB checks for, gives 0. Both 0 and 3 give 3,
// 1..10 map to themselves, and anything larger gives 11.
int WheelPosition(int lines) {
    if (lines == -1) return 0;
    if (lines == 0 || lines == 3) return 3;
    if (lines >= 1 && lines <= 10) return lines;
    return 11;
}

void PointerModel::RefreshMouseSystemParameterA() {
    const auto values = settings_.read(PointerGroup::Mouse);
    if (!values) return;
    if (const auto v = Number(*values, "MouseSensitivity")) {
        s_.speed = *v;
        s_.speedPosition = SpeedPosition(*v);
    }
    if (const auto v = Number(*values, "MouseSpeed")) s_.acceleration = *v;
    if (const auto v = Number(*values, "MouseThreshold1")) s_.threshold1 = *v;
    if (const auto v = Number(*values, "MouseThreshold2")) s_.threshold2 = *v;
    // Acceleration counts as on when any of the three values is non-zero, which matches the 0/0/0
    // that toggleAcceleration stores for off.
    s_.accelerationOn = s_.acceleration != 0 || s_.threshold1 != 0 || s_.threshold2 != 0;
    if (const auto v = Number(*values, "DoubleClickSpeed")) {
        s_.doubleClickMs = *v;
        s_.doubleClickPosition = DoubleClickPosition(*v);
    }
}

void PointerModel::RefreshMouseSystemParameterB() {
    const auto values = settings_.read(PointerGroup::Desktop);
    if (!values) return;
    const auto v = Number(*values, "WheelScrollLines");
    if (!v) return;
    s_.wheelLines = *v;
    s_.oneScreen = *v == -1;
    // With one screen the slider position stays as it was; only the remembered position is reset
    // to 1.
    if (s_.oneScreen) {
        s_.rememberedWheelPosition = 1;
    } else {
        s_.wheelPosition = WheelPosition(*v);
        s_.rememberedWheelPosition = s_.wheelPosition;
    }
}

void PointerModel::ChangedMouseSystemParameterA() {
    PointerValues values;
    if (InRange(s_.speedPosition)) {
        // The written speed comes from the position's table entry, not from the raw value read, so
        // reading 7 and writing back stores kSpeedWritten[3].
        s_.speed = kSpeedWritten[s_.speedPosition - 1];
        values["MouseSensitivity"] = std::to_string(s_.speed);
    }
    values["MouseSpeed"] = std::to_string(s_.acceleration);
    values["MouseThreshold1"] = std::to_string(s_.threshold1);
    values["MouseThreshold2"] = std::to_string(s_.threshold2);
    if (InRange(s_.doubleClickPosition)) {
        s_.doubleClickMs = kDoubleClickWritten[s_.doubleClickPosition - 1];
        values["DoubleClickSpeed"] = std::to_string(s_.doubleClickMs);
    }
    settings_.write(PointerGroup::Mouse, values);
}

void PointerModel::ChangedMouseSystemParameterB() {
    // Nothing is written when one-screen is off and the position is out of range.
    if (s_.oneScreen) {
        s_.wheelLines = -1;
    } else if (InRange(s_.wheelPosition)) {
        s_.wheelLines = s_.wheelPosition;
    } else {
        return;
    }
    settings_.write(PointerGroup::Desktop, {{"WheelScrollLines", std::to_string(s_.wheelLines)}});
}

void PointerModel::applyAll() {
    ChangedMouseSystemParameterA();
    ChangedMouseSystemParameterB();
    settings_.apply(
        {s_.speed, s_.threshold1, s_.threshold2, s_.acceleration, s_.doubleClickMs, s_.wheelLines});
}

void PointerModel::setSpeedPosition(int position) {
    if (!InRange(position)) return;
    s_.speedPosition = position;
    applyAll();
}

void PointerModel::setDoubleClickPosition(int position) {
    if (!InRange(position)) return;
    s_.doubleClickPosition = position;
    applyAll();
}

void PointerModel::setWheelPosition(int position) {
    if (!InRange(position) || s_.oneScreen) return;
    s_.wheelPosition = position;
    s_.rememberedWheelPosition = position;
    applyAll();
}

void PointerModel::toggleAcceleration() {
    s_.accelerationOn = !s_.accelerationOn;
    if (s_.accelerationOn) {
        s_.acceleration = 1;
        s_.threshold1 = 6;
        s_.threshold2 = 10;
    } else {
        s_.acceleration = s_.threshold1 = s_.threshold2 = 0;
    }
    applyAll();
}

void PointerModel::toggleOneScreen() {
    s_.oneScreen = !s_.oneScreen;
    if (!s_.oneScreen) s_.wheelPosition = s_.rememberedWheelPosition;
    applyAll();
}

}  // namespace orvan
